import os
from scenario import Scenario, box

s = Scenario()
asked = [m for m in s.messages() if "load" in m.lower()]
s.equal(asked, ["Do you want to load Sample Log 2.5? Y/N"], "one load question, none on leaving the box")
d = s.dumps()[0]
s.equal(box(d, "Text1(0)"), "002", "Proc# box shows the station taken")
s.equal((d["state"]["OrderOcc"], d["state"]["OrderOccStr"]), (2, "002"), "station 2")
s.expect("40.0" in d["windows"]["frmSampForm"]["caption"], "cast 002 (93.3 40.0) on screen")
logs = sorted(os.listdir(s.host("q", "codes", "0701", "LOGS")))
s.expect("0701002SLog.csv" in logs, "saved as station 2")
s.expect("0701003SLog.csv" not in logs, "not as station 3")
s.equal(s.lines("c", "vont", "VONT.cfg")[4], "003", "next station")
s.done()
