from scenario import Scenario, box, grid

s = Scenario()
shown, moved, merged = s.dumps()
s.equal(box(shown, "Text1(0)"), "004", "start-up shows the last station done")
s.equal((shown["state"]["OrderOcc"], shown["state"]["OrderOccStr"]), (4, "004"), "the station on screen")
s.equal(box(moved, "Text1(0)"), "005", "NEXT")
s.equal(moved["state"]["SlogsCopyPath"], "Q:\\CODES\\0701\\SLOGS\\0701004slog.csv", "the copy of the station left")
g = grid(merged)["text"]
s.equal([(g[r][5], g[r][6]) for r in (1, 2, 3)], [("201", "1.5"), ("202", "2.5"), ("203", "3.5")],
        "flasks and draw temperatures of station 4's copy")
s.done()
