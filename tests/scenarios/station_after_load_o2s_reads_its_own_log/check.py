from scenario import Scenario, grid

s = Scenario()
merged, back = s.dumps()
s.equal(grid(merged)["text"][1][5:7], ["201", "1.5"], "Load O2s merged the copy's flask and temperature")
s.equal(merged["state"]["LoadMode"], "", "the merge mode is the merge's own")
rows = s.lines("q", "codes", "0701", "LOGS", "0701003SLog.csv")
g = grid(back)["text"]
for r in (1, 2, 25):
    s.equal(g[r][:17], rows[r + 1].split(",")[:17], "station 3 row %d as saved" % r)
s.equal((back["state"]["OrderOccStr"], back["state"]["LogSaved"]), ("003", -1), "station 3 loaded, saved")
s.done()
