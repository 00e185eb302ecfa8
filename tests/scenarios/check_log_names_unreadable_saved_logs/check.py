from scenario import Scenario, window

s = Scenario()
d = s.dumps()
s.equal(len(d), 2, "dumps")
want = ["Saved log Q:\\CODES\\0701\\LOGS\\0701012SLog.csv holds binary data",
        "Saved log Q:\\CODES\\0701\\LOGS\\0701013SLog.csv is cut short (3 of 27 lines)"]
for i, x in enumerate(d):
    w = window(x, "frmCheckLog")
    s.equal((w["caption"], w["controls"]["List1"]["items"]), ("Check Log: 2 findings", want), f"dump {i}")
s.equal(d[-1]["state"]["LogSaved"] if d else None, -1, "the save went through")
s.done()
