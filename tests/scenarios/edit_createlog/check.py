from scenario import Scenario

s = Scenario()
d = s.dumps()
w = d[0]["windows"]
t = w["frmSampForm"]["grid"]["text"]
s.equal([r[2] for r in t[1:21]], "515 440 380 320 270 230 200 170 140 120 100 85 70 60 50 40 30 20 10 2".split(), "20 bottles, type 1")
s.equal([r[9] != "" for r in t[1:21]], [False] * 6 + [True] * 14, "Chl from 200 m up")
s.equal(w["frmCreateLog"]["caption"], "Create Sample Log", "caption")
s.equal(w["frmCreateLog"]["controls"]["Text2(3)"]["text"], "000", "Order_Occ")
s.expect(w["frmCreateLog"]["controls"]["Text1"]["text"].startswith("Enter the number of bottles and type (1,2,or 3) for depths in the boxen below"), "explanation")
m = w["frmSampForm"]["controls"]
s.equal((m["Text1(4)"]["text"], m["Text1(5)"]["text"], m["Text1(9)"]["text"]), ("05-Jul-2007", "15:20:10", "186.152010"), "header boxes")
s.equal(d[0]["state"]["ManualLog"], -1, "ManualLog")
t = d[1]["windows"]["frmSampForm"]["grid"]["text"]
s.equal(d[1]["windows"]["frmCreateLog"]["controls"]["Text2(0)"]["text"], "12", "Extra 10m adds one bottle to the 11 typed")
s.equal([r[2] for r in t[1:14]], "150 140 130 120 110 100 80 60 40 20 10 2".split() + [""], "12 bottles, type 3, Extra 10m")
s.done()
