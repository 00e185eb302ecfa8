from scenario import Scenario

s = Scenario()
d = s.last_dump()
g = d["windows"]["frmSampForm"]["grid"]
t = g["text"]
s.equal(d["windows"]["frmSampForm"]["controls"]["Combo1(2)"]["text"], "PRODO", "cast type")
s.equal([t[r][11] for r in range(1, 9)], ["", "", "1ABC", "", "", "2ABC", "", ""], "Prodo sets")
s.equal(g["color"][3][11], 8454016, "light green Prodo cell")
s.equal([t[r][17] for r in (3, 6, 7)], ["Prodo;", "Prodo;", ""], "comments")
s.equal([t[r][7] for r in range(1, 9)], ["%02d" % r for r in range(1, 9)], "24-bottle salts")
s.equal([t[r][10] for r in range(1, 9)], ["", "", "", "", "", "06", "", ""], "phyto at 10 m")
s.equal(d["state"]["SaltSampleNo"], 0, "no running salt number")
s.expect(d["windows"]["frmSampForm"]["menus"]["mnuBtl12"]["checked"], "12Btl Sampling checked after start")
s.equal(len(s.of("open")), 1, "one dialog")
s.equal([t[r][0] for r in (8, 9)], ["08", ""], "eight bottles")
s.done()
