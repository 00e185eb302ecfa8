import os
import shutil

from scenario import Scenario

s = Scenario()
office = shutil.which("soffice") or shutil.which("libreoffice")
sheets = s.of("worksheet")
s.expect(len(sheets) == 3, "three worksheet fills: %d" % len(sheets))
path = "Q:\\CODES\\0701\\Chl\\0701ChlForm007.xls"
header = {"C3": "Vastrin 0701", "C4": "93.3 26.7", "C5": "ROS", "F3": "", "G3": "07/17/2015", "H3": "00:05",
          "J3": "007", "J5": "Turner 10AU"}
# The chl entries in bottle order: the one typed into row 1, then rows 5 to 24 of the cast log.
chl = ["5"] + ["%02d" % r for r in range(5, 25)]
# The vial before each fill's first: the replaced file takes its 21 vials back, the appended one goes on.
before = [0, 0, 21]
for n, w in enumerate(sheets):
    s.expect(w["path"] == path, "worksheet path %r" % w["path"])
    s.expect(w["header"] == "" and w["footer"] == "VONTv1110.exe", "header and footer %r %r" % (w["header"], w["footer"]))
    want = dict(header)
    for k, text in enumerate(chl):
        want.update({"B%d" % (9 + k): text, "C%d" % (9 + k): " %d" % (before[n] + k + 1), "D%d" % (9 + k): "138",
                     "E%d" % (9 + k): "8"})
    s.expect(w["cells"] == want, "cells of fill %d: %r" % (n + 1, w["cells"]))
    s.expect(list(w["cells"])[:8] == list(header), "header cells first, in order")

msgs = s.of("msg")
texts = [m["text"] for m in msgs]
# Without the application: one message naming the step and the values file.
s.expect(not sheets[0]["printed"] and not sheets[0]["stored"], "missing application: nothing printed or stored")
values = "Q:\\CODES\\0701\\Chl\\0701ChlForm007.csv"
missing = [m for m in msgs if m["title"] == "Chl Worksheet" and "spreadsheet application could not be started" in m["text"]]
s.expect(len(missing) == 1 and values in missing[0]["text"] and missing[0]["icon"] == "warning",
         "the missing-application message: %r" % texts)
csv = s.read_bytes("q", "codes", "0701", "Chl", "0701ChlForm007.csv").decode("cp1252").split("\r\n")
s.expect(csv[0] == "Cell,Value" and "C9, 1" in csv and "B9,5" in csv and "J5,Turner 10AU" in csv
         and "Footer,VONTv1110.exe" in csv, "values file: %r" % csv)

# The print menus: the failure is reported, the landscape print goes through; F9 shows nothing here.
prints = s.of("print")
s.expect([(p["orientation"], p["ok"]) for p in prints] == [("portrait", False), ("landscape", True)],
         "prints: %r" % prints)
problem = [m for m in msgs if m["text"] == "A printer problem exists"]
s.expect(len(problem) == 1 and problem[0]["title"] == "Print Error" and problem[0]["icon"] == "warning"
         and problem[0]["buttons"] == "OK", "printer problem message: %r" % problem)

if office:
    s.expect(not sheets[1]["printed"] and sheets[1]["stored"], "printer failing: stored, not printed: %r" % sheets[1])
    s.expect(any(t.startswith("Printing the chl worksheet failed") and path in t for t in texts),
             "the print failure message: %r" % texts)
    s.expect(sheets[2]["printed"] and sheets[2]["stored"], "printer working: printed and stored: %r" % sheets[2])
    s.expect(os.path.getsize(s.host("q", "codes", "0701", "Chl", "0701ChlForm007.xls")) > 0, "stored workbook")
else:
    s.expect(not sheets[2]["stored"], "no office: nothing stored")

st = s.last_dump()["state"]
s.expect(st["Holdcfg"][21] == " 42", "last vial %r" % st["Holdcfg"][21])
grid = s.last_dump()["windows"]["frmSampForm"]["grid"]["text"]
s.expect(grid[25][17].endswith("+Chl File+Form"), "saved marks %r" % grid[25][17])
cfg = s.read_bytes("c", "vont", "VONT.cfg").decode("cp1252").split("\r\n")
s.expect(cfg[20].strip() == "42", "configuration line 21 %r" % cfg[20])
s.done()
