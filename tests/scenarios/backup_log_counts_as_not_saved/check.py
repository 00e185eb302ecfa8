from scenario import Scenario

s = Scenario()
(backup,) = s.dumps()
s.equal(backup["state"]["LogSaved"], 0, "a cast laid out from a backup log is not saved")
s.equal([m["title"] for m in s.of("msg") if m["title"] == "Save Data?"], ["Save Data?"], "F2 asks to save it")
s.done()
