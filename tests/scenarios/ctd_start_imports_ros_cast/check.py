from scenario import Scenario

s = Scenario()
opens = s.of("open")
s.equal(len(opens), 1, "one file dialog")
s.equal(opens[0]["title"],
        "Cannot find Q:\\CODES\\0701\\LOGS\\0701001.log! Search then Open or Cancel will load .hdr info.",
        "dialog title")
s.equal(opens[0]["pattern"], "log files (*.log)|*.log", "dialog pattern")
s.equal(opens[0]["folder"], "Q:\\CODES\\0701\\LOGS\\", "dialog folder")
d = s.last_dump()
w = d["windows"]["frmSampForm"]
g = w["grid"]["text"]
c = w["controls"]
st = d["state"]
s.equal([g[r][0] for r in (1, 2, 24)], ["01", "02", "24"], "Niskin cells")
s.equal([g[r][2] for r in (1, 5, 24)], ["500.0", "200.0", "2.0"], "depth cells")
s.equal([g[r][7] for r in (1, 24)], ["01", "24"], "salt cells")
s.equal([r for r in range(1, 25) if g[r][9]], list(range(5, 25)), "chl rows (depth below 206)")
s.equal([r for r in range(1, 25) if g[r][10]], [19], "the one phyto bottle (12 m)")
s.equal((g[1][3], g[1][4]), ("5.92", "34.265"), "MrkT and MrkS of bottle 1")
s.equal(g[25][1], "Init.", "initials row")
for box, want in (("Text1(4)", "05-Jul-2007"), ("Text1(5)", "07:20:10"), ("Text1(6)", "32.83538"),
                  ("Text1(7)", "-117.34093"), ("Text1(9)", ""), ("Combo1(0)", "93.3"), ("Combo1(1)", "26.7"),
                  ("Combo1(2)", "ROS")):
    s.equal(c[box]["text"], want, box)
s.expect(c["Command1(2)"]["enabled"], "Save enabled")
s.equal(w["caption"], "Vastrin 0701: Sta 93.3  26.7 Sample Log", "caption")
p = d["windows"]["frmPARN"]
s.equal(p["grid"]["text"][3][0], "03", "partner Niskin")
s.equal(p["controls"]["Combo1(2)"]["text"], "ROS", "partner cast type")
s.equal(p["controls"]["Text1(4)"]["text"], "05-Jul-2007", "partner date")
for k, want in (("CastLogRead", -1), ("ManualLog", 0), ("UseHdrInfo", 0), ("CastRowCount", 24),
                ("LastBottle", 24), ("CastTimeUtc", "05-Jul-2007 15:05:10"),
                ("CastTimeLocal", "Jul 05 2007 07:05:12"), ("EventPath", "Q:\\CODES\\0701\\events\\")):
    s.equal(st[k], want, k)
s.equal(st["CastTable"][1], ["", "05-Jul-2007 07:05:12", "05-Jul-2007 15:05:10", "32 50.12 N", "117 20.46 W"],
        "CastTable row 1")
s.equal(st["EventFields"][1:5], ["0701", "", "93.3", "26.7"], "event record")
s.equal(st["CtdLogTable"][0][8], "93.3 26.7", "cast header station")
s.done()
