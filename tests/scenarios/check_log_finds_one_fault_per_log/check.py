from scenario import Scenario, grid, window

s = Scenario()
d = s.dumps()
s.equal(len(d), 14, "dumps")


def check_log(dump):
    w = window(dump, "frmCheckLog")
    return w["caption"], w["controls"]["List1"]["items"]


# One log per fault, and the clean one without a finding; by dump.
TABLE = [
    ("011", []),
    ("012", ["Row 05: flask 105 is also in row 09"]),
    ("013", ["Row 07: flask 107 has no draw temperature"]),
    ("014", ["Row 08: Nuts 05 repeats row 05"]),
    ("015", ["Row 07: Salt 06 is not above 07 of row 06"]),
    ("016", ["Row 04: samples on a MISTRIP bottle (Flask, O2 T, Salt, Nuts)"]),
    ("017", ["Row 02: DIC number 231 is also in row 10"]),
    ("018", ["Row 06: no Niskin number between rows 05 and 07"]),
    ("019", ["Row 03: DIC number 240 is also in the saved log of station 020"]),
    ("021", ["Row 08: draw temperature 4.8 has no flask"]),
    ("022", ["Row 09: samples on a SKIP bottle (Flask, O2 T, Salt, Nuts)"]),
]
DUMPS = list(range(9)) + [12, 13]
if len(d) == 14:
    for i, (station, findings) in zip(DUMPS, TABLE):
        s.equal(d[i]["state"]["OrderOccStr"], station, f"dump {i} shows station {station}")
        caption = "Check Log: no findings" if not findings else f"Check Log: {len(findings)} finding" + (
            "s" if len(findings) > 1 else "")
        s.equal(check_log(d[i]), (caption, findings), f"station {station}")
    s.expect(window(d[0], "frmCheckLog")["visible"], "the window stays open while stations change")
    s.equal((grid(d[9])["row"], grid(d[9])["col"]), (3, 12), "a double-click goes to the finding's cell")
    s.equal(check_log(d[10]), ("Check Log: 2 findings", ["Row 01: flask 101 is also in row 04",
                                                         "Row 03: DIC number 240 is also in the saved log of station 020"]),
            "a flask keyed over is found at once, in row order")
    s.equal(check_log(d[11]), check_log(d[8]), "and gone again after its undo")
# The check never asks anything: only the load questions were asked.
s.equal(sorted(set(m["title"] for m in s.of("msg"))), sorted(f"Load Sample Log {st}?" for st, _ in TABLE),
        "no question of the check's own")
s.done()
