#!/usr/bin/python3
"""Makes the demo cruise's master chl workbook (ChlFormMaster.xls) with LibreOffice Calc.

Usage: make_chl_master.py OUTPUT.xls
The form: station identity in C3:C5, drawer initials F3, processing date and time G3/H3, Proc# J3,
fluorometer J5, and one line per sample from row 9 (sample, vial, volume, extraction volume, readings).
"""
import os
import shutil
import subprocess
import sys
import tempfile
import uuid

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import chl_worksheet as cw  # noqa: E402

LABELS = {
    "A1": "Chlorophyll a / Phaeopigments Extraction Worksheet",
    "B3": "Expedition", "B4": "Line Sta", "B5": "Cast Type",
    "E3": "Filtered by", "G2": "Read Date", "H2": "Read Time", "I3": "Proc #", "I5": "Fluorometer",
    "B8": "Sample", "C8": "Vial", "D8": "Vol filt (ml)", "E8": "Acetone (ml)",
    "F8": "Fo", "G8": "Fa", "H8": "Chl a (ug/l)", "I8": "Phaeo (ug/l)", "J8": "Comments",
}


def main():
    out = os.path.abspath(sys.argv[1])
    import uno
    profile = tempfile.mkdtemp(prefix="vont-office-")
    pipe = "vont" + uuid.uuid4().hex
    proc = subprocess.Popen(
        [cw.office_binary(), "--headless", "--invisible", "--norestore", "--nologo",
         "-env:UserInstallation=" + uno.systemPathToFileUrl(profile),
         f"--accept=pipe,name={pipe};urp;StarOffice.ComponentContext"],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        ctx = cw.connect(pipe, proc)
        desktop = ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)
        doc = desktop.loadComponentFromURL("private:factory/scalc", "_blank", 0, (cw.prop("Hidden", True),))
        sheet = doc.Sheets.getByIndex(0)
        sheet.Name = "ChlForm"
        for cell, text in LABELS.items():
            sheet.getCellRangeByName(cell).setString(text)
            sheet.getCellRangeByName(cell).CharWeight = 150.0
        for row in range(9, 33):
            sheet.getCellRangeByName(f"A{row}").setValue(row - 8)
        doc.storeToURL(uno.systemPathToFileUrl(out), (cw.prop("FilterName", "MS Excel 97"),))
        doc.close(True)
        desktop.terminate()
    finally:
        proc.wait(timeout=30)
        shutil.rmtree(profile, ignore_errors=True)
    print(out)


if __name__ == "__main__":
    main()
