from scenario import Scenario

s = Scenario()
s.equal(s.of("open"), [], "no file dialog")
d = s.last_dump()
c = d["windows"]["frmSampForm"]["controls"]
for box, want in (("Text1(4)", "06-Jul-2007"), ("Text1(5)", "02:20:10"), ("Text1(6)", "32.66670"),
                  ("Text1(7)", "-118.16670"), ("Text1(9)", "187.100500"), ("Combo1(0)", "90.0"),
                  ("Combo1(1)", "60.0"), ("Combo1(2)", "ROS")):
    s.equal(c[box]["text"], want, box)
t = d["windows"]["frmSampForm"]["grid"]["text"]
s.equal([t[r][2] for r in (1, 2, 3)], ["500.0", "10.0", ""], "depths")
s.equal([t[r][10] for r in (1, 2)], ["", "02"], "phyto at 10 m")
st = d["state"]
s.equal((st["CastRowCount"], st["LastBottle"], st["UseHdrInfo"]), (2, 2, 0), "rows and flags")
s.done()
