from scenario import Scenario

s = Scenario()
Q = ("q", "codes", "0701")
exists = [m["text"] for m in s.of("msg") if m["title"] == "File(s) Exist!"]
s.equal(exists, ["Q:\\CODES\\0701\\salt\\salt001 exists! Do you want to overwrite? Y/N/Cancel (No will append)",
                 "O:\\00102.box exists! Do you want to overwrite? Y/N/Cancel (No will append)",
                 "Q:\\CODES\\0701\\csv\\0701001.csv exists! Do you want to overwrite? Y/N/Cancel (No will append)",
                 "Q:\\CODES\\0701\\csv\\0701001.csv exists! Do you want to overwrite? Y/N/Cancel (No will append)",
                 "Q:\\CODES\\0701\\Chl\\CHL001 exists! Do you want to overwrite? Y/N/Cancel (No will append)"],
        "one existence question for each write after the first")

# Salt: No appends a second header and a second set of sample lines.
salt = s.lines(*Q, "salt", "salt001", crlf=True)
s.equal(len(salt), 18, "salt001: two copies of 3 header + 6 sample lines")
s.equal(salt[:9], salt[9:], "salt001: the appended copy equals the first")
s.equal(salt[2], "001  6 A", "salt001 line 3: station, count, case")

# O2 box: no draw temperature typed since the start, empty initials, No at the first missing
# temperature (row 1, named as # 0): only the six header lines, twice.
temps = [m for m in s.of("msg") if m["title"] == "Temperature Missing, OK?"]
s.equal(len(temps), 2, "one missing-temperature question per O2 box write (No stops at the first)")
s.expect(all(m["text"].startswith("# 0 Temperature missing") for m in temps), "the question names row 1 as # 0")
box = s.lines("o", "00102.box", crlf=True)
s.equal(box, ["00101", box[1], "", "", "071615", "XXX"] * 2, "00102.box: header only, lines 3-4 empty, XXX, twice")

# Station csv: created with a header, No appends without one, Cancel writes neither file.
csv = s.lines(*Q, "csv", "0701001.csv", crlf=True)
s.equal(len(csv), 13, "0701001.csv: one header and two sets of 6 rows")
s.equal(sum(1 for l in csv if l.startswith("Cruise")), 1, "0701001.csv: a single header line")
casts = s.lines(*Q, "csv", "0701casts.csv", crlf=True)
s.equal(len(casts), 3, "0701casts.csv: header and one entry per write before the Cancel")

# Station-cast summary: the title line only when created; each write adds two records.
st = s.lines(*Q, "stacst", "stacst", crlf=True)
s.equal(len(st), 5, "stacst: title + 2 + 2 records")
s.expect(st[0].startswith("Vastrin 0701") and st[1:3] == st[3:5], "stacst: one title, the same two records twice")

# Chl base file: No appends a complete second copy; the worksheet vials continue.
chl = s.lines(*Q, "Chl", "CHL001", crlf=True)
s.equal(len(chl), 22, "CHL001: two copies of 5 header + 6 sample lines")
s.equal(chl[:11], chl[11:], "CHL001: the appended copy equals the first")
s.equal(chl[2:5], ["0.00 0.00 0.00 0.00", "0.00 0.00 0.00 0.00", "001  6 0.017 2.075"], "CHL001: chl.cfg defaults")
s.expect(all(l.split()[3:5] == ["138", "8"] for l in chl[5:11]), "CHL001: default volume 138 and constant 8")
ws = s.of("worksheet")
s.equal([[e["cells"]["C%d" % r] for r in range(9, 15)] for e in ws],
        [[" 1", " 2", " 3", " 4", " 5", " 6"], [" 7", " 8", " 9", " 10", " 11", " 12"]],
        "the appended write's vials continue")
s.equal(s.last_dump()["state"]["Holdcfg"][21].strip(), "12", "the last vial is kept")
s.done()
