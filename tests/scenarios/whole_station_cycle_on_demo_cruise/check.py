import scenario
from scenario import Scenario, window

s = Scenario()
d = s.dumps()
s.equal(len(d), 7, "dumps")

T1 = ["5.9", "8.0", "10.2", "11.2", "12.3", "13.3", "13.9", "14.4", "14.6", "14.8", "15.0", "15.2",
      "15.4", "15.7", "15.9", "16.0", "16.1", "16.2", "16.3", "16.3", "16.4", "16.4", "16.5", "16.5"]
T2 = ["5.6", "8.0", "10.2", "12.3", "13.3", "14.4", "14.9", "15.4", "15.9", "16.1", "16.3", "16.5"]
FLASKS = [l.strip() for l in s.read_bytes("c", "vont", "O2Case01.txt").decode("cp1252").splitlines() if l.strip()]


def main(i):
    return window(d[i])


def grid(i):
    return scenario.grid(d[i])["text"]


def box(i, name):
    return scenario.box(d[i], name)


# Every question and message of the whole walk, in order: nothing else may appear. Without a
# spreadsheet application the chl worksheet of each full save reports where its values went.
s.equal([(m["title"], m["answer"]) for m in s.of("msg")],
        [("Save Data?", "Yes"), ("Chl Worksheet", "OK"), ("Save Current Log?", "Yes"), ("Save Data?", "Yes"),
         ("Chl Worksheet", "OK"), ("Load Sample Log 3?", "Yes"), ("Load new Station?", "Yes")], "messages")
s.equal([o["title"] for o in s.of("open")],
        ["Cannot find Q:\\CODES\\0701\\LOGS\\0701002.log! Search then Open or Cancel will load .hdr info.",
         "Cannot find Q:\\CODES\\0701\\LOGS\\0701003.log! Search then Open or Cancel will load .hdr info."],
        "file dialogs")

# Start: station 1 from the cast log built from its CTD files, flasks of O2 case 1 beside the bottles.
g = grid(0)
s.equal(box(0, "Text1(0)"), "001", "start Proc#")
s.equal((box(0, "Combo1(0)"), box(0, "Combo1(1)"), box(0, "Text1(4)")), ("93.3", "45.0", "05-Jul-2007"), "start header")
s.equal([g[r][0] for r in range(1, 25)], [f"{r:02d}" for r in range(1, 25)], "start Niskin")
s.equal((g[1][2], g[1][3], g[1][4], g[24][2]), ("514.9", "5.97", "34.254", "1.8"), "start depth and marks")
s.equal([g[r][5] for r in range(1, 25)], FLASKS[:24], "start flasks")
s.equal(d[0]["state"]["CastLogRead"], -1, "start CastLogRead")

# F2: every file of a full save.
g1 = grid(1)
s.equal([g1[r][6] for r in range(1, 25)], T1, "station 1 temperatures")
s.equal(g1[25][6], "JW;DF", "station 1 O2 initials")
s.equal(main(1)["status"][0], "All files saved/printed...", "status after F2")
s.equal(d[1]["state"]["LogSaved"], -1, "LogSaved after F2")
mark = g1[25][17]
s.expect(mark.startswith("Sample Logs Saved") and all(p in mark for p in ("+Salt File", "+.Box", "+Chl File+Form")),
         f"saved marks: {mark!r}")

slog = s.lines("q", "codes", "0701", "LOGS", "0701001SLog.csv", crlf=True)
s.equal(len(slog), 27, "sample log lines")
head = slog[0].split(",")
s.equal(len(head), 25, "sample log header fields")
s.equal(head[:3] + head[9:11], ["001", "", "Vastrin 0701", "93.3", "45.0"], "sample log header")
for r in range(0, 26):
    f = slog[r + 1].split(",")
    s.equal(len(f), 31, f"sample log row {r} fields")
    want = [c.replace(",", ";") for c in g1[r]]
    want[17] = "" if r == 25 else want[17]  # the saved mark lands at the next save
    s.equal(f[:18], want, f"sample log row {r}")

ins = s.lines("c", "vont", "0701001SLogI.csv", crlf=True)
s.equal(ins[0].split(",")[0], "001", "insurance header")
last = {}
for l in ins[2:]:
    f = l.split(",")
    last[int(f[0])] = f[6]
s.equal([last.get(r) for r in range(1, 25)], T1, "insurance copy temperatures")

btl = s.lines("q", "codes", "0701", "CSV", "0701BTL.csv", crlf=True)
s.expect(btl[0].startswith("Order_Occ,Event_Num,Cruise,Niskin,Sample,"), "BTL.csv header")
s.equal(len(btl), 1 + 24 + 12, "BTL.csv lines (24 bottles of station 1, 12 of station 2)")
for l in btl[1:]:
    s.equal(len(l.split(",")), 28, "BTL.csv fields")
s.equal(btl[1].split(",")[:10], ["001", "", "200701", "01", "01", "514.9", "5.97", "34.254", FLASKS[0], "5.9"],
        "BTL.csv first line")
s.equal(btl[25].split(",")[:4], ["002", "", "200701", "01"], "BTL.csv first line of station 2")
sid = s.lines("q", "codes", "0701", "CSV", "0701SampID.csv", crlf=True)
s.equal([l.split(",")[:5] + [l.split(",")[9]] for l in sid[1:]],
        [["001", "", "200701", "", "Init.", "JW;DF"], ["002", "", "200701", "", "Init.", "MR"]],
        "SampID.csv: one initials line per save, none from NEXT or the Proc# box")

cfg = s.lines("c", "vont", "VONT.cfg", crlf=True)
s.equal((len(cfg), cfg[4]), (23, "003"), "VONT.cfg next station after station 2's save")

salt = s.lines("q", "codes", "0701", "salt", "salt001", crlf=True)
s.equal(salt[0], "93.3 45.0", "salt001 station line")
s.equal(len(salt), 3 + 24, "salt001 lines")
s.equal(len(s.lines("q", "codes", "0701", "salt", "salt002", crlf=True)), 3 + 12, "salt002 lines")

box1 = s.lines("o", "00102.box", crlf=True)
s.equal(box1[:6], ["00101", "1", "16:00", "16:00", "070507", "JW;DF"], "O2 box header")
s.equal(len(box1), 6 + 24, "O2 box lines")
s.equal(box1[6], "01" + FLASKS[0].rjust(5) + "5.9".rjust(6), "O2 box first sample")
s.equal(len(s.lines("o", "00202.box", crlf=True)), 6 + 12, "station 2 O2 box lines")

sta = s.read_bytes("q", "codes", "0701", "CSV", "0701001.csv").decode("cp1252").splitlines()
s.equal(len(sta), 1 + 24, "station csv lines")
s.expect(sta[1].split(",")[3].strip() == "001" and sta[1].split(",")[2].strip() == "45.0", "station csv first row")
casts = s.read_bytes("q", "codes", "0701", "CSV", "0701casts.csv").decode("cp1252").splitlines()
s.equal([c.split(",")[5].strip() for c in casts[1:]], ["001", "002"], "casts.csv stations")
stacst = s.lines("q", "codes", "0701", "stacst", "stacst", crlf=True)
s.expect(any("93.3  45.0" in l for l in stacst) and any("93.3  40.0" in l for l in stacst), "stacst entries")
chl = s.lines("q", "codes", "0701", "Chl", "CHL001", crlf=True)
s.equal(chl[0], "93.3 45.0", "chl base file station line")
s.equal(len(chl), 5 + 20, "chl base file: 20 chl samples (rows 5 to 24, above 206 m)")

# LOAD: station 2 from its CTD files, nothing of station 1 left in the grid.
g2 = grid(2)
s.equal((box(2, "Text1(0)"), box(2, "Combo1(1)")), ("002", "40.0"), "station 2 header")
s.equal(main(2)["caption"], "Vastrin 0701: Sta 93.3 40.0 Sample Log", "station 2 caption")
s.equal([g2[r][1] for r in range(1, 13)], [f"{r:02d}" for r in range(1, 13)], "station 2 samples")
s.equal([g2[r][5] for r in range(1, 13)], FLASKS[:12], "station 2 flasks")
s.expect(all(g2[r][c] == "" for r in range(1, 25) for c in (6, 17)), "station 2 has no temperatures or comments")
s.expect(all(g2[r][c] == "" for r in range(13, 25) for c in range(1, 18)), "station 2 rows 13-24 empty")
s.equal(g2[25][1:], ["Init."] + [""] * 16, "station 2 initials row")
s.equal(d[2]["state"]["LogSaved"], 0, "LogSaved after LOAD")
clog = s.lines("q", "codes", "0701", "LOGS", "0701002.Log", crlf=True)
# From the navigation file (UTC 02:21:20 on 6 July, 32 35.8980 N 118 15.6840 W): local time
# and date are 8 hours earlier, on 5 July.
s.equal(clog[0], "0701,,93.3,40.0,,,05-Jul-2007,18:21:20,32.59830,-118.26140,CTD,CTD AT DEPTH,,,06-Jul-2007,"
        "02:21:20,STATION TYPE: ROS,1", "station 2 cast log event line")
s.equal(len(clog), 2 + 12, "station 2 cast log lines")

# Back (station 2 saved first): station 1 from its saved log, the same grid.
g3 = grid(3)
s.equal(box(3, "Text1(0)"), "001", "Back Proc#")
s.equal(main(3)["controls"]["Command1(0)"]["enabled"], False, "Back disabled on station 1")
for r in range(0, 25):
    s.equal(g3[r], g1[r], f"station 1 row {r} after Back")
s.equal(g3[25][6], " JW;DF", "initials after the load (a blank before a text with ;)")
s.equal(g3[25][17], "Sample Log Saved", "saved marker after the load")
s.equal(d[3]["state"]["LogSaved"], -1, "LogSaved after the load")
slog2 = s.lines("q", "codes", "0701", "LOGS", "0701002SLog.csv", crlf=True)
s.equal([l.split(",")[6] for l in slog2[2:14]], T2, "station 2 saved temperatures")

# NEXT: station 2's saved log.
g4 = grid(4)
s.equal([g4[r][6] for r in range(1, 13)], T2, "station 2 from its saved log")
s.equal(main(4)["status"][0], "Loading Q:\\CODES\\0701\\LOGS\\0701002slog.csv", "NEXT status")

# Proc# 3 + Enter: station 3, a PRODO cast, built from its CTD files; it is unsaved.
g5 = grid(5)
s.equal((box(5, "Combo1(1)"), box(5, "Combo1(2)")), ("35.0", "PRODO"), "station 3 header")
s.equal(main(5)["caption"], "Vastrin 0701: Sta 93.3 35.0 Sample Log", "station 3 caption")
s.equal(d[5]["state"]["OrderOccStr"], "003", "station 3 OrderOccStr")
s.equal(d[5]["state"]["LogSaved"], 0, "station 3 from its cast counts as unsaved")
# PRD003 names bottles 8, 7, 6, 5, 4 and 2 for sets 1 to 6.
s.equal({r: g5[r][11] for r in range(1, 25) if g5[r][11]},
        {8: "1ABC", 7: "2ABC", 6: "3ABC", 5: "4ABC", 4: "5ABC", 2: "6ABC"}, "station 3 productivity bottles")
s.expect(all(g5[r][6] == "" for r in range(1, 25)), "station 3 has no temperatures")

# Leaving the Proc# box at 1: station 1's saved log again.
g6 = grid(6)
s.equal(box(6, "Text1(0)"), "001", "Proc# leave")
for r in range(0, 25):
    s.equal(g6[r], g1[r], f"station 1 row {r} after the Proc# box")

# The next start shows the last station saved.
rc, ev = s.run_again("restart.vrs")
rd = [e for e in ev if e.get("event") == "dump"]
if rd:
    w = rd[0]["windows"]["frmSampForm"]
    s.equal(w["controls"]["Text1(0)"]["text"], "002", "restart Proc#")
    s.equal([w["grid"]["text"][r][6] for r in range(1, 13)], T2, "restart shows station 2's saved log")
s.equal([(e["title"], e["answer"]) for e in ev if e.get("event") == "msg"], [("Exit Program?", "Yes")],
        "restart messages")
s.equal(len(s.lines("q", "codes", "0701", "CSV", "0701SampID.csv", crlf=True)), 3, "Exit after a load writes nothing")
s.done()
