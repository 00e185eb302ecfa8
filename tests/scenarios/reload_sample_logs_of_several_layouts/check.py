from scenario import Scenario, grid, box

s = Scenario()
a, old, two, short, upd = s.dumps()

# Proc# "5" is shown padded in both windows.
s.equal(box(a, "Text1(0)"), "005", "main Proc# padded")
s.equal(box(a, "Text1(0)", "frmPARN"), "005", "partner Proc# padded")
g = grid(a)["text"]
s.equal(g[1][3:5], ["12.35", "33.400"], "marker T/S formatted on a row with a sample number")
s.equal(g[2][3:5], ["12.3456", "33.4"], "marker T/S as stored on a row without a sample number")
s.equal(g[25][7], " AB;CD", "initials holding ; get one blank in front")
s.equal(g[3][17], " LEAKY;PRODO", "comment holding ; gets one blank in front")
s.equal(g[25][17], "Sample Log Saved", "empty saved marker filled")

# Old layout: main column 12 keeps the previous load's text; partner columns one field earlier.
g = grid(old)["text"]
s.equal(g[1][12], "D1", "old layout leaves DIC as it was")
s.equal(g[1][17], "OLDCOMMENT", "old layout reads the comment from field 16")
s.equal(grid(old, "frmPARN")["text"][1][1], "999", "old layout partner depth from field 18")

s.equal(grid(two)["text"][1][17], "SECOND", "a file of two logs shows the second")

for name, gr in (("main", grid(short)["text"]), ("partner", grid(short, "frmPARN")["text"])):
    last = len(gr[0]) - 1
    for r in range(19, 26):
        cells = gr[r] if r < 25 else gr[r][:last]
        s.expect(all(c == "" for c in cells), f"20-line file: {name} row {r} empty: {cells}")
s.equal(grid(short)["text"][18][0], grid(a)["text"][18][0], "20-line file: row 18 read")

s.equal(grid(upd)["text"][25][17], "Sample Log Updated", "Saved becomes Updated")
s.done()
