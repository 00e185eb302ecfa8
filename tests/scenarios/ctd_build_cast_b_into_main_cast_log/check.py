import os
import scenario

s = scenario.Scenario()
logs = os.listdir(s.host("q", "codes", "0701", "LOGS"))
s.expect("0701012.LOG" in logs, "cast B built into 0701012.LOG (upper-cased, letter dropped): %s" % logs)
s.expect(not any(n.upper() == "0701012B.LOG" for n in logs), "no log of its own for cast B")
s.equal([e["title"] for e in s.of("open")],
        ["Cannot find Q:\\CODES\\0701\\LOGS\\0701012.log! Search then Open or Cancel will load .hdr info.",
         "Cannot find Q:\\CODES\\0701\\LOGS\\0701012B.log! Search then Open or Cancel will load .hdr info."],
        "the cast-B log is asked for once: the log built is read without a dialog")
s.equal(s.messages(), [], "no overwrite question: the cast is built once")
if "0701012.LOG" in logs:
    lines = s.lines("q", "codes", "0701", "LOGS", "0701012.LOG", crlf=True)
    s.equal(sum(1 for l in lines if l.startswith("0701,")), 1, "one event line")
    s.equal(len(lines), 8, "event line and the seven rows of the cast")
d = s.last_dump()
st = d["state"]
s.equal((st["CastLogRead"], st["CastRowCount"]), (-1, 6), "the built log read: six bottles")
s.equal([r[2] for r in d["windows"]["frmSampForm"]["grid"]["text"][1:8]],
        ["500.0", "200.0", "100.0", "50.0", "10.0", "2.0", ""], "the cast laid out")
s.equal(st["OrderOccStr"], "012B", "the picked cast-B name sets OrderOccStr")
s.equal(d["windows"]["frmSampForm"]["controls"]["Text1(0)"]["text"], "012B", "Proc# box")
s.done()
