from scenario import Scenario, grid

s = Scenario()
rows = s.lines("q", "codes", "0701", "LOGS", "0701003SLog.csv")
d = s.last_dump()
g = grid(d)["text"]
s.equal(d["state"]["OrderOccStr"], "003", "station 3 on screen")
for r in range(1, 7):
    s.equal(g[r][:17], rows[r + 1].split(",")[:17], "row %d as saved" % r)
s.done()
