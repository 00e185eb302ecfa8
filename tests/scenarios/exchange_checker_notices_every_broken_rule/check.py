"""The checker of the exchange files must notice each fault: a good export, broken one way at a
time, must give the problem named."""
import re

from exchange_checker import check_exchange
from scenario import Scenario

s = Scenario()
good = s.read_bytes("q", "codes", "0701", "exchange", "33RO20070705_hy1.csv")
problems, _ = check_exchange(good)
s.equal(problems, [], "the export itself is sound")
text = good.decode("utf-8")
lines = text.split("\n")
names = lines[[i for i, l in enumerate(lines) if l.startswith("EXPOCODE,")][0]].split(",")
data_at = [i for i, l in enumerate(lines) if l.startswith("33RO")]


def field(line, name, value):
    f = line.split(",")
    f[names.index(name)] = value
    return ",".join(f)


def with_line(i, new):
    ls = list(lines)
    ls[i] = new
    return "\n".join(ls).encode("utf-8")


first = data_at[0]
faults = [
    ("byte-order mark", b"\xef\xbb\xbf" + good, "byte-order mark"),
    ("CR LF", good.replace(b"\n", b"\r\n"), "CR"),
    ("stamp without code", with_line(0, "BOTTLE,20260315"), "stamp line"),
    ("no END_DATA", good.replace(b"END_DATA\n", b""), "END_DATA"),
    ("latin-1 bytes", good.replace("é".encode("utf-8"), b"\xe9"), "not UTF-8"),
    ("a field too many", with_line(first, lines[first] + ",1"), "fields for"),
    ("units line short", good.replace(b",DBAR,", b",DBAR", 1), "units line"),
    ("unknown unit", good.replace(b",UMOL/KG,", b",ML/KG,", 1), "not in the data office's list"),
    ("flag with value", with_line(first, field(lines[first], "OXYGEN", "212.5")), "does not agree with its flag"),
    ("flag 3 without value", with_line(first, field(lines[first], "OXYGEN_FLAG_W", "3")), "does not agree"),
    ("flag 0", with_line(first, field(lines[first], "SALNTY_FLAG_W", "0")), "not a code of the water table"),
    ("CTD flag 8", with_line(first, field(lines[first], "CTDSAL_FLAG_W", "8")), "not a code of the ctd table"),
    ("missing pressure", with_line(first, field(lines[first], "CTDPRS", "-999")), "CTDPRS is missing"),
    ("exponent", with_line(first, field(lines[first], "CTDTMP", "5.9E0")), "no plain number"),
    ("plus sign", with_line(first, field(lines[first], "CTDTMP", "+5.9")), "no plain number"),
    ("empty field", with_line(first, field(lines[first], "CTDTMP", "")), "is empty"),
    ("two times in a cast", with_line(first, field(lines[first], "TIME", "2251")), "differs within cast"),
    ("key twice", with_line(first + 1, field(lines[first + 1], "SAMPNO", "01")), "twice"),
    ("bad sample number", with_line(first, field(lines[first], "SAMPNO", "0-1")), "holds other characters"),
    ("time not hhmm", with_line(first, field(lines[first], "TIME", "250")), "not hhmm"),
    ("hour 24 past midnight", with_line(first, field(lines[first], "TIME", "2430")), "not hhmm"),
    ("date", with_line(first, field(lines[first], "DATE", "20071305")), "not YYYYMMDD"),
    ("seven-digit date", with_line(first, field(lines[first], "DATE", "2007075")), "not YYYYMMDD"),
    ("line separator in a comment", good.replace("café".encode("utf-8"), "caf\u2028é".encode("utf-8")), "line end"),
    ("long expocode", good.replace(b"33RO20070705,", b"33RO20070705XYZ,"), "EXPOCODE"),
    ("latitude range", with_line(first, field(lines[first], "LATITUDE", "95.0000")), "out of range"),
    ("flag on a flagless column", good.replace(b",SECT_ID,", b",SECT_ID,SECT_ID_FLAG_W,", 1), "takes no flag"),
    ("lower-case name", good.replace(b",SALNTY,", b",Salnty,", 1), "not in capitals"),
    ("trailing comma", with_line(first, lines[first] + ","), "ends in a comma"),
]
for what, data, expected in faults:
    got, _ = check_exchange(data)
    s.expect(any(expected in p for p in got), f"{what}: no problem containing {expected!r} in {got[:3]}")
s.done()
