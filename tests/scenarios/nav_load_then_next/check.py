from scenario import Scenario, station_shown, window

s = Scenario()
dumps = s.dumps()
d0, d1, d2 = dumps
s.equal(window(d0)["controls"]["Command1(1)"]["caption"], "LOAD", "caption at start")
s.equal(window(d0)["controls"]["Command1(0)"]["enabled"], False, "Back disabled at start")
s.equal(s.messages(), [], "neither LOAD nor NEXT after a load asks anything")
s.equal(station_shown(d1), "STA001", "LOAD shows station 1")
s.equal(window(d1)["controls"]["Command1(1)"]["caption"], "NEXT", "caption after LOAD")
s.after_navigation(d1, False, "LOAD")
s.equal(station_shown(d2), "STA002", "NEXT shows station 2")
s.equal(d2["state"]["SlogsCopyPath"], "Q:\\CODES\\0701\\SLOGS\\0701001slog.csv", "copy path")
s.after_navigation(d2, True, "NEXT")
s.equal(s.read_bytes("c", "vont", "VONT.cfg").split(b"\r\n")[4], b"000", "nothing was saved")
s.done()
