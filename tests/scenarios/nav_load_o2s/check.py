from scenario import Scenario, grid, station_shown, window

s = Scenario()
dumps = s.dumps()
d0, d1 = dumps
s.equal(d0["state"]["SlogsCopyPath"], "Q:\\CODES\\0701\\SLOGS\\0701003slog.csv", "copy path")
s.equal(station_shown(d0), "STA004", "NEXT shows station 4")
s.equal(d1["state"]["LoadMode"], "", "LoadMode back after the merge")
g0, g1 = grid(d0)["text"], grid(d1)["text"]
for r in (1, 2, 3):
    s.equal((g1[r][5], g1[r][6]), ("%d" % (200 + r), "%d.5" % r), "row %d flask and O2 T" % r)
for r in (4, 12, 24):
    s.equal((g1[r][5], g1[r][6]), (g0[r][5], g0[r][6]), "row %d keeps its own" % r)
s.equal(station_shown(d1), "STA004", "the rest of the log stays")
c = window(d1)["controls"]
s.equal((c["Combo1(3)"]["text"], c["Combo1(4)"]["text"], c["Combo1(5)"]["text"], c["Combo1(6)"]["text"]),
        ("3", "4", "2", "Blue"), "case numbers from the old log")
s.after_navigation(d1, True, "Load O2s")
s.done()
