from scenario import Scenario, grid

s = Scenario()
first, cleared_on, cleared_off = s.dumps()
WHITE, GREY, GREEN = 16777215, 14737632, 8454016

c = grid(first)["color"]
s.equal((c[4][11], c[5][11]), (GREEN, GREEN), "2ABC Prodo cells green on an even and an odd row")
s.equal(c[6][12], GREY, "uncoloured DIC cell of row 6 turns grey")
s.equal(c[6][10], GREY, "even row banded")
s.equal(c[5][10], WHITE, "odd row left white")

niskins = [grid(first)["text"][r][0] for r in range(1, 26)]
for name, d, even in (("checked", cleared_on, GREY), ("unchecked", cleared_off, WHITE)):
    g = grid(d)
    for r in range(1, 26):
        s.equal(g["text"][r][1:], [""] * 17, f"{name}: row {r} columns 1 to 17 empty")
        want = even if r % 2 == 0 and r < 25 else WHITE
        s.equal(g["color"][r][1:], [want] * 17, f"{name}: row {r} colours")
    s.equal([g["text"][r][0] for r in range(1, 26)], niskins, f"{name}: Niskin numbers kept")
    s.equal(g["text"][0], grid(first)["text"][0], f"{name}: titles kept")
s.done()
