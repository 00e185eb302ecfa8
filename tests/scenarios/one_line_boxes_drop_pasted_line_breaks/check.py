from scenario import Scenario, box

s = Scenario()
d = s.dumps()[0]
s.equal(box(d, "Text1(2)"), "R/V Pasted", "Vessel box keeps its first line")
s.equal(box(d, "Text1(9)"), "12", "Event # box without the line end")
s.equal(box(d, "Combo1(1)"), "45.0", "Sta box without the line end")
log = s.lines("q", "codes", "0701", "LOGS", "0701001SLog.csv", crlf=True)
s.equal(len(log), 27, "sample log lines")
head = log[0].split(",")
s.equal((head[1], head[3], head[10]), ("12", "R/V Pasted", "45.0"), "header fields")
s.equal(len(head), 25, "header fields")
s.equal(log[1].split(",")[0], "Nisk", "title row on line 2")
s.equal(box(s.dumps()[1], "Text1(4)", "frmEditCfg"), "II", "Leg box of the editor")
cfg = s.lines("c", "vont", "VONT.cfg", crlf=True)
s.equal(len(cfg), 23, "configuration lines")
s.equal(cfg[3:6], ["II", "002", "Q:\\CODES\\0701"], "values 4 to 6")
s.done()
