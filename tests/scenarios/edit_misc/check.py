from scenario import Scenario

s = Scenario()
d = s.dumps()
w = [x["windows"] for x in d]
g = [x["frmSampForm"]["grid"] for x in w]
s.equal(d[3]["state"]["SaltSampleNo"], 0, "SaltSampleNo set from the clicked empty cell")
s.equal(d[3]["windows"]["frmSampForm"]["grid"]["text"][9][7], "", "first click leaves the cell empty")
del d[3], w[3], g[3]
s.equal(g[0]["text"][25][7], "AB;CD", "first and third boxes")
s.equal(g[0]["tooltip"], "AB;CD", "grid tool tip")
s.equal(w[0]["frmInitials"]["controls"]["Check1(0)"]["value"], False, "marks cleared after OK")
s.equal(w[0]["frmInitials"]["visible"], False, "hidden after OK")
s.equal(w[0]["frmInitials"]["controls"]["Check1(4)"]["visible"], False, "boxes after the file's initials hidden")
s.equal(g[1]["text"][25][7], "", "OK with nothing checked empties the cell")
s.equal(w[1]["frmInitials"]["controls"]["Check1(1)"]["value"], True, "CANCEL keeps the marks")
s.equal(g[1]["text"][25][8], "", "CANCEL writes nothing")
s.equal(w[2]["frmComments"]["controls"]["Text1"]["text"], ";", "empty comment shows ;")
s.equal(w[2]["frmComments"]["visible"], True, "comment editor open")
t = g[3]["text"]
s.equal(t[3][17], "LEAKY;AJAR", "comma stored as ;")
s.equal(t[4][2], "", "double-click clears a Depth cell")
s.equal(w[3]["frmSampForm"]["menus"]["mnuBtl12"]["checked"], False, "F12 toggles 12Btl Sampling")
s.equal((t[5][7], t[6][7]), ("01", "02"), "12-bottle salts numbered from SaltSampleNo")
s.equal(t[8][7], "8", "a Salt cell different from SaltSampleNo is left alone")
s.equal(d[3]["state"]["SaltSampleNo"], 9, "a third click on the 9 takes SaltSampleNo to 9")
s.equal(t[9][7], "9", "emptied salt cell filled on the second click")
# Highlights start checked; the first toggle unchecks: even rows white, a Chl cell green.
s.equal(w[3]["frmSampForm"]["menus"]["mnuHighlights"]["checked"], False, "toggled off")
s.equal(g[3]["color"][2][0], 0xFFFFFF, "even row white")
s.equal(g[3]["color"][2][9], 0xC000, "non-empty Chl cell green")
s.equal(g[4]["color"][2][0], 0xE0E0E0, "even row grey when checked")
s.equal(g[4]["color"][2][9], 0xC000, "Chl cell green when checked")
s.equal((g[4]["row"], g[4]["col"]), (g[3]["row"], g[3]["col"]), "current cell put back")
s.equal(d[4]["state"]["LogSaved"], 0, "background click clears LogSaved")
s.done()
