from decimal import ROUND_HALF_UP, Decimal

from scenario import Scenario


def twice(text, first, second):
    """The marks are rounded twice, halves away from zero: to `first` decimals, then `second`."""
    q = lambda v, n: v.quantize(Decimal(1).scaleb(-n), rounding=ROUND_HALF_UP)
    return q(q(Decimal(text), first), second)

s = Scenario()
d = s.dumps()
s.equal(len(d), 2, "dumps")
s.equal([m["text"] for m in s.of("msg")], [], "no message at all")
s.equal([o["title"] for o in s.of("open")],
        [f"Cannot find Q:\\CODES\\0701\\LOGS\\0701{n}.log! Search then Open or Cancel will load .hdr info."
         for n in ("004", "005")], "search dialogs")


def marks(station):
    """(depth, temperature, salinity) of each mark, read from the marker file itself."""
    text = s.read_bytes("q", "codes", "0701", "CTD", f"0701{station}.MRK").decode("cp1252").splitlines()
    out = []
    for i, line in enumerate(text):
        if line.startswith("mark number"):
            v = text[i + 1].split()
            out.append((float(v[3]), v[4], v[6]))
    return out


flasks = [l.strip() for l in s.read_bytes("c", "vont", "O2Case01.txt").decode("cp1252").splitlines() if l.strip()]
for i, (station, line, sta, cast, date, lat) in enumerate(
        [("004", "90.0", "37.0", "SCCOOS", "06-Jul-2007", "33.20000"),
         ("005", "90.0", "45.0", "ROS", "06-Jul-2007", "32.98240")]):
    w = d[i]["windows"]["frmSampForm"]
    box = {k: v.get("text") for k, v in w["controls"].items()}
    s.equal((box["Text1(0)"], box["Combo1(0)"], box["Combo1(1)"], box["Combo1(2)"], box["Text1(4)"], box["Text1(6)"]),
            (station, line, sta, cast, date, lat), f"station {station} header boxes")
    s.expect(f"Sta {line}" in w["caption"] and sta in w["caption"], f"station {station} caption {w['caption']!r}")
    g = w["grid"]["text"]
    m = marks(station)
    n = len(m)
    s.equal([g[r][1] for r in range(1, n + 1)], [f"{r:02d}" for r in range(1, n + 1)], f"station {station} samples")
    s.equal([g[r][2] for r in range(1, n + 1)], [f"{x[0]:.1f}" for x in m], f"station {station} depths")
    s.equal([g[r][3] for r in range(1, n + 1)], [str(twice(x[1], 3, 2)) for x in m], f"station {station} MrkT")
    s.equal([g[r][4] for r in range(1, n + 1)], [str(twice(x[2], 4, 3)).zfill(6) for x in m], f"station {station} MrkS")
    s.equal([g[r][5] for r in range(1, n + 1)], flasks[:n], f"station {station} flasks")
    s.equal([g[r][9] != "" for r in range(1, n + 1)], [x[0] < 206 for x in m], f"station {station} chl bottles")
    phyto = [r for r in range(1, n + 1) if g[r][10]]
    s.equal(phyto, [] if cast == "SCCOOS" else [next(r for r in range(1, n + 1) if 7 < m[r - 1][0] < 15)],
            f"station {station} phyto bottle")
    s.expect(all(c == "" for r in range(n + 1, 25) for c in g[r][1:]), f"station {station} unused rows empty")
    s.equal(d[i]["state"]["CastLogRead"], -1, f"station {station} CastLogRead")
    s.equal(d[i]["state"]["LogSaved"], 0, f"station {station} is unsaved")
    log = s.read_bytes("q", "codes", "0701", "LOGS", f"0701{station}.Log").decode("cp1252").split("\r\n")[:-1]
    s.expect(log[0].startswith(f"0701,,{line},{sta},,,{date},"), f"station {station} cast log event line {log[0]!r}")
    s.expect(log[1].startswith(" 0,"), f"station {station} cast log header row")
    s.equal(len(log), 2 + n, f"station {station} cast log lines")
s.done()
