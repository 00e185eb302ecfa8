from scenario import Scenario

s = Scenario()
missing = "Unable to find file Q:\\CODES\\0701\\CTD\\0701%s.MRK. Use Create Log menu option to manually create a sample log."
s.equal([m for m in s.messages() if "MRK" in m], [missing % "007", missing % "008"], "one message a station")
s.equal(s.last_dump()["state"]["OrderOccStr"], "008", "LOAD went on to station 8")
s.done()
