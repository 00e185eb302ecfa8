from scenario import Scenario

s = Scenario()
helps = s.of("help")
s.equal(len(helps), 2, "two help requests")
s.expect(all(h["url"].startswith("file:///") and h["url"].endswith("/resources/help/module_1.htm") for h in helps),
         "the shipped help page: %r" % helps)
s.equal(len(s.of("sysinfo")), 1, "system information started")
s.expect({"event": "window", "name": "frmAboutDIC", "visible": True} in s.events, "About box shown")
quits = [m for m in s.of("msg") if m["text"] == "Quit? Y/N"]
s.equal([q["answer"] for q in quits], ["No", None], "first Exit answered No, the second (Ctrl+X) unanswered")
s.done()
