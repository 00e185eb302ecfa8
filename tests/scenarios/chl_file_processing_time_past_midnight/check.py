from scenario import Scenario

s = Scenario()
ws = s.of("worksheet")
s.equal(len(ws), 1, "one worksheet")
if ws:
    s.equal((ws[0]["cells"]["G3"], ws[0]["cells"]["H3"]), ("07/17/2015", "00:05"), "the next day, 00:05")
    s.equal(ws[0]["path"], "Q:\\CODES\\0701\\Chl\\0701ChlForm001.xls", "ChlFormPath")
s.done()
