from exchange_checker import check_exchange
from scenario import Scenario

s = Scenario()
log = [line.split(",") for line in s.lines("q", "codes", "0701", "logs", "0701001SLog.csv", crlf=True)]
s.equal(log[1][14].strip(), "POC; PON", "the save writes the title's comma as ;")
s.equal(log[7][17], "Bubble; flask 406 re-drawn; café", "the save writes the remark's commas as ;")
exports = [e["text"] for e in s.of("msg") if e["title"] == "Export Exchange Bottle File"]
s.equal(exports, ["Wrote Q:\\CODES\\0701\\exchange\\33RO20070705_001_hy1.csv: 1 station, 6 bottles."],
        "the saved log exports with no gap")
data = s.read_bytes("q", "codes", "0701", "exchange", "33RO20070705_001_hy1.csv")
problems, f = check_exchange(data)
s.equal(problems, [], "the export passes the checker")
s.expect("# STNNBR 1 CASTNO 1 SAMPNO 06 BTLNBR 06: remark: Bubble; flask 406 re-drawn; café" in f["comments"],
         "the remark on its keyed comment line, in UTF-8: " + repr(f["comments"][-3:]))
s.expect("POC" in f["names"] and "PON" in f["names"], "the title with a comma still names POC and PON")
s.equal([r["POC_FLAG_W"] for r in f["rows"]], ["1", "9", "9", "9", "9", "9"], "POC drawn from bottle 1 only")
s.done()
