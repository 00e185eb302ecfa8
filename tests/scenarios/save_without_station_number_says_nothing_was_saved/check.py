import os
from scenario import Scenario, station_shown, window

s = Scenario()
nothing = "Nothing was saved: the Proc# box does not name a station."
s.equal([m for m in s.messages() if m != "Save this log before changing? Y/N/Cancel" and m != "Quit? Y/N"],
        [nothing] * 8, "each request says so")
s.equal(s.of("print"), [], "nothing printed")
d = s.dumps()
s.equal(len(d), 7, "dumps")
for i, (what, box) in enumerate([("F2 on the saved log", "abc"), ("Back", "0"), ("NEXT", "-1"), ("F2", "-1"),
                                  ("the Save button", "0"), ("Save Form Only", "abc"), ("Save+Print Everything", "-1")]):
    s.equal((window(d[i])["controls"]["Text1(0)"]["text"], window(d[i])["status"][0]), (box, "Sample log NOT saved..."),
            what + ": the Proc# box and the status")
    s.equal((station_shown(d[i]), d[i]["state"]["LogSaved"]), ("STA004", -1 if i == 0 else 0),
            what + ": station 4 still on screen, as saved or not before")
s.equal(sorted(n for n in os.listdir(s.host("q", "codes", "0701", "LOGS")) if "slog" in n.lower()),
        ["0701%03dSLog.csv" % n for n in range(1, 5)], "no sample log written")
fixture = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "fixtures", "nav_cruise")
with open(os.path.join(fixture, "q", "codes", "0701", "LOGS", "0701004SLog.csv"), "rb") as f:
    s.equal(s.read_bytes("q", "codes", "0701", "LOGS", "0701004SLog.csv"), f.read(), "station 4's log as it was")
s.equal([e["text"] for e in s.of("msg")][-2:], ["Quit? Y/N", nothing], "Exit said so too")
s.equal(s.events[-1], {"event": "window", "name": "frmSampForm", "visible": False}, "and the program ended")
s.done()
