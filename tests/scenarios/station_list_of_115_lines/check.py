from scenario import Scenario, window

s = Scenario()
d = s.last_dump()
table = d["state"]["StationTable"]
s.equal(len(table), 116, "115 entries (index 0 unused)")
s.equal(table[114][:2] + table[115][:2], ["71.0", "114.0", "71.0", "115.0"], "entries 114 and 115 are in the table")
g = window(d, "frmStaList")["grid"]["text"]
s.equal(len(g), 115, "grid rows")
s.equal(g[113], ["113", "71.0", "113.0", "33.1", "123.2", "SHELF", "213"], "row 113: entry 113")
s.equal(g[114], [""] * 7, "row 114 stays empty: entries 114 and 115 are not shown")

# A 116th station line: the table keeps the 115 read before it, the window shows no list.
path = s.host("c", "vont", "StationList113.csv")
with open(path, "ab") as f:
    f.write(b"72.0, 116.0, 36.1, 126.2, SHELF, 216, 0\r\n")
rc, events = s.run_again("restart.vrs")
dumps = [e for e in events if e["event"] == "dump"]
if not dumps:
    s.failures.append("restart: no dump")
else:
    r = dumps[-1]
    s.equal(len(r["state"]["StationTable"]), 116, "116th line: the 115 entries before it stay")
    rg = window(r, "frmStaList").get("grid", {}).get("text", [])
    s.expect(all(c == "" for row in rg for c in row), f"116th line: the grid is empty, got {rg[:2]!r}")
s.done()
