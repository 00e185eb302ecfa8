from exchange_checker import check_exchange
from scenario import Scenario

s = Scenario()
exports = [e for e in s.of("msg") if e["title"] == "Export Exchange Bottle File"]
s.equal(len(exports), 2, "two exports, each ending with its message")
text = exports[0]["text"] if exports else ""
s.expect(text.startswith("Wrote Q:\\CODES\\0701\\exchange\\33RO20070705_hy1.csv: 4 stations, 13 bottles."), text)
s.expect("station 004: it has no position" in text, "the log without a position is named: " + text)
s.expect("station 006: it has no cast time" in text, "the log without a cast time is named: " + text)
s.expect("station 002A: STNNBR 2 CASTNO 1 are those of station 002, already exported" in text,
         "a cast A beside the station's cast is named, not written twice: " + text)
s.expect("station 002B row 1: its line holds more fields than the title line" in text,
         "the bottle whose log line holds a typed comma is named: " + text)
s.expect("0701005SLog.csv: it could not be read" in text, "the unreadable log is named: " + text)
s.expect("station 002 row 2: no Niskin number" in text, "the bottle without Niskin number is named")
s.equal(exports[0]["icon"] if exports else None, "warning", "a message with gaps is a warning")

data = s.read_bytes("q", "codes", "0701", "exchange", "33RO20070705_hy1.csv")
problems, f = check_exchange(data)
s.equal(problems, [], "the whole-cruise export passes the checker")
s.equal(data.count(b"BOTTLE,"), 1, "the second export replaced the first, it did not append")
s.expect(data.startswith(b"BOTTLE,20260315OCEUCSDABC\n"), "stamp line: the UTC date and the code in capitals")
s.expect("café noir für Jürgen".encode("utf-8") in data, "a remark's non-ASCII letters in UTF-8")
s.expect(s.read_bytes("q", "codes", "0701", "exchange", "33RO20070705_hy1-15Mar26_1130.bak").count(b"BOTTLE,") == 1,
         "the first export kept under its backup name")

rows = {(r["STNNBR"], r["CASTNO"], r["SAMPNO"]): r for r in f["rows"]}
s.equal(sorted({(k[0], k[1]) for k in rows}), [("1", "1"), ("2", "1"), ("2", "2"), ("3", "1")],
        "stations 1, 2, 2 cast B and 3")
# Station 1: every bottle state (flag, bottle number as written).
for sampno, flag, btlnbr in [("01", "2", "01"), ("02", "3", "02"), ("03", "4", "03"), ("04", "9", "-999"),
                             ("05", "7", "05"), ("06", "2", "06")]:
    r = rows.get(("1", "1", sampno), {})
    s.equal((r.get("BTLNBR_FLAG_W"), r.get("BTLNBR")), (flag, btlnbr), "station 1 bottle " + sampno)
r1 = rows.get(("1", "1", "01"), {})
for name, flag in [("OXYGEN", "1"), ("SALNTY", "1"), ("SILCAT", "1"), ("PHSPHT", "1"), ("TCARBN", "1"),
                   ("HPLC", "1"), ("POC", "1"), ("PON", "1"), ("CHLORA", "9"), ("PHYTOP", "9")]:
    s.equal(r1.get(name + "_FLAG_W"), flag, "station 1 bottle 01 " + name)
s.equal(r1.get("CTDPRS"), "504.2", "pressure from the marker file's pressure column")
s.equal(rows.get(("1", "1", "05"), {}).get("PHYTOP_FLAG_W"), "1", "the phyto sample of bottle 05")
s.equal(rows.get(("2", "1", "01"), {}).get("CTDPRS"), "4066.9", "4000 m at 32.835 N by the TEOS-10 form")
s.equal(rows.get(("2", "1", "02"), {}).get("BTLNBR_FLAG_W"), "1", "no Niskin number: flag 1")
s.equal(rows.get(("3", "1", "01"), {}).get("TCARBN_FLAG_W"), "5", "old-layout log: DIC not reported")
s.equal((rows.get(("2", "1", "01"), {}).get("DATE"), rows.get(("2", "1", "01"), {}).get("TIME")),
        ("20070707", "0756"), "23:55:40 PST is the next day in UTC")
for name in ("NH4", "DELC13", "TOC"):
    s.expect(name not in f["names"], name + ": a kind the cruise does not draw gets no column")
comments = f["comments"]
for want in ["# STNNBR 1 CASTNO 1 SAMPNO 05 BTLNBR 05: Prodo sample 1ABC",
             "# STNNBR 1 CASTNO 1 SAMPNO 01 BTLNBR 01: Bact sample 01",
             "# STNNBR 1 CASTNO 1 SAMPNO 02 BTLNBR 02: Isot sample 02",
             "# STNNBR 1 CASTNO 1 SAMPNO 01 BTLNBR 01: O2 flask 401, draw temperature 5.1 C",
             "# STNNBR 1 CASTNO 1 SAMPNO 04 BTLNBR -999: Niskin 04, no samples drawn",
             "# STNNBR 2 CASTNO 2: station 002B, line 93.3 station 50.0, cast type ROS",
             "# STNNBR 2 CASTNO 2 SAMPNO 01 BTLNBR 01: remark: Bubble",
             "# STNNBR is the log's station number; CASTNO 1 is the station's cast (or cast A), 2 its cast B, "
             "3 its cast C"]:
    s.expect(want in comments, "comment " + want)
s.equal(s.lines("c", "vont", "Exchange.cfg", crlf=True), ["33RO20070705", "CALCOFI", "OCEUCSDABC", "CRUISE"],
        "the window's values kept")
s.expect("frmExchange" not in s.last_dump()["windows"], "Close unloads the window")
s.done()
