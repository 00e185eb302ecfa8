from scenario import Scenario

s = Scenario()
d = s.dumps()
g = [x["windows"]["frmSampForm"]["grid"]["text"] for x in d]
msgs = s.messages()
s.expect("This sample log holds no bottles: there is nothing to erase." in msgs, "erase on an empty log is refused")
# Erase row 5 of 10 (depths 100 85 70 60 50 40 30 20 10 2): rows 5 to 9 take the depths of 6 to 10.
s.equal([r[2] for r in g[0][1:11]], ["100", "85", "70", "60", "40", "30", "20", "10", "2", ""], "depths move up")
s.equal(g[0][10][0], "10", "row 10 keeps its Niskin number")
s.equal(g[0][10][1:18], [""] * 17, "row 10 emptied")
s.equal([r[8] for r in g[0][1:11]], [str(i) for i in range(1, 9)] + ["", ""], "Nuts at the 10 m bottle, none shallower")
s.equal(g[1], g[0], "No changes nothing")
# Insert at row 3 of the 9-bottle log: a new line 3, the bottles from row 3 one row lower.
s.equal([r[0] for r in g[2][1:12]], [str(i) for i in range(1, 11)] + [""], "Niskin numbers")
s.equal([r[1] for r in g[2][1:12]], [str(i) for i in range(1, 11)] + [""], "Sample numbers follow")
s.equal([r[2] for r in g[2][1:12]], ["100", "85", "", "70", "60", "40", "30", "20", "10", "2", ""], "depths move down")
s.equal([r[7] for r in g[2][1:12]], ["1", "2", "", "4", "5", "6", "7", "8", "9", "10", ""], "Salt numbers follow")
s.equal(d[2]["state"]["CastRowCount"], 10, "N grows by one")
s.equal(d[2]["state"]["LastBottle"], 10, "LastBottle grows by one")
copy = d[2]["state"].get("MainCopy", [])
s.equal([row for row in copy[1:25]], [row for row in g[1][1:25]], "MainCopy: the log as the insert found it")
s.equal(copy[0] if copy else None, [""] * 18, "MainCopy row 0 unused")
s.equal([len(r) for r in d[2]["state"].get("PartnerCopy", [])], [13] * 25, "PartnerCopy: rows 0..24 by columns 0..12")
# Erase the last bottle row of the 10-bottle log.
s.equal(g[3][10][1:18], [""] * 17, "last row emptied in columns 1 to 17")
s.equal(g[3][9][2], "10", "row 9 keeps its depth")
s.expect("All 24 bottle rows are in use: no bottle can be inserted." in msgs, "insert on a full log is refused")
s.equal([r[2] for r in g[4][1:25]], [""] * 4 + [x for x in "515 440 380 320 270 230 200 170 140 120 100 85 70 60 50 40 30 20 10 2".split()], "24-bottle manual log depths unchanged by the refused insert")
s.done()
