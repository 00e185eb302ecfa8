from scenario import Scenario, box, grid

s = Scenario()
built, picked, backup = s.dumps()
sets = [grid(built)["text"][r][11] for r in range(1, 25)]
s.expect(any("ABC" in c for c in sets), "station 3 built with its productivity sets")
s.equal(box(picked, "Text1(0)"), "003", "the picked cast log's station")
s.equal(picked["state"]["OrderOccStr"], "003", "files named for station 3")
s.equal([grid(picked)["text"][r][11] for r in range(1, 25)], sets, "productivity sets of station 3's file")
s.equal(box(picked, "Combo1(2)"), "PRODO", "cast type")
s.equal(box(backup, "Text1(0)"), "003", "the backup cast log's station")
s.equal([grid(backup)["text"][r][11] for r in range(1, 25)], sets, "productivity sets after the backup log")
s.done()
