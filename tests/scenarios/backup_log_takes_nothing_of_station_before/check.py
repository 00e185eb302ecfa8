from scenario import Scenario, grid

s = Scenario()
(d,) = s.dumps()
s.equal(d["state"]["CastRowCount"], 12, "station 2's backup cast log")
g = grid(d)["text"]
s.equal([g[r][6] for r in range(1, 25)], [""] * 24, "no O2 draw temperature of station 1")
s.equal([g[r][17] for r in range(1, 25)], [""] * 24, "no comment of station 1")
s.equal([row[:6] for row in d["state"]["CtdLogTable"][13:]], [[""] * 6] * 28, "no rows of station 1's cast")
s.equal([grid(d, "frmPARN")["text"][r][1] for r in range(13, 25)], [""] * 12, "no partner depths below bottle 12")
log = s.read_bytes("q", "codes", "0701", "LOGS", "0701002SLog.csv").decode("cp1252").split("\r\n")
s.equal([log[r + 1].split(",")[19] for r in range(1, 13)] != [""] * 12, True, "depths of bottles 1-12")
s.equal([log[r + 1].split(",")[19] for r in range(13, 25)], [""] * 12, "partner depths in the saved log")
s.done()
