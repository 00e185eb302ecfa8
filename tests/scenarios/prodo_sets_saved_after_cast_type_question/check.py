from scenario import Scenario

s = Scenario()
d = s.dumps()
s.equal(len(d), 2, "dumps")


# The productivity file: two head lines, then groups of three lines whose third line starts
# with the bottle row of the set.
prd = s.lines("q", "codes", "0701", "Prodo", "PRD003", crlf=True)
SETS = {}
for k, i in enumerate(range(2, len(prd) - 2, 3)):
    SETS[int(prd[i + 2][:3])] = f"{k + 1}ABC"
s.equal(SETS, {8: "1ABC", 7: "2ABC", 6: "3ABC", 5: "4ABC", 4: "5ABC", 2: "6ABC"}, "sets read by hand")
T = ["9.8", "11.0", "11.9", "13.2", "15.0", "16.2", "16.3", "16.4"]

s.equal([(m["title"], m["answer"]) for m in s.of("msg")],
        [("Load Sample Log 003?", "Yes"), ("Save Data?", "Yes"), ("Cast Type is not set as Prodo!", "Yes"),
         ("Chl Worksheet", "OK")], "messages: the Prodo question once, at the first bottle with a set")
prodo_q = [m for m in s.of("msg") if m["title"] == "Cast Type is not set as Prodo!"]
if prodo_q:
    s.equal((prodo_q[0]["text"], prodo_q[0]["buttons"], prodo_q[0]["icon"]),
            ("Cast type is not set as Prodo! Should I change it? Y/N", "YesNo", "critical"), "Prodo question")

# The grid after the import: Prodo sets light green with "Prodo;" comments, type PRODO.
m0 = d[0]["windows"]["frmSampForm"]
g, c = m0["grid"]["text"], m0["grid"]["color"]
s.equal(m0["controls"]["Combo1(2)"]["text"], "PRODO", "cast type after the import")
for r in range(1, 9):
    s.equal(g[r][11], SETS.get(r, ""), f"row {r} Prodo cell")
    s.equal(g[r][17], "Prodo;" if r in SETS else "", f"row {r} comment")
    if r in SETS:
        s.equal(c[r][11], 0x80FF80, f"row {r} Prodo cell colour")
m1 = d[1]["windows"]["frmSampForm"]
s.equal(m1["controls"]["Combo1(2)"]["text"], "PRODO", "cast type after the Yes")

# Station database file: 8 rows, note letter P on the set rows, the comment kept.
sta = s.lines("q", "codes", "0701", "CSV", "0701003.csv", crlf=True)
s.equal(len(sta), 9, "station csv lines")
for r in range(1, 9):
    f = sta[r].split(",")
    s.equal(len(f), 89, f"station csv row {r} fields")
    s.equal(f[7:9], [f" {r:03d} "] * 2, f"station csv row {r} Nis/Samp")
    s.equal(f[11], " P    " if r in SETS else "      ", f"station csv row {r} DPTHNT")
    s.equal(f[75], "    3 ", f"station csv row {r} RecInd")
    s.equal(f[77], " " + T[r - 1].rjust(4) + " ", f"station csv row {r} O2DrwT")
    s.equal(f[86], ("Prodo;" if r in SETS else "").ljust(25), f"station csv row {r} comment")

# Cast table: the row-1 entry with the type as it was (CTD) and blank productivity columns,
# then the second entry after the Yes, type PRODO, values 8 to 13 of the productivity file.
casts = s.lines("q", "codes", "0701", "CSV", "0701casts.csv", crlf=True)
s.equal(len(casts), 3, "casts.csv: header and two entries")
if len(casts) == 3:
    a, b = casts[1].split(","), casts[2].split(",")
    s.equal((len(a), len(b)), (63, 63), "cast entry fields")
    s.equal(a[:8], [" 0701 ", " RR ", " 93.3 ", "  35.0", "  I ", "  003  ", "       ", "    CTD"], "first entry key")
    s.equal(b[:8], a[:7] + ["  PRODO"], "second entry key")
    s.equal(a[54:63], ["      ", "      ", "      ", "      ", "       ", "      ", " " * 8, " " * 7, ""],
            "first entry productivity columns blank")
    l2 = prd[1]

    def val(p, q, w):
        return (l2[p - 1:q] + " ").rjust(w)
    want = [val(3, 6, 6), val(8, 11, 6), val(13, 16, 6), val(18, 21, 6), val(23, 27, 7), val(29, 32, 6)]
    s.equal(want, [" 1202 ", " 0452 ", " 0520 ", " 1935 ", " 1.256 ", " 0015 "], "productivity values by hand")
    s.equal(b[54:60], want, "second entry productivity values")
    s.equal(a[8:54], b[8:54], "both entries share the times and blanks")
    s.equal(a[21], "    8 ", "bottle count")

# The sample log keeps the sets and comments; BTL.csv carries them too.
slog = s.lines("q", "codes", "0701", "LOGS", "0701003SLog.csv", crlf=True)
for r in range(1, 9):
    f = slog[r + 1].split(",")
    s.equal((f[11], f[17]), (SETS.get(r, ""), "Prodo;" if r in SETS else ""), f"sample log row {r}")
btl = s.lines("q", "codes", "0701", "CSV", "0701BTL.csv", crlf=True)
s.equal(len(btl), 9, "BTL.csv lines")
for r in range(1, 9):
    f = btl[r].split(",")
    s.equal((f[0], f[14], f[16]), ("003", SETS.get(r, ""), "Prodo;" if r in SETS else ""), f"BTL row {r}")
box = s.lines("o", "00302.box", crlf=True)
s.equal(box[6:], [f"{r:02d}" + g[r][5].rjust(5) + T[r - 1].rjust(6) for r in range(1, 9)], "O2 box samples")
s.done()
