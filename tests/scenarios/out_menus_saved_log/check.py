from scenario import Scenario

s = Scenario()
msgs = s.of("msg")
s.equal([(m["title"], m["text"], m["answer"]) for m in msgs], [
    ("Do you want to overwrite all the sta.csvs & casts.csv?",
     "The will regenerate ALL the sta.csvs & casts.csv entries! You Sure? Y/N", "Yes"),
    ("VONT", "No mrk found...", "OK"),
    ("File(s) Exist!",
     "Q:\\CODES\\0701\\csv\\0701003.csv exists! Do you want to overwrite? Y/N/Cancel (No will append)", "Yes"),
], "the regeneration's questions, station 002 then 003")
s.equal(msgs[0]["icon"], "critical", "regeneration question icon")
first, last = s.dumps()[0], s.last_dump()
w = first["windows"]["frmSampForm"]
s.equal(w["controls"]["Text1(0)"]["text"], "003", "station 003 shown from its saved log")
s.equal(w["grid"]["text"][25][17].endswith("+Salt File+.Box"), True, "salt and box noted in the initials row")
s.equal(last["state"]["OrderOccStr"], "100", "OrderOccStr after the regeneration loop")
s.equal(last["windows"]["frmSampForm"]["controls"]["Text1(0)"]["text"], "003", "the last station loaded stays on screen")
s.done()
