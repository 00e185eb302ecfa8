from decimal import Decimal, ROUND_HALF_EVEN, ROUND_HALF_UP

from scenario import Scenario

s = Scenario()
d = s.dumps()
s.equal(len(d), 6, "dumps")


def marks(n):
    """(depth, temperature, salinity) of each bottle mark of cast n, read from its marker file."""
    out = []
    rows = s.lines("q", "codes", "0701", "CTD", f"0701{n:03d}.MRK", crlf=True)
    for i, l in enumerate(rows):
        if l.startswith("mark number"):
            f = rows[i + 1].split()
            out.append((Decimal(f[3]), Decimal(f[4]), Decimal(f[6])))
    return out


def main(i):
    return d[i]["windows"]["frmSampForm"]


def col(i, c):
    return [main(i)["grid"]["text"][r][c] for r in range(1, 25)]


def half_even(x):
    return int(x.quantize(Decimal("1"), ROUND_HALF_EVEN))


def fmt(x, places, width):
    """The file's number format: the decimal value rounded half away from zero."""
    return str(x.quantize(Decimal(1).scaleb(-places), ROUND_HALF_UP)).rjust(width, "0")


s.equal([m["title"] for m in s.of("msg") if m["title"] not in ("Temperature Missing, OK?",)],
        ["Save Data?", "Chl Worksheet", "Save Data?", "Chl Worksheet"], "questions")
s.equal(main(0)["menus"]["mnuBtl12"]["checked"], True, "F12 checks 12Btl Sampling")
s.equal(d[0]["state"]["SaltSampleNo"], 0, "SaltSampleNo at start")

m2, m3 = marks(2), marks(3)
s.equal((len(m2), len(m3)), (12, 8), "bottles of stations 2 and 3")

# Station 2: salt 01 on row 1, 02 on row 12; chl on rows above 206 m; no nuts, no phyto.
s.equal(col(1, 7), ["01"] + [""] * 10 + ["02"] + [""] * 12, "station 2 salt cells")
s.equal(col(1, 9), [f"{r:02d}" if r <= 12 and m2[r - 1][0] < 206 else "" for r in range(1, 25)], "station 2 chl cells")
s.equal(col(1, 8) + col(1, 10), [""] * 48, "station 2 nuts and phyto empty")
s.equal(d[1]["state"]["SaltSampleNo"], 3, "SaltSampleNo after station 2")

# Station 3: 03 and 04, then the double-click on row 4 gives 06.
s.equal(col(3, 7), ["03"] + [""] * 6 + ["04"] + [""] * 16, "station 3 salt cells")
s.equal(d[3]["state"]["SaltSampleNo"], 5, "SaltSampleNo after station 3's import")
s.equal(col(4, 7), ["03", "", "", "06", "", "", "", "04"] + [""] * 16, "station 3 salt cells after the double-click")
s.equal(d[4]["state"]["SaltSampleNo"], 6, "SaltSampleNo after the double-click")


def salt_line(r, m):
    dep, t, sal = m[r - 1]
    return f"{r:02d}  {r:02d}" + (" " + str(half_even(dep))).rjust(5) + "  " + fmt(t, 3, 6) + "  " + fmt(sal, 4, 7)


s2 = s.lines("q", "codes", "0701", "salt", "salt002", crlf=True)
s.equal(s2, ["93.3 40.0", "2007 Jul 05 19:50", "002  2 31", salt_line(1, m2), salt_line(12, m2)], "salt002")
s3 = s.lines("q", "codes", "0701", "salt", "salt003", crlf=True)
s.equal(s3, ["93.3 35.0", "2007 Jul 06 05:20", "003  3 31", salt_line(1, m3), salt_line(4, m3), salt_line(8, m3)],
        "salt003")

# The sample logs and BTL.csv carry the running numbers.
for n, want in ((2, ["01"] + [""] * 10 + ["02"]), (3, ["03", "", "", "06", "", "", "", "04"])):
    slog = s.lines("q", "codes", "0701", "LOGS", f"0701{n:03d}SLog.csv", crlf=True)
    s.equal([l.split(",")[7] for l in slog[2:2 + len(want)]], want, f"station {n} sample log salt")
btl = s.lines("q", "codes", "0701", "CSV", "0701BTL.csv", crlf=True)
s.equal([l.split(",")[10] for l in btl[1:]], ["01"] + [""] * 10 + ["02", "03", "", "", "06", "", "", "", "04"],
        "BTL.csv salt")
s.done()
