from scenario import Scenario

s = Scenario()
s.equal(s.messages(), [], "messages")
ph, last = s.dumps()
w = ph["windows"]["frmAddph"]
s.equal(w["caption"], "Add pH Check Samples", "pH caption")
s.equal([w["controls"][f"Text1({i})"]["text"] for i in range(6)], ["240", "2", "241", "242", "", ""], "pH boxes")
s.equal(ph["state"]["Holdcfg"][19], "242", "running DIC number")
s.expect("frmAddph" not in last["windows"], "Cancel closes the pH window")
main = last["windows"]["frmSampForm"]
grid = main["grid"]
s.equal(grid["text"][5][11], "1ABC", "set 1 on bottle 5")
s.equal(grid["color"][5][11], 0x80FF80, "set 1 colour")
s.equal(grid["text"][9][11], "2ABC", "set 2 on bottle 9")
s.equal(grid["text"][5][17], "Prodo;", "set 1 comment")
s.equal(main["controls"]["Combo1(2)"]["text"], "PRODO", "cast type")
s.expect(all(row[12] == "" for row in grid["text"][1:25]), "no DIC numbers")
s.done()
