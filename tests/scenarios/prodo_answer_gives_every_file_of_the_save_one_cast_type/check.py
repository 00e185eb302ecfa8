from scenario import Scenario

s = Scenario()
Q = ("q", "codes", "0701")
s.equal(s.messages().count("Cast type is not set as Prodo! Should I change it? Y/N"), 1, "asked once")
log = s.lines(*Q, "LOGS", "0701007SLog.csv", crlf=True)
s.equal(log[0].split(",")[11], "PRODO", "the sample log's cast type")
s.equal(s.lines(*Q, "CSV", "0701casts.csv")[-1].split(",")[7].strip(), "PRODO", "the cast table entry's")
s.equal([w["cells"]["C5"] for w in s.of("worksheet")], ["PRODO"], "the chl worksheet's")
s.equal(s.last_dump()["windows"]["frmSampForm"]["controls"]["Combo1(2)"]["text"], "PRODO", "the box")
s.done()
