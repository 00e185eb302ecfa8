from scenario import Scenario

s = Scenario()
d = s.dumps()
s.equal(len(d), 5, "dumps")


def main(i):
    return d[i]["windows"]["frmSampForm"]


# Type 2, 12 bottles, no extra 10 m: positions 9 to 20 of the type-2 table.
TYPE2 = ["515", "440", "380", "320", "270", "230", "200", "170", "140", "125", "112", "100", "87", "75", "62",
         "50", "40", "25", "10", "2"]
DEPTHS = TYPE2[8:20]
T = {1: "6.1", 2: "7.2"}

s.equal([m["title"] for m in s.of("msg") if m["title"] != "Temperature Missing, OK?"],
        ["Load Sample Log 007?", "VONT", "Save Data?", "VONT", "Chl Worksheet"], "messages")
s.equal([m["text"] for m in s.of("msg") if m["title"] == "VONT"],
        ["Unable to find file Q:\\CODES\\0701\\CTD\\0701007.MRK. Use Create Log menu option to manually create a sample log.",
         "No mrk found..."], "missing-file messages")
s.equal([m["text"].split(" Temperature")[0] for m in s.of("msg") if m["title"] == "Temperature Missing, OK?"],
        [f"# {r - 1}" for r in range(3, 13)], "missing temperatures asked for rows 3 to 12")
s.equal(d[0]["state"]["ManualLog"], -1, "ManualLog after the failed import")
s.equal(d[1]["windows"]["frmCreateLog"]["visible"], True, "Create Log window shown")
cl = d[1]["windows"]["frmCreateLog"]["controls"]
s.equal((cl["Text2(3)"]["text"], cl["Text2(2)"]["text"], cl["Text2(1)"]["text"], cl["Text2(0)"]["text"],
         cl["Check1(1)"]["value"], cl["Check1(0)"]["value"], cl["Option1(0)"]["value"]),
        ("007", "515", "1", "20", True, False, True), "Create Log boxes at load")

g = main(2)["grid"]["text"]
s.equal(d[2]["windows"]["frmCreateLog"]["visible"], False, "Create Log window hidden")
for r in range(1, 13):
    s.equal(g[r][:3] + g[r][7:10], [str(r), str(r), DEPTHS[r - 1], str(r), str(r), str(r)], f"manual row {r}")
s.expect(all(c == "" for r in range(13, 26) for c in g[r]), "rows 13 to 25 empty")
c2 = main(2)["controls"]
s.equal((c2["Text1(0)"]["text"], c2["Text1(4)"]["text"], c2["Text1(5)"]["text"], c2["Text1(6)"]["text"],
         c2["Text1(7)"]["text"], c2["Text1(9)"]["text"]),
        ("007", "07-Jul-2007", "09:00:00", "", "", "188.090000"), "header boxes from the clock (7 July is day 188)")
s.equal((d[2]["state"]["LastBottle"], d[2]["state"]["CastRowCount"]), (12, 0), "LastBottle and CastRowCount")

# Files of the full save.
slog = s.lines("q", "codes", "0701", "LOGS", "0701007SLog.csv", crlf=True)
s.equal(slog[0].split(",")[:12], ["007", "188.090000", "Vastrin 0701", "R/V Roger Revelle", "I", "07-Jul-2007",
                                  "09:00:00", main(3)["controls"]["Text1(6)"]["text"],
                                  main(3)["controls"]["Text1(7)"]["text"], "90.0", "60.0", "ROS"], "sample log header")
for r in range(1, 13):
    f = slog[r + 1].split(",")
    s.equal((f[0], f[1], f[2], f[6], f[7]), (str(r), str(r), DEPTHS[r - 1], T.get(r, ""), str(r)), f"sample log row {r}")
btl = s.lines("q", "codes", "0701", "CSV", "0701BTL.csv", crlf=True)
s.equal(len(btl), 13, "BTL.csv: 12 bottles")
salt = s.lines("q", "codes", "0701", "salt", "salt007", crlf=True)
s.equal(salt[:3], ["90.0 60.0", "2007 Jul 07 09:40", "007  12 31"], "salt header")
s.equal(salt[3:], [f"{r:02d}  {r:02d}" + (" " + DEPTHS[r - 1]).rjust(5) + "   0.000  00.0000" for r in range(1, 13)],
        "salt lines (no CTD values: the empty marks give 0)")
box = s.lines("o", "00702.box", crlf=True)
s.equal(box, ["00701", "1", "09:30", "09:30", "070707", "XXX", " 1        6.1", " 2        7.2"], "O2 box")
sta = s.lines("q", "codes", "0701", "CSV", "0701007.csv", crlf=True)
s.equal(len(sta), 13, "station csv lines")
STD = {"125", "100", "75", "50", "10"}
for r in range(1, 13):
    f = sta[r].split(",")
    s.equal((f[4], f[9], f[10], f[13], f[18], f[75], f[77]),
            (" 188.090000 ", DEPTHS[r - 1].rjust(6) + " ", "  OSL " if DEPTHS[r - 1] in STD else "      ",
             "  0.000 ", " 00.0000 ", "    3 " if r in T else "    6 ", " " + T.get(r, "").rjust(4) + " "),
            f"station csv row {r}")
casts = s.lines("q", "codes", "0701", "CSV", "0701casts.csv", crlf=True)
e = casts[1].split(",")
s.equal(len(casts), 2, "one cast entry")
s.equal(e[:8], [" 0701 ", " RR ", " 90.0 ", "  60.0", "  I ", "  007  ", " 188.090000 ", "    ROS"], "cast entry key")
s.equal(e[9:22], ["  "] * 12 + ["      "], "no CTD files: empty times, positions and bottle count")
st = s.lines("q", "codes", "0701", "stacst", "stacst", crlf=True)
s.equal(len(st), 3, "stacst title and two records")
s.expect(st[1].startswith("   00   07   01") and st[2].startswith("   00   07   02"), f"stacst records: {st[1:]!r}")
s.expect("00 BOTTLE ROSETTE" in st[2], "rosette record without marks")
chl = s.lines("q", "codes", "0701", "Chl", "CHL007", crlf=True)
s.equal(len(chl), 5 + 12, "chl file: 12 chl samples (all above 210 m)")
s.equal(main(4)["grid"]["text"][25][17], "Sample Logs Saved+Salt File+.Box+Chl File+Form", "saved marks")
s.done()
