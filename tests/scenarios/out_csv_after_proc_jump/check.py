from scenario import Scenario

s = Scenario()
first, last = s.dumps()[0], s.last_dump()
s.equal(first["state"]["CtdLogTable"][1][5], "6.0000", "001's cast log in memory before the jump")
s.equal(last["windows"]["frmSampForm"]["controls"]["Text1(0)"]["text"], "003", "station 003 shown from its saved log")
s.equal(last["state"]["CtdLogTable"][1][5], "", "no cast log kept for a station shown from its saved log")
s.done()
