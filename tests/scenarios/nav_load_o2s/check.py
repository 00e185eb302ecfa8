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


d0, d1 = dumps
s.equal(d0["state"]["SlogsCopyPath"], "Q:\\CODES\\0701\\SLOGS\\0701003slog.csv", "copy path")
s.equal(station_shown(d0), "STA004", "NEXT shows station 4")
s.equal(d1["state"]["LoadMode"], "MERGELOGS", "LoadMode")
g0, g1 = grid(d0)["text"], grid(d1)["text"]
for r in (1, 2, 3):
    s.equal((g1[r][5], g1[r][6]), ("%d" % (200 + r), "%d.5" % r), "row %d flask and O2 T" % r)
for r in (4, 12, 24):
    s.equal((g1[r][5], g1[r][6]), (g0[r][5], g0[r][6]), "row %d keeps its own" % r)
s.equal(station_shown(d1), "STA004", "the rest of the log stays")
c = main(d1)["controls"]
s.equal((c["Combo1(3)"]["text"], c["Combo1(4)"]["text"], c["Combo1(5)"]["text"], c["Combo1(6)"]["text"]),
        ("3", "4", "2", "Blue"), "case numbers from the old log")
after_click(d1, True, "Load O2s")
s.done()
