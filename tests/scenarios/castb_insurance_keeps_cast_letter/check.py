import os
from scenario import Scenario, box

s = Scenario()
d = s.dumps()[0]
s.equal(box(d, "Text1(0)"), "012B", "Proc# box")
s.equal(d["state"]["OrderOccStr"], "012B", "station text keeps its cast letter")
prog = [f.lower() for f in os.listdir(s.host("c", "vont"))]
s.expect("0701012bslogi.csv" in prog and "0701012slogi.csv" not in prog, "insurance copy of cast B")
logs = os.listdir(s.host("q", "codes", "0701", "LOGS"))
s.expect("0701012BSLog.csv" in logs, "cast B's log saved under its own name")
s.expect("0701012SLog.csv" not in logs, "not as the main cast's log")
s.done()
