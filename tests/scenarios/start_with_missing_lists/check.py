from scenario import Scenario

s = Scenario()
want = ["Can't find C:\\LISTS\\%s, fix/find and rerun..." % f
        for f in ("O2Cases.txt", "SaltCases.txt", "NutRacks.txt", "Initials.txt")]
s.equal(s.messages(), want, "one message per missing list, in order")
s.expect(all(m["buttons"] == "OK" for m in s.of("msg")), "OK messages")
d = s.last_dump()
main = d["windows"]["frmSampForm"]
c = main["controls"]
s.equal(main["visible"], True, "window shown")
s.equal(main["grid"]["text"][0][:4], ["N", "S", "D", ""], "titles from the short list")
s.equal(c["Combo1(2)"]["items"], ["CTD"], "CastType found in another spelling")
for box in ("Combo1(0)", "Combo1(1)", "Combo1(5)", "Combo1(6)"):
    s.equal((c[box]["items"], c[box]["text"]), ([], ""), box + " empty")
s.equal(c["Combo1(4)"]["text"], "1", "O2 Case text is value 16 without a list")
s.equal(main["menus"]["mnuBtl12"]["checked"], True, "value 18 of 12 checks 12Btl Sampling")
ini = d["windows"]["frmInitials"]
s.equal(ini["controls"]["Check1(19)"]["visible"], True, "initials boxes keep their design")
s.done()
