import csv
import os
import subprocess
import tempfile

from scenario import Scenario, grid

s = Scenario()
d = s.dumps()
s.equal(len(d), 3, "dumps")

path = "Q:\\CODES\\0701\\Chl\\0701ChlForm001.xls"
# Chl on bottle rows 5 to 24; chlfiltvol.txt gives rows 13 to 20 276 ml, the others 138.
rows = list(range(5, 25))


def volume(r):
    return "276" if 13 <= r <= 20 else "138"


def cells(first_vial, read_time):
    want = {"C3": "Vastrin 0701", "C4": "93.3 45.0", "C5": "ROS", "F3": "MR;", "G3": "07/05/2007", "H3": read_time,
            "J3": "001", "J5": "Turner 10-AU-005"}
    for k, r in enumerate(rows):
        want.update({"B%d" % (9 + k): "%02d" % r, "C%d" % (9 + k): " %d" % (first_vial + k),
                     "D%d" % (9 + k): volume(r), "E%d" % (9 + k): "8"})
    return want


sheets = s.of("worksheet")
s.equal(len(sheets), 3, "worksheet fills")
# The clock plus 15 minutes; vials 1 to 20, the same again after Yes, then 21 to 40 after No.
for w, (vial, at, real) in zip(sheets, [(1, "16:35", True), (1, "16:45", False), (21, "16:55", True)]):
    s.equal(w["path"], path, "worksheet path")
    s.equal(w["cells"], cells(vial, at), "cells of the fill at %s" % at)
    s.equal((w["header"], w["footer"]), ("", "VONTv1110.exe"), "header and footer")
    s.equal((w["printed"], w["stored"]), (real, real), "printed and stored at %s" % at)
s.equal([d[i]["state"]["Holdcfg"][21] for i in range(3)], [" 20", " 20", " 40"], "Holdcfg(21), the last vial")
s.equal([d[i]["state"]["ChlFileReplaced"] for i in range(3)], [0, -1, 0], "ChlFileReplaced")
s.equal([d[i]["state"].get("ChlFormPath") for i in range(3)], [path] * 3, "ChlFormPath, the stored worksheet")
cfg = s.lines("c", "vont", "VONT.cfg", crlf=True)
s.equal(len(cfg), 23, "configuration lines")
s.equal(cfg[20], " 40", "configuration value 21 with its leading blank")
s.equal(cfg[4], "002", "next station")
mark = "+Salt File+.Box+Chl File+Form"
s.equal([grid(d[i])["text"][25][17] for i in range(3)],
        ["Sample Logs Saved" + mark, "Sample Logs Updated" + mark * 2, "Sample Logs Updated" + mark * 3],
        "saved marks")

# Questions: the chl file question answered Yes, then No; every print portrait and fine.
chlq = [m for m in s.of("msg") if m["title"] == "File(s) Exist!" and "CHL001" in m["text"]]
s.equal([(m["text"], m["buttons"], m["answer"]) for m in chlq],
        [("Q:\\CODES\\0701\\Chl\\CHL001 exists! Do you want to overwrite? Y/N/Cancel (No will append)",
          "YesNoCancel", a) for a in ("Yes", "No")], "chl file questions")
s.equal([(p["orientation"], p["ok"]) for p in s.of("print")], [("portrait", True)] * 3, "prints of the saves")
missing = [m for m in s.of("msg") if m["title"] == "Chl Worksheet"]
s.equal(len(missing), 1, "one worksheet message (the fill without the application)")
s.expect(missing and "The station keeps vials 1 to 20." in missing[0]["text"], "the message names the vials")

# The chl base file: replaced at 16:30 (its old copy kept), then a second copy appended.
chl = s.lines("q", "codes", "0701", "Chl", "CHL001", crlf=True)
one = ["93.3 45.0", "Turner 10-AU-005", "0.512 1.986 0.000 0.000", "0.498 2.011 0.000 0.000",
       "001  20 0.017 2.075"]
s.equal(len(chl), 2 * (5 + 20), "two copies of 25 lines")
s.equal(chl[:5], one, "header lines")
s.equal(chl[25:30], one, "header lines of the appended copy")
s.expect(os.path.exists(s.host("q", "codes", "0701", "Chl", "CHL00105Jul07_1630")), "the replaced file's copy")

# The stored workbook, read back through LibreOffice: the last fill's values in its cells.
xls = s.host("q", "codes", "0701", "Chl", "0701ChlForm001.xls")
s.expect(os.path.getsize(xls) > 0, "stored workbook")
out = tempfile.mkdtemp()
subprocess.run(["/usr/bin/soffice", "--headless", "--convert-to", "csv", "--outdir", out, xls],
               capture_output=True, timeout=120)
conv = os.path.join(out, "0701ChlForm001.csv")
if not os.path.exists(conv):
    s.failures.append("the stored workbook could not be converted")
else:
    with open(conv, newline="", encoding="utf-8", errors="replace") as f:
        table = list(csv.reader(f))

    def cell(name):
        col, row = ord(name[0]) - ord("A"), int(name[1:]) - 1
        return table[row][col] if row < len(table) and col < len(table[row]) else None

    for name, text in cells(21, "16:55").items():
        s.equal(cell(name), text, "stored cell " + name)
    s.equal([cell("B%d" % r) for r in range(29, 33)], [""] * 4, "no sample lines after row 28")
s.done()
