from scenario import Scenario

s = Scenario()
times = [(d["state"]["O2DrawStartTime"], d["state"]["O2DrawEndTime"]) for d in s.dumps()]
s.equal(times, [("10:00", "10:00"), ("", ""), ("", ""), ("12:10", "12:10")],
        "the draw times of station 4, of station 3 loaded, of the log made by hand and of its first temperature")
s.equal(s.lines("o", "00302.box")[2:4], ["11:05", "11:05"], "station 3's O2 box file: its own draw times")
s.done()
