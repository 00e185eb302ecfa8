from scenario import Scenario, grid, window

s = Scenario()
d = s.dumps()
s.equal(len(d), 18, "dumps")
if len(d) == 18:
    text = [grid(x)["text"] for x in d]
    color = [grid(x)["color"] for x in d]
    menus = [window(x)["menus"] for x in d]

    def edit_menu(i):
        m = menus[i]
        return (m["mnuUndo"]["caption"], m["mnuUndo"]["enabled"], m["mnuRedo"]["caption"], m["mnuRedo"]["enabled"])

    s.equal(edit_menu(0), ("&Undo", False, "&Redo", False), "nothing to undo on a new log")
    s.equal(menus[0]["mnuCheckLog"]["caption"], "&Check Log", "Check Log entry")
    # Erase
    s.expect(text[1] != text[0], "the erase changed the log")
    s.equal(edit_menu(1), ("&Undo Erase Bottle", True, "&Redo", False), "Edit menu after the erase")
    s.equal((text[2], color[2]), (text[0], color[0]), "undo of the erase gives the log back")
    s.equal(edit_menu(2), ("&Undo", False, "&Redo Erase Bottle", True), "Edit menu after its undo")
    s.equal((text[3], color[3]), (text[1], color[1]), "redo of the erase")
    # Insert
    s.equal([r[2] for r in text[4][1:12]], ["100", "85", "", "70", "60", "50", "40", "30", "20", "10", "2"],
            "the insert moved the depths down")
    s.equal(edit_menu(4)[0], "&Undo Insert Bottle", "Undo names the insert")
    s.equal((text[5], color[5], d[5]["state"]["LastBottle"]), (text[0], color[0], d[0]["state"]["LastBottle"]),
            "undo of the insert gives the log and its bottle count back")
    s.equal((text[6], d[6]["state"]["LastBottle"]), (text[4], d[4]["state"]["LastBottle"]), "redo of the insert")
    # Flask swap
    s.equal((text[8][1][5], text[8][2][5], d[8]["state"]["PickedText"]), ("102", "101", ""), "the swap")
    s.equal(edit_menu(8)[0], "&Undo Flask Put-Down", "Undo names the put-down")
    s.equal((text[9], d[9]["state"]["PickedText"]), (text[7], "101"), "undo of the swap: 101 back in the hand")
    s.equal((text[10], d[10]["state"]["PickedText"]), (text[8], ""), "redo of the swap")
    # Renumbering
    s.equal([r[8] for r in text[11][1:11]], [str(30 + i) for i in range(1, 11)], "the renumbering")
    s.equal(edit_menu(11)[0], "&Undo Renumbering", "Undo names the renumbering")
    s.equal([r[8] for r in text[12][1:11]], ["31"] + [str(i) for i in range(2, 11)],
            "undo of the renumbering: row 1 keeps what was typed, the others their numbers")
    s.equal(edit_menu(12)[0], "&Undo Typing", "the typing before it is the next step back")
    # DIC number
    s.equal((text[13][4][12], d[13]["state"]["Holdcfg"][19]), ("231", "231"), "a DIC number issued")
    s.equal(edit_menu(13)[0], "&Undo DIC Number", "Undo names the DIC number")
    s.equal((text[14][4][12], text[14][4][17], d[14]["state"]["Holdcfg"][19]), ("", "", "230"),
            "undo takes the last number issued back")
    s.equal((text[15][4][12], d[15]["state"]["Holdcfg"][19]), ("231", "231"), "redo issues it again")
    # Temperatures and the insurance copy
    s.equal([r[6] for r in text[16][1:4]], ["12.3", "11.5", ""], "two temperatures keyed")
    s.equal(edit_menu(16)[0], "&Undo O2 Temperature", "Undo names the temperature")
    s.equal([r[6] for r in text[17][1:4]], ["12.3", "", ""], "undo takes the second back")
    s.equal((grid(d[17])["row"], grid(d[17])["col"]), (2, 6), "the cursor goes to the cell taken back")
    s.equal(d[17]["state"]["LogSaved"], 0, "the log is unsaved after an undo")
    ins = s.read_bytes("c", "vont", "0701" + d[17]["state"]["OrderOccStr"] + "SLogI.csv").decode("cp1252").split("\r\n")
    rows = [l.split(",") for l in ins[2:] if l]
    s.equal([(r[0], r[6]) for r in rows], [(str(b), t) for b, t in zip(range(1, 11), ["12.3"] + [""] * 9)],
            "the insurance copy holds the log on screen: no temperature on row 2")
    s.equal(ins[1].split(",")[:3], text[17][0][:3], "the copy's title line")
s.done()
