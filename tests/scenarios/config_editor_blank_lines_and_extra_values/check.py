import os
import scenario
from scenario import window

s = scenario.Scenario()
base = [l for l in open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "fixtures",
                                     "foundation", "c", "vont", "VONT.cfg"), "rb").read().decode("cp1252")
        .split("\r\n") if l.strip()][:23]
NEW = "New cruise number entered, setup for a new cruise? Y/N"
RESTART = "You have to restart the program to load the changes. Restart now? Y/N"


def boxes(d):
    c = window(d, "frmEditCfg")["controls"]
    return [c[f"Text1({i})"]["text"] for i in range(1, 24)]


d = s.dumps()
s.equal(boxes(d[0]), base, "boxes show the values in order without gaps, first 23 only")
s.equal(d[0]["state"]["Holdcfg"][1:24], base, "opening refreshes Holdcfg")
s.equal(s.lines("c", "vont", "VONT.cfg", crlf=True), base, "Update/Save writes 23 lines, blank lines gone")
msgs = [m for m in s.of("msg")]
s.equal([m["text"] for m in msgs][:1], [RESTART], "restart question first: tabbing asked nothing")
s.equal((msgs[0]["title"], msgs[0]["buttons"], msgs[0]["icon"]), ("Restart Program?", "YesNo", "critical"),
        "restart question form")
asks = [m for m in msgs if m["text"] == NEW]
s.equal(len(asks), 3, "asked after typing, and at every later loss of focus")
s.equal((asks[0]["title"], asks[0]["buttons"]), ("Reset for new cruise?", "YesNoCancel"), "new-cruise question form")
b = boxes(d[1])
s.equal(b[5], "Q:\\CODES\\2008\\0801\\", "Data Path from last year's folder")
s.equal((b[7], b[8]), ("Q:\\CODES\\2008\\0801\\Events\\",) * 2, "Event and ATDepth paths")
s.equal((b[3], b[4], b[20]), ("1", "001", "0"), "Leg, Next Sta, Last Chl Vial")
s.equal(d[1]["state"]["CruiseYYMM"], "0801", "CruiseYYMM at once")
b2 = boxes(d[2])
want = list(b)
want[3] = "II"
s.equal(b2, want, "No and Cancel change no box")

os.remove(s.host("c", "vont", "VONT.cfg"))
rc, ev = s.run_again("script2.vrs")
dd = [e for e in ev if e["event"] == "dump"]
s.expect(bool(dd), "second run dumped")
if dd:
    b = boxes(dd[-1])
    s.equal((b[0], b[1], b[3], b[4], b[5], b[6], b[7], b[15], b[17], b[22]),
            ("Vastrin", "0701", "I", "001", "Q:\\CODES\\YYYY\\YYMM", "C:\\VONT", "Q:\\Codes\\YYYY\\YYMM\\Events\\",
             "1", "24", "StationList113.csv"), "default texts")
    s.equal(s.lines("c", "vont", "VONT.cfg", crlf=True), b, "Update/Save creates the file with the 23 boxes")
s.done()
