from scenario import Scenario, box, window

s = Scenario()
type2, on20, off20, type3, none = s.dumps()
t = lambda d: window(d)["grid"]["text"]
s.equal([r[2] for r in t(type2)[1:14]], "140 125 112 100 87 75 62 50 40 25 10 2".split() + [""], "12 bottles, type 2")
s.equal([(r[0], r[1]) for r in t(type2)[1:13]], [(str(i), str(i)) for i in range(1, 13)], "Niskin and Sample 1 to 12")
s.equal(window(on20, "frmCreateLog")["controls"]["Text2(0)"]["text"], "21", "Extra 10m ticked with 20 bottles")
s.equal(window(off20, "frmCreateLog")["controls"]["Text2(0)"]["text"], "20", "and unticked again")
s.equal([r[2] for r in t(type3)[1:14]], "150 140 130 120 110 100 80 60 40 20 10 2".split() + [""],
        "12 bottles, type 3, Extra 10m")
s.expect(all(c == "" for r in t(none)[1:26] for c in r[:18]), "0 bottles: the grid is emptied")
header = ["Text1(0)", "Text1(4)", "Text1(5)", "Text1(6)", "Text1(7)", "Text1(9)"]
s.equal([box(none, c) for c in header], [box(type3, c) for c in header], "0 bottles: the header boxes stay")
s.equal(none["state"]["LastBottle"], type3["state"]["LastBottle"], "0 bottles: LastBottle stays")

# With 12-bottle sampling in the configuration only the Niskin and Sample columns are filled.
cfg = s.host("c", "vont", "VONT.cfg")
lines = open(cfg, "rb").read().split(b"\r\n")
lines[17] = b"12"
open(cfg, "wb").write(b"\r\n".join(lines))
import os
def written():
    return sorted(os.path.join(d, f) for d, _, fs in os.walk(s.root) for f in fs if "transcript" not in f
                  and not f.endswith(".txt") and "VONT.cfg" not in f)
before = written()
rc, events = s.run_again("twelve.vrs")
dumps = [e for e in events if e["event"] == "dump"]
if not dumps:
    s.failures.append("twelve.vrs: no dump")
else:
    g = window(dumps[-1])["grid"]["text"]
    s.equal([e.get("text") for e in events if e["event"] in ("msg", "print", "worksheet")],
            ["Nothing was saved: the Proc# box does not name a station."] * 3,
            "station 000: each save request says it saved nothing, and asks and prints nothing")
    s.equal(window(dumps[-1])["status"][0], "Sample log NOT saved...", "station 000: the status after a request")
    s.equal(written(), before, "station 000: no file written")
    s.equal(dumps[-1]["state"]["Holdcfg"][18].strip(), "12", "the configuration read")
    s.equal([(r[0], r[1]) for r in g[1:21]], [(str(i), str(i)) for i in range(1, 21)], "12-bottle: Niskin and Sample")
    s.expect(all(c == "" for r in g[1:21] for c in r[2:18]), "12-bottle: every other column empty")
s.done()
