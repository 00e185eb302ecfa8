from scenario import Scenario, grid, station_shown

s = Scenario()
before, merged = s.dumps()
s.equal(station_shown(before), "STA004", "NEXT shows station 4")
s.equal(merged["state"]["LoadMode"], "", "LoadMode back after the merge")
g0, g1 = grid(before)["text"], grid(merged)["text"]
s.equal(g1[1][17], "LEAKY", "two digits, longer than 14: 14 characters and the ; after them dropped")
s.equal(g1[2][17], "ABC", "two digits, longer than 14, no ; after them")
s.equal(g1[3][17], "LEAKY", "no leading number: the whole comment")
s.equal(g1[4][17], g0[4][17], "two digits, not longer than 14: comment left as it was")
s.equal([g1[r][17] for r in range(5, 25)], [g0[r][17] for r in range(5, 25)], "blank comments change nothing")
s.done()
