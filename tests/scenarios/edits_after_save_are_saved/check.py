from scenario import Scenario, grid

s = Scenario()
d = s.dumps()
s.equal(len(d), 15, "dumps")
saved = [x["state"]["LogSaved"] for x in d]
asked_full = "Do you want to save the SampleLog & base files?"

s.equal(saved[0], -1, "the first save sets LogSaved")
s.equal(saved[1], 0, "temperatures keyed after the save leave the log unsaved")
s.equal(saved[2], -1, "F2 saved again")
s.equal(s.messages().count(asked_full), 2, "each F2 asked to save")
# The O2 box file is written by the full saves only (the first one had no temperature).
temps = ["%2d       %s" % (b, t) for b, t in enumerate(["10.%d" % k for k in range(1, 10)] + ["11.0", "11.1", "11.2"], 1)]
s.equal(s.lines("o", "00702.box")[6:18], temps, "the second F2 wrote the temperatures keyed after the first save")

# (dump, what, LogSaved after it)
for i, what, want in [
    (3, "a click that changes no cell", -1),
    (4, "a click that fills the Phyto cell", 0),
    (5, "a double-click that empties it", 0),
    (6, "a bottle scheme", 0),
    (7, "the comment editor", 0),
    (8, "the initials window", 0),
    (9, "the DIC numbering of the station", 0),
    (10, "a DIC number given to a bottle", 0),
    (11, "Row Highlights over the saved colours", 0),
    (12, "the form saved", -1),
]:
    s.equal(saved[i], want, what + ": LogSaved")
s.equal(grid(d[4])["text"][2][10], "2", "the click filled the Phyto cell")
s.equal(grid(d[5])["text"][2][10], "", "the double-click emptied it")
s.expect(any("DIC" in r[17] for r in grid(d[9])["text"][1:13]), "the DIC numbering marked bottles")
s.equal(s.messages().count("Do you want to save this form? Y/N"), 0,
        "every form save came after an edit: none asked whether to save a saved form")

s.equal(d[13]["state"]["OrderOccStr"], "008", "NEXT right after the save moved on")
s.equal(s.messages().count(asked_full), 2, "NEXT right after the save did not ask to save")
s.equal((d[14]["state"]["OrderOccStr"], saved[14]), ("007", -1), "Back loads the saved log of station 7, saved")
s.done()
