from scenario import Scenario

s = Scenario()
d = s.dumps()
s.equal(len(d), 3, "dumps")


def boxes(i):
    c = d[i]["windows"]["frmEditCfg"]["controls"]
    return [c[f"Text1({k})"]["text"] for k in range(1, 24)]


demo = ["Vastrin", "0701", "R/V Roger Revelle", "I", "001", "Q:\\CODES\\0701", "C:\\VONT", "Q:\\CODES\\0701\\events\\",
        "Q:\\CODES\\0701\\events\\", "SampleCols.txt", "CastType.txt", "O2Cases.txt", "SaltCases.txt", "NutRacks.txt",
        "Initials.txt", "1", "Vastrin", "24", "1", "2", "000", "Turner 10-AU-005", "StationList113.csv"]

s.equal([(m["title"], m["answer"]) for m in s.of("msg")],
        [("Reset for new cruise?", "Yes"), ("Restart Program?", "Yes")], "messages")
s.equal([o["title"] for o in s.of("open")],
        ["Cannot find Q:\\CODES\\0702\\LOGS\\0702001.log! Search then Open or Cancel will load .hdr info."],
        "the restart looks for the new cruise's cast log")

# The editor shows the file; the new-cruise set-up: no year folder in the Data Path, so it stays
# and the event paths are it + "Events\"; Leg 1, Next Sta 001, Last Chl Vial 0.
s.equal(d[0]["windows"]["frmEditCfg"]["caption"], "C:\\VONT\\VONT.cfg Current Settings", "editor caption")
s.equal(boxes(0), demo, "editor boxes from the file")
want = list(demo)
want[1], want[3], want[4], want[20] = "0702", "1", "001", "0"
want[7] = want[8] = "Q:\\CODES\\0701Events\\"
s.equal(boxes(1), want, "boxes after the new-cruise set-up")
s.equal((d[1]["state"]["CruiseYYMM"], d[1]["state"]["StudyEdited"]), ("0702", -1), "CruiseYYMM set at once")

# Update/Save wrote the boxes as they stood; the restart read them.
want[5], want[7], want[8] = "Q:\\CODES\\0702", "Q:\\CODES\\0702\\events\\", "Q:\\CODES\\0702\\events\\"
s.equal(s.lines("c", "vont", "VONT.cfg", crlf=True), want, "VONT.cfg after Update/Save")
st = d[2]["state"]
s.equal((st["CruiseYYMM"], st["StudyCode"], st["DataPath"], st["LogsPath"], st["EventPath"], st["OrderOccStr"]),
        ("0702", "0702", "Q:\\CODES\\0702\\", "Q:\\CODES\\0702\\LOGS\\", "Q:\\CODES\\0702\\events\\", "001"),
        "state after the restart")
s.expect("frmEditCfg" not in d[2]["windows"], "editor unloaded after the restart")
m = d[2]["windows"]["frmSampForm"]
c = m["controls"]
s.equal(m["caption"], "Vastrin 0702: Sta 93.3  40.0 Sample Log", "caption of the new cruise")
s.equal((c["Text1(0)"]["text"], c["Text1(1)"]["text"], c["Text1(3)"]["text"], c["Combo1(0)"]["text"],
         c["Combo1(1)"]["text"]), ("001", "Vastrin 0702", "1", "93.3", "40.0"), "header boxes")

# The first station comes from the new cruise's CTD files (12 marks).
mrk = s.lines("q", "codes", "0702", "CTD", "0702001.MRK", crlf=True)
depths = [f"{float(mrk[i + 1].split()[3]):.1f}" for i, l in enumerate(mrk) if l.startswith("mark number")]
g = m["grid"]["text"]
s.equal(len(depths), 12, "marks of cast 0702001")
s.equal([g[r][2] for r in range(1, 13)], depths, "depths of the new cruise's first station")
s.expect(all(g[r][c2] == "" for r in range(13, 25) for c2 in range(1, 18)), "rows 13-24 empty")
clog = s.lines("q", "codes", "0702", "LOGS", "0702001.Log", crlf=True)
s.equal(clog[0].split(",")[:4], ["0702", "", "93.3", "40.0"], "cast log of the new cruise")
s.equal(len(clog), 2 + 12, "cast log lines")
s.done()
