from scenario import Scenario

s = Scenario()
dumps = s.dumps()


def main(d):
    return d["windows"]["frmSampForm"]


def grid(d):
    return main(d)["grid"]


def station_shown(d):
    return grid(d)["text"][1][17]


def after_click(d, back_enabled, what):
    m = main(d)
    s.equal(m["controls"]["Command1(0)"]["enabled"], back_enabled, what + ": Back enabled")
    s.equal((grid(d)["row"], grid(d)["col"]), (1, 4), what + ": current cell")


d0, d1, d2 = dumps
s.equal(main(d0)["controls"]["Command1(1)"]["caption"], "LOAD", "caption at start")
s.equal(main(d0)["controls"]["Command1(0)"]["enabled"], False, "Back disabled at start")
s.equal(s.messages(), [], "neither LOAD nor NEXT after a load asks anything")
s.equal(station_shown(d1), "STA001", "LOAD shows station 1")
s.equal(main(d1)["controls"]["Command1(1)"]["caption"], "NEXT", "caption after LOAD")
after_click(d1, False, "LOAD")
s.equal(station_shown(d2), "STA002", "NEXT shows station 2")
s.equal(d2["state"]["SlogsCopyPath"], "Q:\\CODES\\0701\\SLOGS\\0701001slog.csv", "copy path")
after_click(d2, True, "NEXT")
s.equal(s.read_bytes("c", "vont", "VONT.cfg").split(b"\r\n")[4], b"000", "nothing was saved")
s.done()
