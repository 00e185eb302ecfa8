from scenario import Scenario

s = Scenario()
d = s.dumps()
s.equal(len(d), 7, "dumps")


def main(i):
    return d[i]["windows"]["frmSampForm"]


def grid(i):
    return main(i)["grid"]["text"]


def box(i, name):
    return main(i)["controls"][name]["text"]


s.equal([(m["title"], m["text"]) for m in s.of("msg")][:2],
        [("VONT", "Log file Q:\\CODES\\0701\\LOGS\\0701009SLog.csv not found!"),
         ("VONT", "Log file Q:\\CODES\\0701\\0701009SLogI.csv not found!")], "missing files named")
s.equal([m["title"] for m in s.of("msg")[2:] if m["title"] != "Temperature Missing, OK?"],
        ["Save Data?", "Chl Worksheet"], "later messages")
s.equal([(o["folder"], o["pattern"]) for o in s.of("open")][:4],
        [("Q:\\CODES\\0701\\", "*.log"), ("Q:\\CODES\\0701\\", "*I.csv"), ("Q:\\CODES\\0701\\", "*.log"),
         ("Q:\\CODES\\0701\\LOGS\\", "*.log")], "dialogs of the three entries")

# Missing files and a cancelled dialog leave station 1 on screen under its own number.
s.equal(grid(1), grid(0), "grid unchanged by the missing files")
s.equal((box(1, "Text1(0)"), d[1]["state"]["OrderOccStr"], main(1)["caption"]),
        ("001", "001", main(0)["caption"]), "station 1 keeps its number and caption")

# The backup cast log of station 2: its 12 bottles, nothing of station 1 glued to them.
bak = s.lines("q", "codes", "0701", "LOGS", "bak", "0701002.Log")
rows = [l.split(",") for l in bak[2:]]
g = grid(2)
s.equal((box(2, "Text1(0)"), d[2]["state"]["OrderOccStr"], main(2)["caption"]),
        ("002", "002", "Vastrin 0701: Sta 93.3 40.0 Sample Log"), "backup log: number and caption")
s.equal(d[2]["state"]["EventFields"][1:5], bak[0].split(",")[:4], "event record from the backup log")
s.equal([g[r][0] for r in range(1, 13)], [f"{int(f[0]):02d}" for f in rows], "Niskin numbers from the backup log")
s.equal([g[r][2] for r in range(1, 13)], [f"{float(f[4]):.1f}" for f in rows], "depths from the backup log")
s.expect(all(g[r][c] == "" for r in range(13, 25) for c in range(1, 18)), "rows 13-24 empty")
s.equal(d[2]["state"]["CastRowCount"], 12, "CastRowCount")

# Its save is station 2's: sample log and insurance copy under 002.
slog = s.lines("q", "codes", "0701", "LOGS", "0701002SLog.csv")
s.equal(slog[0].split(",")[0], "002", "sample log of station 2")
s.equal([l.split(",")[6] for l in slog[2:5]], ["5.6", "8.0", "10.2"], "saved temperatures")

# Rel&oad Sample Log with that file: the log as saved, marked as loaded.
g4 = grid(4)
s.equal([g4[r][:17] for r in range(1, 25)], [grid(3)[r][:17] for r in range(1, 25)], "reloaded log")
s.equal((g4[25][17], d[4]["state"]["LoadMode"], d[4]["state"]["LogSaved"]), ("Sample Log Saved", "SLOG", -1),
        "reload marker and mode")
# Load Local Insurance Log: the three keyed bottles placed by number, the rest emptied.
ins = s.lines("c", "vont", "0701002SLogI.csv")
s.equal([l.split(",")[0] for l in ins[2:]], ["01", "02", "03"], "insurance copy rows")
g5 = grid(5)
s.equal([g5[r][:7] for r in (1, 2, 3)], [ins[k].split(",")[:7] for k in (2, 3, 4)], "insurance rows placed")
s.expect(all(c == "" for r in range(4, 25) for c in g5[r]), "rows after the last insurance bottle emptied")
# The insurance layout is the load's own: the mode of the reload before is back.
s.equal(d[5]["state"]["LoadMode"], "SLOG", "mode after the insurance log load")

# NEXT builds station 3; Load O2s merges station 2's old-layout copy.
g6 = grid(6)
st6 = d[6]["state"]
# The merge mode is the merge's own: the mode of the reload before is back.
s.equal((box(6, "Text1(0)"), st6["SlogsCopyPath"], st6["LoadMode"]),
        ("003", "Q:\\CODES\\0701\\SLOGS\\0701002slog.csv", "SLOG"), "Load O2s after NEXT")
s.equal([box(6, f"Combo1({k})") for k in (3, 4, 5, 6)], ["3", "4", "07", "Blue"], "case numbers merged")
s.equal([(g6[r][5], g6[r][6]) for r in (1, 2, 3)], [("501", "5.6"), ("502", "8.1"), ("503", "10.3")],
        "flasks and temperatures merged")
s.equal((g6[3][12], g6[2][17], g6[25][1], g6[25][6]), ("77", "LEAKY", "Init.", "JW"), "DIC, comment, initials")
s.equal(g6[4][5], "205", "a row without an old entry keeps its flask")
s.equal(g6[4][17], "Prodo;", "and its comment")
s.done()
