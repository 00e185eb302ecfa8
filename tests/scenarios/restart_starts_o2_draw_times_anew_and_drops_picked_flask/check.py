from scenario import Scenario, grid

s = Scenario()
d = s.dumps()
s.equal(len(d), 3, "dumps")
s.equal([x["state"]["OrderOccStr"] for x in d], ["001", "002", "002"], "station 1, then station 2")
s.equal([(x["state"]["O2DrawStartTime"], x["state"]["O2DrawEndTime"]) for x in d],
        [("10:15", "10:15"), ("", ""), ("11:00", "11:00")], "the draw times of each station")
s.equal(d[0]["state"]["PickedText"], "386", "the flask of bottle 2 picked up")
s.equal([m for m in s.messages() if "dropped" in m],
        ["Flask 386 was picked up from row 2 and not put down; it is dropped."], "dropped at the restart")
s.equal((d[1]["state"]["PickedText"], grid(d[1])["text"][3][5]), ("", "611"),
        "after the restart nothing is held, and the click kept bottle 3's flask")
s.done()
