from scenario import Scenario, grid

s = Scenario()
station2, missing, typed, reloaded, saved = s.dumps()
s.equal((missing["state"]["OrderOcc"], missing["state"]["CtdLogTable"][1][5]),
        (2, station2["state"]["CtdLogTable"][1][5]), "a missing file leaves station 2 and its cast")
s.equal(typed["state"]["CtdLogTable"][1][5], "", "number typed first: station 2's cast dropped too")
s.equal(station2["state"]["OrderOccStr"], "002", "station 2 built from its cast")
g = grid(reloaded)["text"]
s.equal(g[1][0], "01", "station 1's log on screen")
s.equal(reloaded["windows"]["frmSampForm"]["controls"]["Text1(0)"]["text"], "001", "the Proc# box names station 1")


def lines(*parts):
    return s.read_bytes(*parts).decode("cp1252").split("\r\n")[:-1]


csv = [l.split(",") for l in lines("q", "codes", "0701", "CSV", "0701001.csv")[1:]]
s.equal([c[3].strip() for c in csv][:1], ["001"], "station 1's csv")
s.equal([c[13].strip() for c in csv], ["%.3f" % float(g[r][3]) for r in range(1, len(csv) + 1)],
        "CTD temperatures of station 1's log")
s.equal([c[18].strip() for c in csv], ["%07.4f" % float(g[r][4]) for r in range(1, len(csv) + 1)],
        "CTD salinities of station 1's log")
s.equal(saved["state"]["CtdLogTable"][1][5], "", "station 2's cast no longer in the tables")
s.done()
