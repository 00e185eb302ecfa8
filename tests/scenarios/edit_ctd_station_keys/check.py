from scenario import Scenario

s = Scenario()
d = s.dumps()
s.equal(len(d), 6, "dumps")
g = [x["windows"]["frmSampForm"]["grid"] for x in d]
t0 = g[0]["text"]
n = max(r for r in range(1, 25) if t0[r][2])
s.expect(n >= 5, f"the station has its bottles from the CTD files ({n})")
s.equal(d[0]["windows"]["frmSampForm"]["controls"]["Combo1(2)"]["text"], "SCCOOS", "cast type")
s.equal(t0[25][1], "Init.", "initials row label")
s.equal(g[1]["text"][25][1], "", "a double-click clears Init.")
flask1, flask3 = t0[1][5], t0[3][5]
t = g[1]["text"]
s.equal((t[1][6], t[2][6], t[3][6]), ("12.3", "4.5", "305"), "temperatures keyed; No keeps the raw 305")
s.equal((g[1]["row"], g[1]["col"]), (3, 6), "No leaves the cursor on row 3")
s.equal(t[3][17], "a;b", "comma stored as ;")
s.equal(d[1]["state"]["O2DrawStartTime"], "09:00", "draw start time")
ins = s.read_bytes("c", "vont", "0701004SLogI.csv").decode("cp1252").split("\r\n")
s.expect(ins[0].startswith("004,"), f"insurance copy restarted from row 1's cell: {ins[0]!r}")
s.expect(ins[2].startswith(t0[1][0] + "," + t0[1][1] + "," + t0[1][2] + ",") and ",12.3," in ins[2],
         f"row 1 appended on Enter: {ins[2]!r}")
s.expect(",4.5," in ins[3], f"row 2 appended on Enter: {ins[3]!r}")
t = g[2]["text"]
s.equal((t[1][5], t[3][5]), (flask3, flask1), "flasks of rows 1 and 3 swapped")
s.equal([t[r][8] for r in range(1, n + 1)], ["041"] + [str(40 + r) for r in range(2, n + 1)], "Nuts renumbered from 41")
s.equal((g[2]["row"], g[2]["col"]), (25, 6), "renumbering ends on the initials row")
p = [x["windows"]["frmPARN"]["grid"]["text"] for x in d]
s.equal((g[3]["text"][1][11], g[3]["text"][1][17], p[3][1][11]), ("XXX", "PRODO", "X"), "a new set marks the partner log")
t = g[4]["text"]
s.equal((t[1][11], t[1][17], p[4][1][11]), ("", "", ""), "picked up: cell, comment and partner mark emptied")
s.equal((t[3][11], t[3][17], g[4]["color"][3][11], p[4][3][11]), ("XXX", "a;b;Prodo", 0x80FF80, "X"), "put down on row 3")
t = g[5]["text"]
s.equal([p[5][r][1] for r in range(1, n + 1)], [p[0][1][1]] + [p[0][r][1] for r in range(3, n + 1)] + [""],
        "partner depths move up")
s.equal([t[r][2] for r in range(1, n)], [t0[1][2]] + [t0[r][2] for r in range(3, n + 1)], "depths move up")
s.equal(t[n][1:], [""] * 17, "the last row is emptied")
ten = next(r for r in range(1, n) if 8 < float(t[r][2]) < 12)
s.equal(t[ten][8], str(40 + ten), "SCCOOS: the 10 m bottle's Nuts cell is left as it stands")
s.equal([t[r][8] for r in range(ten + 1, 25)], [""] * (24 - ten), "no Nuts shallower than the 10 m bottle")
s.equal(d[5]["state"]["CastRowCount"], n, "CastRowCount is N")
s.done()
