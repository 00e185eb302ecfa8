import os
from scenario import Scenario, box

s = Scenario()
d = s.dumps()[0]
s.equal((d["state"]["OrderOcc"], d["state"]["OrderOccStr"]), (2, "002"), "station 2")
s.equal(box(d, "Text1(0)"), "002", "Proc# box")
s.expect("40.0" in d["windows"]["frmSampForm"]["caption"], "cast 002 (93.3 40.0) on screen")
logs = os.listdir(s.host("q", "codes", "0701", "LOGS"))
s.expect("0701002SLog.csv" in logs and "0701003SLog.csv" not in logs, "saved as station 2")
s.equal(s.lines("c", "vont", "VONT.cfg")[4], "003", "next station")
s.done()
