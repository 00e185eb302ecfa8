from scenario import Scenario

s = Scenario()
s.equal([d["state"]["LogSaved"] for d in s.dumps()], [-1, -1], "both stations saved")
for box, times in [("00702.box", ["10:15", "10:20"]), ("00802.box", ["11:30", "11:40"])]:
    s.equal(s.lines("o", box)[2:4], times, box + ": the draw times of its own station")
s.done()
