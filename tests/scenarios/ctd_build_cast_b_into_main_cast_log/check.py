import os
import scenario

s = scenario.Scenario()
logs = os.listdir(s.host("q", "codes", "0701", "LOGS"))
s.expect("0701012.LOG" in logs, "cast B built into 0701012.LOG (upper-cased, letter dropped): %s" % logs)
s.expect(not any(n.upper() == "0701012B.LOG" for n in logs), "no log of its own for cast B")
asks = [m for m in s.of("msg") if m["buttons"] == "YesNo"]
s.equal([(m["text"], m["title"], m["icon"]) for m in asks],
        [("Q:\\CODES\\0701\\LOGS\\0701012.LOG exists! Overwrite? Y/N", "File already exists?  Overwrite it? Y/N",
          "critical")], "overwrite question")
if "0701012.LOG" in logs:
    lines = s.lines("q", "codes", "0701", "LOGS", "0701012.LOG", crlf=True)
    s.equal(sum(1 for l in lines if l.startswith("0701,")), 1, "one event line: the append writes none")
    s.equal(sum(1 for l in lines if l.startswith(" 0,")), 2, "the cast rows appended after No")
    s.equal(len(lines), 15, "event line and two times seven rows")
d = s.last_dump()
s.equal(d["state"]["OrderOccStr"], "012", "the picked main log sets OrderOccStr")
s.equal(d["windows"]["frmSampForm"]["controls"]["Text1(0)"]["text"], "012", "Proc# box")
s.done()
