#!/usr/bin/python3
"""Fills the chl worksheet through LibreOffice Calc, headless and never shown.

Reads one JSON object on standard input:
  {"master": host path of the master workbook, "output": host path to store (.xls),
   "cells": {"C3": "text", ...}, "header": centre header, "footer": centre footer,
   "print": true to print the sheet on the default printer,
   "print_file": optional; the print is rendered into this PDF file instead of being sent to
   the printer}
An empty output means the worksheet cannot be stored (its folder cannot be written).
Writes one JSON object on standard output:
  {"opened": bool, "printed": bool, "stored": bool, "error": "first failure, or empty"}
Every cell is written as text, exactly as given. The office runs with a profile of its own in a
temporary folder, so it never meets a copy the user has open.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import uuid


def result(**kw):
    out = {"opened": False, "printed": False, "stored": False, "error": ""}
    out.update(kw)
    return out


def office_binary():
    for name in ("soffice", "libreoffice"):
        path = shutil.which(name)
        if path:
            return path
    for path in ("/usr/lib/libreoffice/program/soffice", "/opt/libreoffice/program/soffice"):
        if os.path.exists(path):
            return path
    return None


def prop(name, value):
    import uno  # noqa: F401  (makes com.sun.star importable)
    from com.sun.star.beans import PropertyValue
    p = PropertyValue()
    p.Name = name
    p.Value = value
    return p


def connect(pipe, proc, timeout=60.0):
    import uno
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
    deadline = time.time() + timeout
    while True:
        try:
            return resolver.resolve(f"uno:pipe,name={pipe};urp;StarOffice.ComponentContext")
        except Exception:
            if proc.poll() is not None or time.time() > deadline:
                raise
            time.sleep(0.25)


def print_sheet(doc, folder):
    """Prints the sheet on the default printer of the desktop's printing system (CUPS): the office
    renders it to PDF and the spooler's own client sends that to the default queue."""
    import uno
    lp = shutil.which("lp")
    if not lp:
        return False, "the printing system (CUPS) is not installed"
    pdf = os.path.join(folder, "worksheet.pdf")
    try:
        doc.storeToURL(uno.systemPathToFileUrl(pdf), (prop("FilterName", "calc_pdf_Export"),))
    except Exception as e:
        return False, "the sheet could not be rendered for printing: " + str(e)
    try:
        done = subprocess.run([lp, "-s", "-t", "Chl worksheet", "--", pdf], stdin=subprocess.DEVNULL,
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=60)
    except Exception as e:
        return False, "printing failed: " + str(e)
    if done.returncode != 0:
        reason = done.stderr.decode("utf-8", "replace").strip() or "no default printer"
        return False, "printing failed: " + reason
    return True, ""


def fill(job):
    try:
        import uno
    except ImportError:
        return result(error="the LibreOffice Python bridge (python3-uno) is not installed")
    binary = office_binary()
    if not binary:
        return result(error="LibreOffice Calc is not installed")
    if not os.path.isfile(job["master"]):
        return result(error="the master workbook " + job["master"] + " does not exist")

    profile = tempfile.mkdtemp(prefix="vont-office-")
    pipe = "vont" + uuid.uuid4().hex
    proc = subprocess.Popen(
        [binary, "--headless", "--invisible", "--nologo", "--norestore", "--nodefault", "--nolockcheck",
         "-env:UserInstallation=" + uno.systemPathToFileUrl(profile),
         f"--accept=pipe,name={pipe};urp;StarOffice.ComponentContext"],
        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    out = result()
    desktop = None
    doc = None
    try:
        ctx = connect(pipe, proc)
        desktop = ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)
        doc = desktop.loadComponentFromURL(uno.systemPathToFileUrl(os.path.abspath(job["master"])), "_blank", 0,
                                           (prop("Hidden", True), prop("ReadOnly", False)))
        if doc is None:
            out["error"] = "the master workbook could not be opened"
            return out
        out["opened"] = True
        sheet = doc.Sheets.getByIndex(0)
        for name, text in job.get("cells", {}).items():
            sheet.getCellRangeByName(name).setString(text)
        style = doc.StyleFamilies.getByName("PageStyles").getByName(sheet.PageStyle)
        style.HeaderIsOn = True
        style.FooterIsOn = True
        header = style.RightPageHeaderContent
        header.CenterText.setString(job.get("header", ""))
        style.RightPageHeaderContent = header
        footer = style.RightPageFooterContent
        footer.CenterText.setString(job.get("footer", ""))
        style.RightPageFooterContent = footer
        if job.get("print", True) and job.get("print_file"):
            try:
                doc.storeToURL(uno.systemPathToFileUrl(os.path.abspath(job["print_file"])),
                               (prop("FilterName", "calc_pdf_Export"),))
                out["printed"] = os.path.isfile(job["print_file"])
            except Exception as e:
                out["error"] = out["error"] or "the sheet could not be rendered for printing: " + str(e)
            if not out["printed"]:
                out["error"] = out["error"] or "the sheet could not be rendered for printing"
        elif job.get("print", True):
            printed, why = print_sheet(doc, profile)
            out["printed"] = printed
            if not printed:
                out["error"] = out["error"] or why
        if not job.get("output"):
            out["error"] = out["error"] or "the worksheet folder cannot be written"
            return out
        try:
            os.makedirs(os.path.dirname(os.path.abspath(job["output"])), exist_ok=True)
            doc.storeToURL(uno.systemPathToFileUrl(os.path.abspath(job["output"])),
                           (prop("FilterName", "MS Excel 97"), prop("Overwrite", True)))
            out["stored"] = os.path.isfile(job["output"])
            if not out["stored"]:
                out["error"] = out["error"] or "the worksheet could not be stored"
        except Exception as e:
            out["error"] = out["error"] or "storing failed: " + str(e)
        return out
    except Exception as e:
        out["error"] = out["error"] or "LibreOffice Calc did not answer: " + str(e)
        return out
    finally:
        try:
            if doc is not None:
                doc.close(True)
        except Exception:
            pass
        try:
            if desktop is not None:
                desktop.terminate()
        except Exception:
            pass
        try:
            proc.wait(timeout=20)
        except Exception:
            proc.kill()
        shutil.rmtree(profile, ignore_errors=True)


def main():
    try:
        job = json.load(sys.stdin)
    except Exception as e:
        print(json.dumps(result(error="bad request: " + str(e))))
        return 2
    print(json.dumps(fill(job)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
