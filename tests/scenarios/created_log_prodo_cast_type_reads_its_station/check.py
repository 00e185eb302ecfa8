from scenario import Scenario, box, grid

s = Scenario()
(d,) = s.dumps()
g = grid(d)["text"]
s.equal(box(d, "Text1(0)"), "003", "the created station")
s.equal([g[r][11] for r in range(1, 13)], ["", "6ABC", "", "5ABC", "4ABC", "3ABC", "2ABC", "1ABC", "", "", "", ""],
        "station 3's productivity sets")
s.equal(d["state"]["OrderOccStr"], "003", "station 3's number names its files")
s.done()
