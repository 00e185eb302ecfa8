import scenario
from scenario import window, grid

s = scenario.Scenario()
cfg = s.read_bytes("c", "vont", "VONT.cfg").split(b"\r\n")


def run(station, script="station.vrs"):
    return s.run_station(cfg, station, script)


def col(d, c, rows=range(1, 7)):
    return [grid(d)["text"][r][c] for r in rows]


def box(d, c):
    return window(d)["controls"][c]["text"]


def msgs(ev):
    return [e["text"] for e in ev if e["event"] == "msg"]


# Station 11: depth from the pressure column, no secondary sensors, no known vessel.
d = s.last_dump()
st = d["state"]
s.equal(col(d, 2), ["500.0", "200.0", "100.0", "50.0", "10.0", "2.0"], "011 depth from prDM")
s.equal(col(d, 3, (1, 2)), ["9.88", "5.50"], "011 MrkT rounding and padding")
s.equal(col(d, 4, (1, 2)), ["33.457", "08.200"], "011 MrkS rounding and padding")
s.equal(col(d, 7), ["01", "02", "03", "04", "05", "06"], "011 salt on all six rows")
s.equal(col(d, 8), ["01", "02", "03", "04", "05", "06"], "011 nuts on all six rows")
s.equal([r for r in range(1, 7) if grid(d)["text"][r][9]], [2, 3, 4, 5, 6], "011 chl below 206 m")
s.equal([r for r in range(1, 7) if grid(d)["text"][r][10]], [5], "011 phyto at 10 m")
row0 = st["CtdLogTable"][0]
s.equal((row0[5], row0[6], row0[11]), ("", "", "ROS"), "011 no vessel name or code; cast type ROS")
s.equal([st["CtdLogTable"][1][k] for k in (4, 5, 6, 8, 9, 10)],
        ["500.000", "9.8765", "33.4568", "", "", ""], "011 primary values only")
log = s.lines("q", "codes", "0701", "LOGS", "0701011.Log", crlf=True)
ev = log[0].split(",")
s.equal((ev[6], ev[7], ev[8], ev[9], ev[14], ev[15]),
        ("05-Jul-2007", "07:21:40", "32.83538", "-117.34093", "05-Jul-2007", "15:20:40"),
        "011 event line from the navigation file (local time to the minute, seconds kept)")
s.equal((box(d, "Text1(5)"), box(d, "Text1(6)"), box(d, "Text1(7)")), ("07:21:40", "32.83538", "-117.34093"),
        "011 header boxes")

# Station 12: depth from depSM although prDM is there too; marks 1, 2, 4 and 12.
ev, d = run("012")
if d:
    log = s.lines("q", "codes", "0701", "LOGS", "0701012.Log", crlf=True)
    s.equal([l[:2] for l in log[2:]], [" 1", " 2", " 4", "12"], "012 rows of the marks only (bottle 3 not tripped)")
    s.equal(log[-1].split(",")[1], "Jul 05 2007 15:20:10", "012 mark 12 time text")
    s.equal(col(d, 2, range(1, 5)), ["300.0", "200.0", "100.0", "20.0"], "012 depth from depSM")
    s.equal(box(d, "Combo1(2)"), "SCCOOS", "012 cast type SCCOOS")
    s.equal([r for r in range(1, 25) if grid(d)["text"][r][10]], [], "012 no phyto on SCCOOS")

# Station 13: ancillary cast.
ev, d = run("013")
if d:
    s.equal(box(d, "Combo1(2)"), "ANCILL", "013 cast type ANCILL")
    s.equal(col(d, 7), ["01", "", "", "", "", "06"], "013 salts on the first and last rows")

# Station 14: marker file without header file.
ev, d = run("014")
if d:
    hdr = ("Unable to find file Q:\\CODES\\0701\\CTD\\0701014.HDR. Use Create Log menu option to manually "
           "create a sample log.")
    s.expect(hdr in msgs(ev), "014 message naming the .HDR")
    s.equal(d["state"]["ManualLog"], -1, "014 ManualLog")
    s.equal(col(d, 0, range(1, 25)), [""] * 24, "014 nothing loaded")

# Station 15: cast log starting with an event line (station written with a leading blank).
ev, d = run("015")
if d:
    s.equal([e for e in ev if e["event"] == "open"], [], "015 no dialog")
    s.equal(d["state"]["UseHdrInfo"], 0, "015 UseHdrInfo clear")
    s.equal(d["state"]["EventFields"][1:5], ["0701", "187.150000", "93.3", "26.7"],
            "015 event record from the log, not the event log; blank dropped")
    s.equal((box(d, "Text1(4)"), box(d, "Text1(5)"), box(d, "Combo1(1)"), box(d, "Text1(9)")),
            ("05-Jul-2007", "07:20:10", "26.7", "187.150000"), "015 header boxes from the event line")
    s.equal(msgs(ev), [], "015 no message")

# Stations 16 and 17: event lines of 22 and of exactly 20 fields.
ev, d = run("016")
if d:
    s.equal(msgs(ev), ["More that 20 events fields!  Too Many..."], "016 too many fields")
    s.equal(d["state"]["EventFields"][19:21], ["x19", "x20"], "016 fields 1 to 20 kept")
ev, d = run("017")
if d:
    s.equal(msgs(ev), [], "017 twenty fields: no message")
    s.equal(d["state"]["EventFields"][20], "x20", "017 field 20")

# Station 18: cast log beginning with its cast header row: the later CTD event of the event log.
ev, d = run("018")
if d:
    s.equal([e for e in ev if e["event"] == "open"], [], "018 no dialog")
    s.equal(d["state"]["EventFields"][2], "187.100500", "018 the last CTD event wins")
    s.equal(d["state"]["CtdLogTable"][0][8], "93.3 26.7", "018 header row kept as row 0")
    s.equal(col(d, 3, (1, 2)), ["9.88", "5.50"], "018 MrkT from the log")
    s.equal(col(d, 4, (1, 2)), ["33.457", "08.200"], "018 MrkS from the log")

# Station 19: the log of cast B picked in the dialog.
ev, d = run("019", "pick.vrs")
if d:
    s.equal(d["state"]["OrderOccStr"], "019B", "019 OrderOccStr with the cast letter")
    s.equal(box(d, "Text1(0)"), "019B", "019 Proc# box")
    s.equal(col(d, 0, (1, 2)), ["01", "02"], "019 loaded")
s.done()
