from scenario import Scenario

s = Scenario()
msgs = s.of("msg")
s.equal([(m["text"], m["buttons"], m["answer"]) for m in msgs],
        [("Unable to find C:\\VONT\\VONT.cfg", "OK", "OK")], "messages")
d = s.last_dump()
main = d["windows"]["frmSampForm"]
s.equal(main["visible"], True, "window shown")
s.equal(main["caption"], "VONT  ", "design caption")
s.equal(main["controls"]["Text1(1)"]["text"], "Text1", "design text of the Expedition box")
s.equal(main["controls"]["Combo1(0)"]["items"], [], "no Line items")
s.equal(main["grid"]["text"][0][0], "", "no titles")
s.equal(main["status"][4], "v12.05.35", "version panel")
s.expect("frmInitials" not in d["windows"], "start-up ended before the initials window")
s.equal(d["state"]["Holdcfg"], [""] * 26, "Holdcfg empty")
s.done()
