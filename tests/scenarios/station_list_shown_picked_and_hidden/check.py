from scenario import Scenario, box, grid, window

s = Scenario()
d = s.dumps()
s.equal(len(d), 8, "dumps")
shown, again, closed, manual1, manual2, manual3, after_case, restarted = d

s.equal([(e["name"], e["visible"]) for e in s.of("window") if e["name"] == "frmStaList"],
        [("frmStaList", True), ("frmStaList", False), ("frmStaList", True), ("frmStaList", False),
         ("frmStaList", True)],
        "Display Sta List shows the list, Exit and Close Form hide it")
w = window(shown, "frmStaList")
s.equal(w["caption"], "Vastrin Station List (Reference Only - Order May Change)", "caption")
s.equal(w["visible"], True, "shown")
s.equal(window(closed, "frmStaList")["visible"], False, "hidden, still loaded")

# The list: the demo's 66 stations, one read with six fields, one with leading blanks; the two
# short lines take no entry number.
g = w["grid"]["text"]
s.equal(len(g), 115, "grid rows")
s.expect(all(len(r) == 7 for r in g), "seven columns")
s.equal(g[0], ["Order", "Line", "Sta", "DLat", "DLon", "StaType", "BotD"], "titles")
s.equal(g[1], ["01", "93.3", "26.7", "32.9597", "117.3094", "SHELF", "48"], "entry 1")
s.equal(g[21], ["21", "90.0", "53.0", "32.7644", "119.5538", "SLOPE", "2060"], "the six-field entry")
s.equal(g[59], ["59", "76.7", "49.0", "34.9693", "120.7238", "SLOPE", "1580"],
        "the entry after the short lines, its leading blanks dropped and its depth whole")
s.equal(g[66], ["66", "76.7", "100.0", "33.5821", "124.3754", "OFFSHORE", "4000"], "the last entry")
s.equal(g[67:114], [["%02d" % r if r < 100 else str(r)] + [""] * 6 for r in range(67, 114)],
        "rows 67 to 113 only numbered")
s.equal(g[114], [""] * 7, "row 114 empty")
s.equal(grid(again, "frmStaList")["text"], g, "shown again: the same list")

# The cast station: picking a station does not move its position.
s.equal([box(closed, c) for c in ["Combo1(1)", "Text1(6)", "Text1(7)"]], ["50.0", "32.46230", "-118.61940"],
        "station 1: position boxes unchanged")
# Station 7 created by hand: the nominal positions of the list.
s.equal(manual1["state"]["ManualLog"], -1, "ManualLog")
s.equal([box(manual1, c) for c in ["Combo1(0)", "Combo1(1)", "Text1(6)", "Text1(7)"]],
        ["76.7", "49.0", "34.9693", "-120.7238"], "Line 76.7: its first station's position")
s.equal([box(manual2, c) for c in ["Combo1(1)", "Text1(6)", "Text1(7)"]], ["80.0", "34.1261", "-122.9434"],
        "Sta 80.0")
s.equal([box(manual3, c) for c in ["Combo1(0)", "Combo1(1)", "Text1(6)", "Text1(7)"]],
        ["90.0", "53.0", "32.7644", "-119.5538"], "90.0 53.0")
s.equal([box(after_case, c) for c in ["Combo1(4)", "Text1(6)", "Text1(7)"]], ["02", "32.7644", "-119.5538"],
        "O2 case picked: the position looked up again")
s.equal(window(manual3)["caption"], "Vastrin 0701: Sta 90.0  53.0 Sample Log", "caption names the picked station")
# After the configuration editor's restart with another list file named: the list read at start.
s.equal(grid(restarted, "frmStaList")["text"], g, "the list after the restart")
s.equal(window(restarted, "frmStaList")["visible"], True, "shown after the restart")
s.done()
