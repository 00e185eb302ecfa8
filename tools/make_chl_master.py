#!/usr/bin/python3
"""Makes the demo cruise's master chl workbook (ChlFormMaster.xls) with LibreOffice Calc.

Usage: make_chl_master.py OUTPUT.xls
The form: station identity in C3:C5, drawer initials F3, processing date and time G3/H3, Proc# J3,
fluorometer J5, and one line per sample from row 9 (sample, vial, volume, extraction volume, readings).
It prints on one landscape A4 page: every column wide enough for its heading (the headings of the
sample lines wrap within their cells), the sheet scaled to one page across and down.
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

# Column widths in 1/100 mm, A to J: the line number, the sample and label column, the station
# identity, the readings, and room for comments.
WIDTHS = [1000, 2300, 3300, 2500, 2600, 2200, 2400, 2600, 2600, 6000]


def lay_out(doc, sheet):
    for i, width in enumerate(WIDTHS):
        sheet.Columns.getByIndex(i).Width = width
    headings = sheet.getCellRangeByName("A8:J8")
    headings.IsTextWrapped = True
    headings.VertJustify = 2  # centred in the row
    sheet.Rows.getByIndex(7).OptimalHeight = True
    style = doc.StyleFamilies.getByName("PageStyles").getByName(sheet.PageStyle)
    style.IsLandscape = True
    style.Width, style.Height = 29700, 21000  # A4 turned
    for side in ("LeftMargin", "RightMargin", "TopMargin", "BottomMargin"):
        setattr(style, side, 1000)
    style.ScaleToPagesX = 1
    style.ScaleToPagesY = 1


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
        lay_out(doc, sheet)
        doc.storeToURL(uno.systemPathToFileUrl(out), (cw.prop("FilterName", "MS Excel 97"),))
        doc.close(True)
        desktop.terminate()
    finally:
        proc.wait(timeout=30)
        shutil.rmtree(profile, ignore_errors=True)
    print(out)


if __name__ == "__main__":
    main()
