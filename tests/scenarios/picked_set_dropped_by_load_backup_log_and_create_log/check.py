from scenario import Scenario, grid

s = Scenario()
d = s.dumps()
s.equal(len(d), 3, "dumps")
s.equal([m for m in s.messages() if "dropped" in m],
        ["Flask 865 was picked up from row 1 and not put down; it is dropped.",
         "Productivity set XXX was picked up from row 2 and not put down; it is dropped.",
         "Flask 865 was picked up from row 1 and not put down; it is dropped."], "each drop told once")
g = [grid(x)["text"] for x in d]
s.equal((d[0]["state"]["OrderOccStr"], g[0][1][5], g[0][2][5]), ("002", "865", "386"),
        "LOAD: station 2 with its own flasks, the click put nothing down")
s.equal((d[1]["state"]["OrderOccStr"], g[1][3][11]), ("001", "03ABC"),
        "the backup log: station 1, the click gave the Prodo cell its own set, not the set dropped")
s.equal([g[2][r][5] for r in (1, 2)], ["", "386"],
        "the log made by hand: the click gave bottle 2 its flask of the case, not the flask dropped")
for x in d:
    s.equal(x["state"]["PickedText"], "", "nothing is left picked up")
s.done()
