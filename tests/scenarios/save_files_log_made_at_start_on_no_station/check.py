from scenario import Scenario

s = Scenario()
s.equal(s.messages().count("Do you want to save the SampleLog & base files?"), 1, "F2 asked to save")
log = s.lines("q", "codes", "0701", "LOGS", "0701009SLog.csv", crlf=True)
s.equal([l.split(",")[:2] for l in log[2:4]], [["1", "1"], ["2", "2"]], "the log of station 9 written")
st = s.last_dump()["state"]
s.equal((st["OrderOccStr"], st["LogSaved"], st["Holdcfg"][5]), ("009", -1, "010"), "saved as station 9")
s.done()
