import os
from scenario import Scenario, box

s = Scenario()
d = s.dumps()[0]
s.equal(d["state"]["OrderOccStr"], "12B", "station text from the file's name")
s.equal(box(d, "Text1(0)"), "12B", "Proc# box")
logs = s.host("q", "codes", "0701", "LOGS")
s.expect(os.path.isfile(os.path.join(logs, "070112BSLog.csv")), "sample log in the LOGS folder")
s.expect(not os.path.exists(os.path.join(logs, "0701")), "no sub-folder under LOGS")
salt = s.host("q", "codes", "0701", "salt")
s.expect(os.path.isfile(os.path.join(salt, "salt12B")), "salt file in the salt folder")
s.expect(not os.path.isdir(os.path.join(salt, "salt")), "no sub-folder under salt")
s.done()
