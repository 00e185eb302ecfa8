from scenario import Scenario, grid, window

s = Scenario()
d = s.dumps()
s.equal(len(d), 4, "dumps")
if len(d) == 4:
    def edit_menu(i):
        m = window(d[i])["menus"]
        return (m["mnuUndo"]["caption"], m["mnuUndo"]["enabled"], m["mnuRedo"]["caption"], m["mnuRedo"]["enabled"])

    s.equal((grid(d[0])["text"][3][17], d[0]["state"]["LogSaved"]), ("LEAKY", -1), "the comment saved")
    s.equal(edit_menu(0), ("&Undo Typing", True, "&Redo", False), "a save keeps the history")
    s.equal((grid(d[1])["text"][3][17], d[1]["state"]["LogSaved"]), ("", 0),
            "an undo after the save takes the comment back and leaves the log unsaved")
    s.equal(edit_menu(1), ("&Undo", False, "&Redo Typing", True), "Edit menu after the undo")
    s.equal((d[2]["state"]["LogSaved"], edit_menu(2)), (-1, ("&Undo", False, "&Redo Typing", True)),
            "saved again, the redo still offered")
    s.equal(d[3]["state"]["OrderOccStr"], "005", "NEXT moved on")
    s.equal(edit_menu(3), ("&Undo", False, "&Redo", False), "the history of station 4 is gone at station 5")
rows = s.lines("q", "codes", "0701", "LOGS", "0701004SLog.csv")
s.equal(rows[4].split(",")[17], "", "the second save wrote the log without the comment taken back")
s.done()
