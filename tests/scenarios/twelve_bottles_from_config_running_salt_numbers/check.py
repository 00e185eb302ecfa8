import scenario
from scenario import grid

s = scenario.Scenario()
d = s.dumps()
s.equal(len(d), 6, "dumps")


def col(x, c):
    return [grid(x)["text"][r][c] for r in range(1, 7)]


s.equal(d[1]["state"]["SaltSampleNo"], 23, "a click on a Salt cell reading 23")
s.equal(d[3]["state"]["OrderOcc"], 12, "station 12 built")
s.equal(col(d[3], 7), ["23", "", "", "", "", "24"], "12-bottle salts 23 and 24")
s.equal(d[3]["state"]["SaltSampleNo"], 25, "SaltSampleNo after station 12")
s.equal(col(d[3], 9), ["", "02", "03", "04", "05", "06"], "chl on rows above 206 m")
s.equal(col(d[3], 8) + col(d[3], 10), [""] * 12, "no nutrients or phyto in 12-bottle sampling")
s.equal(d[5]["state"]["OrderOcc"], 13, "station 13 built")
s.equal(col(d[5], 7), ["01", "", "", "", "", "02"], "25 turns into 1 on the next cast")
s.equal(d[5]["state"]["SaltSampleNo"], 3, "SaltSampleNo after station 13")
s.done()
