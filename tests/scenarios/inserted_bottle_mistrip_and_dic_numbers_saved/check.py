from decimal import Decimal, ROUND_HALF_EVEN, ROUND_HALF_UP

from scenario import Scenario

s = Scenario()
d = s.dumps()
s.equal(len(d), 6, "dumps")


def fmt(x, places, width):
    return str(x.quantize(Decimal(1).scaleb(-places), ROUND_HALF_UP)).rjust(width, "0")


mrk = s.lines("q", "codes", "0701", "CTD", "0701006.MRK", crlf=True)
MARKS = [(Decimal(mrk[i + 1].split()[3]), Decimal(mrk[i + 1].split()[4]), Decimal(mrk[i + 1].split()[6]))
         for i, l in enumerate(mrk) if l.startswith("mark number")]
s.equal(len(MARKS), 16, "marks of cast 6")
# After the insert at row 5: rows 1-4 are marks 1-4, row 5 is the new bottle, rows 6-17 marks 5-16.
BOTTLE = {r: (r if r < 5 else r - 1) for r in range(1, 18) if r != 5}


def grid(i):
    return d[i]["windows"]["frmSampForm"]["grid"]


s.equal([m["title"] for m in s.of("msg") if m["title"] != "Temperature Missing, OK?"],
        ["Load Sample Log 006?", "Insert sample bottle?  Y/N?", "Yes to clear the cell; No to add", "Save Data?",
         "Chl Worksheet"], "questions")
# No temperature question for rows 1 and 2 (keyed), 3 (MISTRIP) or 5 (no depth).
s.equal([m["text"].split(" Temperature")[0] for m in s.of("msg") if m["title"] == "Temperature Missing, OK?"],
        ["# 3"] + [f"# {r - 1}" for r in range(6, 18)], "missing temperatures asked")

g0, g1 = grid(0)["text"], grid(1)["text"]
for r in range(6, 18):
    s.equal(g1[r][2:5], g0[r - 1][2:5], f"row {r} carries the bottle that was on row {r - 1}")
    s.equal(g1[r][0], f"{r:02d}", f"row {r} Niskin renumbered")
s.equal((g1[5][0], g1[5][1], g1[5][2]), ("05", "05", ""), "inserted line")
g2 = grid(2)
s.equal(g2["text"][3][5:17], [""] * 12, "MISTRIP row: samples cleared")
s.equal(g2["text"][3][17], "DIC;MISTRIP", "MISTRIP appended to the DIC mark")
s.equal(set(g2["color"][3]), {0x8080FF}, "MISTRIP row light red")
g4 = grid(4)["text"]
s.equal((g4[9][12], g4[9][17]), ("2/3", ";2xDIC"), "DIC double-click then No")
s.equal(d[4]["state"]["Holdcfg"][19], "3", "running DIC number")
s.equal(s.lines("c", "vont", "VONT.cfg", crlf=True)[18], "3", "running DIC number saved")

# Station database file.
sta = s.lines("q", "codes", "0701", "CSV", "0701006.csv", crlf=True)
s.equal(len(sta), 18, "station csv: 17 bottles")
T = {1: "6.0", 2: "6.5"}
for r in range(1, 18):
    f = sta[r].split(",")
    if r == 5:
        s.equal((f[9], f[13], f[18], f[76]), ("       ", "  0.000 ", " 00.0000 ", g4[5][5].rjust(5) + " "),
                "inserted bottle: no CTD values")
        continue
    dep, t, sal = MARKS[BOTTLE[r] - 1]
    tt = fmt(t, 3, 1)
    s.equal((f[13], f[18]), (" " + (" " + tt if t < 10 else tt) + " ", " " + fmt(sal, 4, 7) + " "),
            f"row {r}: CTD temperature and salinity of bottle {BOTTLE[r]}")
    s.equal(f[75], "    3 " if r in T else "    6 ", f"row {r} RecInd")
s.equal(sta[3].split(",")[11], " DM   ", "MISTRIP row note letters")
s.equal(sta[3].split(",")[76:78], ["      ", "      "], "MISTRIP row: no flask, no temperature")
s.equal(sta[9].split(",")[78], "2/3       ", "DIC bottle numbers")
s.equal(sta[9].split(",")[86], "2xDIC".ljust(25), "DIC comment cleaned")

# Salt file: no line for the MISTRIP row or the inserted bottle (no salt numbers).
salt = s.lines("q", "codes", "0701", "salt", "salt006", crlf=True)
rows = [r for r in range(1, 18) if r not in (3, 5)]
s.equal(salt[2], f"006  {len(rows)} 31", "salt count")
want = []
for r in rows:
    dep, t, sal = MARKS[BOTTLE[r] - 1]
    want.append(f"{r:02d}  {r:02d}" + (" " + str(int(dep.quantize(Decimal(1), ROUND_HALF_EVEN)))).rjust(5) +
                "  " + fmt(t, 3, 6) + "  " + fmt(sal, 4, 7))
s.equal(salt[3:], want, "salt lines")
box = s.lines("o", "00602.box", crlf=True)
s.equal(box[6:], ["01" + g4[1][5].rjust(5) + "   6.0", "02" + g4[2][5].rjust(5) + "   6.5"], "O2 box samples")
s.done()
