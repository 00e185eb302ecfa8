import scenario
from scenario import window, station_shown

s = scenario.Scenario()
d0, d1 = s.dumps()
s.equal(station_shown(d0), "STA004", "start shows station 4's log")
s.equal(window(d0)["controls"]["Text1(0)"]["text"], "004", "Proc# box from the log")
s.equal(d1["state"]["OrderOcc"], 5, "the button then goes to station 5")
s.equal(window(d1)["controls"]["Text1(0)"]["text"], "005", "Proc# box 005")
s.equal(d1["state"]["SlogFile"], "Q:\\CODES\\0701\\LOGS\\0701005slog.csv", "SlogFile of station 5")
s.equal([m["text"] for m in s.of("msg") if "save" in m["text"].lower()], [], "no save on the way")

rc, ev = s.run_again("script2.vrs")
idx = [i for i, e in enumerate(ev) if e["event"] == "dump"]
s.equal(len(idx), 2, "two dumps")
if len(idx) == 2:
    s.equal(ev[idx[0]]["state"]["LogSaved"], -1, "LogSaved after the save")
    between = [e for e in ev[idx[0] + 1:idx[1]] if e["event"] in ("msg", "print", "worksheet", "open")]
    s.equal(between, [], "NEXT right after the save saves nothing again")
    s.equal(station_shown(ev[idx[1]]), "STA004", "NEXT moved on to station 4")
    s.equal(ev[idx[1]]["state"]["OrderOcc"], 4, "OrderOcc 4")

rc, ev = s.run_again("script3.vrs")
dd = [e for e in ev if e["event"] == "dump"]
s.equal(len(dd), 2, "two dumps")
if len(dd) == 2:
    a, b = dd
    for k in ("OrderOcc", "OrderOccStr", "SlogFile"):
        s.equal(b["state"][k], a["state"][k], "Back at 1 keeps " + k)
    s.equal(b["windows"]["frmSampForm"]["grid"]["text"], a["windows"]["frmSampForm"]["grid"]["text"], "grid kept")
    s.equal(window(b)["controls"]["Text1(0)"]["text"], "1", "Proc# box kept")
    s.equal(window(b)["controls"]["Command1(1)"]["caption"], "NEXT", "caption NEXT")
    s.equal([m["text"] for m in ev if m["event"] == "msg"], ["Changing Proc#, load new sample log? Y/N"],
            "Back asks nothing when the log is saved")
s.done()
