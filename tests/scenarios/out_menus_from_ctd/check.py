from scenario import Scenario

s = Scenario()
msgs = s.of("msg")
s.equal([m["text"] for m in msgs],
        ["# 5 Temperature missing, OK? Yes if OK, No to add T.\rEnter missing T then save using "
         "\"Save O2 Box File Only\" under File menu."], "the only question: bottle 6 has no draw temperature")
s.equal((msgs[0]["title"], msgs[0]["buttons"]), ("Temperature Missing, OK?", "YesNo"), "its title and buttons")
w = s.last_dump()["windows"]["frmSampForm"]
s.equal(w["grid"]["text"][25][17], "+Salt File+.Box", "what was saved, noted in the initials row")
s.equal(w["status"][0], "Casts & Sta.csvs saved", "status after Save CSVs Only")
s.done()
