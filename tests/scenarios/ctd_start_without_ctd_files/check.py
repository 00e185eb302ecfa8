from scenario import Scenario

s = Scenario()
missing = ("Unable to find file Q:\\CODES\\0701\\CTD\\0701010.MRK. Use Create Log menu option to manually "
           "create a sample log.")
# The import of the cancelled cast log dialog reports the missing marker file; it is not run a
# second time (which only reported the same file again).
s.equal(s.messages(), [missing, "No .log file found for cast 010.  Using hdr+mrk information."], "messages")
d = s.last_dump()
st = d["state"]
s.equal((st["ManualLog"], st["CastLogRead"], st["UseHdrInfo"]), (-1, 0, -1), "flags")
c = d["windows"]["frmSampForm"]["controls"]
s.equal(c["Text1(1)"]["text"], "Vastrin 0701RR", "Expedition rebuilt with the vessel code")
s.equal(c["Text1(2)"]["text"], "R/V Roger Revelle", "Vessel")
s.equal(c["Text1(4)"]["text"], "", "no date")
s.equal(d["windows"]["frmSampForm"]["grid"]["text"][1][0], "", "no bottles")
s.done()
