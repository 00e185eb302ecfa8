from scenario import Scenario

s = Scenario()
first, last = s.dumps()[0], s.last_dump()
s.equal(first["windows"]["frmSampForm"]["controls"]["Text1(0)"]["text"], "001", "station 001 built from its CTD files")
s.equal(first["state"]["CtdLogTable"][1][5], "6.0000", "001's cast log in memory before the regeneration")
s.equal(last["state"]["CtdLogTable"][1][5], "", "no cast log kept for a station shown from its saved log")
s.equal(last["windows"]["frmSampForm"]["controls"]["Text1(0)"]["text"], "003", "the last station loaded stays on screen")
s.equal([m["text"] for m in s.of("msg")][-2:],
        ["The will regenerate ALL the sta.csvs & casts.csv entries! You Sure? Y/N", "No mrk found..."],
        "no overwrite question: neither station file existed")
s.done()
