from scenario import Scenario, box

s = Scenario()
d = s.dumps()
s.equal([box(x, "Text1(0)") for x in d], ["001", "002", "1", "003"], "the stations shown in turn")
s.equal([x["state"]["CtdLogTable"][1][5] for x in d], ["6.0000", "", "6.0000", ""],
        "a cast log in memory only for the station built from its cast")
s.done()
