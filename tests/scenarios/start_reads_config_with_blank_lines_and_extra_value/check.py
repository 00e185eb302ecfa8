import scenario
from scenario import window, box

s = scenario.Scenario()
d = s.dumps()[0]
st = d["state"]
hold = st["Holdcfg"]
s.equal(len(hold), 26, "Holdcfg 0 to 25")
s.equal(hold[3], "R/V Roger Revelle", "value 3")
s.equal(hold[4], "I", "value 4 follows value 3 across the blank lines")
s.equal(hold[23], "StationList113.csv", "value 23")
s.equal(hold[24], "", "a 24th non-empty line is ignored")
s.equal(st["StudyCode"] if "StudyCode" in st else hold[2], "0701XY", "study code as read")
s.equal(st["CruiseYYMM"], "0701", "CruiseYYMM without the vessel suffix")
s.equal(st["DataPath"], "Q:\\CODES\\0701\\", "DataPath with its trailing backslash kept single")
s.equal(st["LogsPath"], "Q:\\CODES\\0701\\LOGS\\", "LogsPath")
s.equal(st["EventPath"], "Q:\\CODES\\0701\\events\\", "EventPath gets its backslash")
s.equal(st["OrderOcc"], 7, "OrderOcc")
s.equal(st["OrderOccStr"], "007", "OrderOccStr")
s.equal(box(d, "Text1(0)"), "007", "Proc# box")
s.equal(window(d)["menus"]["mnuBtl12"]["checked"], True, "12Btl Sampling checked for value 12")
ini = window(d, "frmInitials")["controls"]
for i, want in enumerate(["AA", "BB", "CC", "DD", "EE"]):
    s.equal(ini[f"Check1({i})"]["caption"], want, f"initials box {i}")
    s.equal(ini[f"Check1({i})"]["visible"], True, f"initials box {i} shown")
for i in range(5, 34):
    s.equal(ini[f"Check1({i})"]["visible"], False, f"initials box {i} hidden")

d2 = s.dumps()[1]
c = window(d2)["controls"]["Combo1(1)"]
s.equal(c["items"], ["26.7", "28.0", "30.0"], "Line ' 93.3' loads Line933.txt")
s.equal(c["text"], "26.7", "Sta box shows the first station")

# Second start: Next Sta 0, 12.5 bottles; then 24 and an empty value; 40 initials.
def restart(value5, value18):
    cfg = s.lines("c", "vont", "VONT.cfg")
    cfg = [l for l in cfg if l.strip()][:23]
    cfg[4] = value5
    cfg[17] = value18
    with open(s.host("c", "vont", "VONT.cfg"), "wb") as f:
        f.write("".join(l + "\r\n" for l in cfg).encode("cp1252"))
    rc, ev = s.run_again("script2.vrs")
    return [e for e in ev if e["event"] == "dump"][-1]

with open(s.host("c", "vont", "Initials.txt"), "wb") as f:
    f.write("".join(f"I{k:02d}\r\n" for k in range(40)).encode("cp1252"))
for v5, v18 in [("0", "12.5"), ("0", "24"), ("0", "")]:
    d3 = restart(v5, v18)
    s.equal(box(d3, "Text1(0)"), "0", f"Proc# box for value 5 = 0 ({v18!r})")
    s.equal(window(d3)["menus"]["mnuBtl12"]["checked"], False, f"12Btl Sampling unchecked for {v18!r}")
ini = window(d3, "frmInitials")["controls"]
for i in range(33):
    s.equal(ini[f"Check1({i})"]["caption"], f"I{i:02d}", f"initials box {i} of 40 lines")
s.expect(ini["Check1(33)"]["caption"] != "I33", "box 33 keeps its design caption (33 captions placed)")
s.done()
