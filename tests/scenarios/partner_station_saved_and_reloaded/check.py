from scenario import Scenario, box, grid, window

s = Scenario()
dumps = s.dumps()
s.equal(len(dumps), 6, "dumps")
loaded, edited, saved, station5, reloaded, resaved = dumps


def value(d, name):
    return window(d, "frmPARN")["controls"][name]["value"]


def options(d):
    return {n: value(d, n) for n in ["Option1(0)", "Option1(1)", "Option1(2)", "Option2(0)", "Option2(1)",
                                     "Option2(2)", "Option2(3)", "Option3(0)", "Option3(1)", "Option3(2)",
                                     "Option4(0)", "Option4(1)"]}


def selected(*names):
    want = {n: False for n in options(loaded)}
    want.update({n: True for n in names})
    return want


# The protocol line of 90.0 37.0: Normal Line, SCCOOS with cast number 1, PRPOOS No, Lugols Yes.
s.equal(options(loaded), selected("Option1(1)", "Option3(0)", "Option2(1)", "Option4(0)"), "options at load")
s.equal(box(loaded, "Text2", "frmPARN"), "1", "SCCOOS cast number at load")
s.equal([box(loaded, c, "frmPARN") for c in ["Combo1(0)", "Combo1(1)"]], ["90.0", "37.0"], "partner Line and Sta")
s.equal([box(loaded, c, "frmPARN") for c in ["Combo1(4)", "Combo1(5)", "Combo1(6)", "Text4", "Text5"]],
        ["Sampled", "Sampled", "1", "", ""], "status combos and boxes at load")
pg = grid(loaded, "frmPARN")["text"]
s.equal(pg[0], ["Nisk", "Depth", "HPLC", "POM", "FCM", "Pico", "Nan", "Micro", "Size", "Lugols", "TOC", "Prodo",
                "PARNComments"], "partner titles")
depths = ["159.9", "99.7", "50.4", "25.2", "10.0", "1.8"]
s.equal([r[:2] for r in pg[1:8]], [["%02d" % (i + 1), d] for i, d in enumerate(depths)] + [["", ""]],
        "partner Niskin and depth")

# The edits.
mg = grid(edited)["text"]
s.equal([mg[2][17], mg[3][17], mg[4][17]], ["PARN;", "PARN SALT ONLY;", "PRODO"], "scheme comments")
s.equal([mg[3][c] for c in (5, 6, 8, 9, 10)], ["", "", "", "", ""], "partner salt-only empties Flask, O2 T, Nuts..Phyto")
s.equal(mg[2][10], "02", "bottle 3 has a salt: the row above gets its Sample in Phyto")
pe = grid(edited, "frmPARN")["text"]
s.equal([pe[r][11] for r in range(1, 8)], ["", "", "", "X", "", "", ""], "partner Prodo marks")
s.equal(options(edited), selected("Option1(2)", "Option3(0)", "Option2(0)", "Option4(0)"), "options edited")

# The sample log file.
log = s.lines("q", "codes", "0701", "LOGS", "0701004SLog.csv06Jul07_0940.csv", crlf=True)
s.equal(len(log), 27, "lines of the first save")
head = log[0].split(",")
s.equal(len(head), 25, "header fields")
main = window(edited)["controls"]
want_head = [main[c]["text"] for c in ["Text1(0)", "Text1(9)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)",
                                       "Text1(5)", "Text1(6)", "Text1(7)"]] + \
            [main["Combo1(%d)" % i]["text"] for i in range(7)] + \
            ["45", "A", "3", "C", "A", "0701123", "Sampled", "Cancelled-Wea", "Mod3"]
# The Prodo question of the station files was answered Yes: the sample log of that save names
# the cast type PRODO as well.
want_head[11] = "PRODO"
s.equal(head, want_head, "header of the first save")
s.equal(head[0], "004", "Proc# field")
for r in range(26):
    f = log[r + 1].split(",")
    s.equal(len(f), 31, "fields of row line %d" % r)
    s.equal(f[18:], pe[r], "partner fields of row line %d" % r)
    s.equal(f[:18], mg[r], "main fields of row line %d" % r)

resave = s.lines("q", "codes", "0701", "LOGS", "0701004SLog.csv", crlf=True)
s.equal(resave[0].split(",")[16:], ["45", "B", "", "C", "D", "", "Sampled", "Cancelled-Wea", "Mod3"],
        "CARDINAL and Cancelled-Time: no cast number, no PrpEvnt#")

# The cruise files: partner columns 2 to 12 after the bottle comments.
hdr = ("Order_Occ,Event_Num,Cruise,Niskin,Sample,Depth,MrkT,MrkS,Flask,O2 T,Salt,Nuts,Chl,Phyto,Prodo,DIC,"
       "BtlComments,HPLC,POM,FCM,Pico,Nan,Micro,Size,Lugols,TOC,Prodo,PARNComments")
btl = s.lines("q", "codes", "0701", "CSV", "0701BTL.csv", crlf=True)
s.equal(btl[0], hdr, "BTL header")
s.equal(len(btl), 1 + 6 + 6, "BTL lines: two saves of 6 bottles")
for r in range(1, 7):
    want = ["004", "", "200701"] + mg[r][0:13] + [mg[r][17]] + pe[r][2:13]
    s.equal(btl[r].split(","), want, "BTL line of bottle %d" % r)
s.equal(btl[4].split(",")[26], "X", "Prodo field of bottle 4")
sid = s.lines("q", "codes", "0701", "CSV", "0701SampID.csv", crlf=True)
s.equal(sid[0], hdr, "SampID header")
s.equal(sid[1].split(","), ["004", "", "200701", "", "Init."] + [""] * 23, "SampID line of the first save")

# Back to station 4: the partner window as it was saved.
s.equal(options(reloaded), options(edited), "options after the reload")
for c in ["Text2", "Text4", "Text5", "Combo1(0)", "Combo1(1)", "Combo1(4)", "Combo1(5)", "Combo1(6)"]:
    s.equal(box(reloaded, c, "frmPARN"), box(edited, c, "frmPARN"), "partner %s after the reload" % c)
s.equal(box(reloaded, "Text1(0)", "frmPARN"), "004", "partner Proc# from the log")
s.equal(box(reloaded, "Combo1(2)", "frmPARN"), "PRODO", "partner CastType from the log")
pr = grid(reloaded, "frmPARN")["text"]
for r in range(26):
    # Every partner column is read back, the Niskin column too.
    want = list(pe[r])
    if r == 25:
        want[12] = "Sample Log Saved"
    s.equal(pr[r], want, "partner row %d after the reload" % r)
s.equal((grid(reloaded, "frmPARN")["row"], grid(reloaded, "frmPARN")["col"]), (2, 2), "partner current cell")
s.equal(window(reloaded, "frmPARN")["caption"], "Vastrin 0701: Sta 90.0 37.0 PARN Sample Log", "partner caption")
# Station 5 has no protocol line: its own load keeps the defaults.
s.equal(options(station5), selected("Option1(0)", "Option3(2)", "Option2(1)", "Option4(0)"), "station 5 defaults")
s.equal([box(station5, c, "frmPARN") for c in ["Combo1(0)", "Combo1(1)", "Text4", "Text5"]],
        ["90.0", "45.0", "", ""], "station 5 partner boxes")
s.done()
