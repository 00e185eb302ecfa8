from scenario import Scenario, box

s = Scenario()
d0, d1 = s.dumps()
s.equal(box(d1, "Text1(0)"), "002", "the created station")
s.equal(d1["state"]["LogSaved"], -1, "saved")
s.equal([m["title"] for m in s.of("msg")], ["Save Data?", "Chl Worksheet"], "questions")


def lines(*parts):
    return s.read_bytes(*parts).decode("cp1252").split("\r\n")[:-1]


log = lines("q", "codes", "0701", "LOGS", "0701002SLog.csv")
s.equal(len(log), 27, "sample log lines")
for r in range(1, 26):
    f = log[r + 1].split(",")
    s.equal(f[18:], [""] * 13 if r < 25 else ["", "Init."] + [""] * 11, "partner fields of row %d" % r)
csv = [l.split(",") for l in lines("q", "codes", "0701", "CSV", "0701002.csv")[1:]]
s.equal(len(csv), 10, "station csv bottles")
s.equal([c[13].strip() for c in csv], ["0.000"] * 10, "no CTD temperature of station 1")
s.equal([c[18].strip() for c in csv], ["00.0000"] * 10, "no CTD salinity of station 1")
salt = lines("q", "codes", "0701", "salt", "salt002")[3:]
s.equal([l.split()[3:] for l in salt], [["0.000", "00.0000"]] * 10, "salt file CTD values")
s.done()
