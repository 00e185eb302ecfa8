from scenario import Scenario

s = Scenario()
d = s.dumps()
asks = [m for m in s.messages() if m == "New cruise number entered, setup for a new cruise? Y/N"]
s.equal(len(asks), 2, "asked only after typing")
b = d[0]["windows"]["frmEditCfg"]["controls"]
s.equal(b["Text1(6)"]["text"], "Q:\\CODES\\2007\\0702\\", "Data Path")
s.equal(b["Text1(8)"]["text"], "Q:\\CODES\\2007\\0702\\Events\\", "Event Path")
s.equal(b["Text1(9)"]["text"], "Q:\\CODES\\2007\\0702\\Events\\", "ATDepth Path")
s.equal((b["Text1(4)"]["text"], b["Text1(5)"]["text"], b["Text1(21)"]["text"]), ("1", "001", "0"), "Leg, Next Sta, Chl vial")
s.equal(d[0]["state"]["CruiseYYMM"], "0702", "CruiseYYMM at once")
s.equal(d[0]["state"]["StudyEdited"], -1, "StudyEdited")
b = d[1]["windows"]["frmEditCfg"]["controls"]
s.equal(b["Text1(6)"]["text"], "D:\\cruise", "no year: unchanged")
s.equal(b["Text1(8)"]["text"], "D:\\cruiseEvents\\", "Event Path follows the box directly")
s.equal(d[1]["state"]["CruiseYYMM"], "0801", "CruiseYYMM")
s.done()
