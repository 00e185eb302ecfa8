from scenario import Scenario, grid

s = Scenario()
d = s.last_dump()
flasks = [str(801 + i) for i in range(24)]
s.equal(d["state"]["FlaskList"][1:], flasks, "FlaskList holds the first 24 flasks")
s.equal([grid(d)["text"][r][5] for r in range(1, 26)], flasks + [""], "Flask column; initials row untouched")
s.expect("Flask file C:\\VONT\\O2Case02.txt lists more than 24 flasks; only the first 24 are used." in s.messages(),
         "one message naming the file")
s.done()
