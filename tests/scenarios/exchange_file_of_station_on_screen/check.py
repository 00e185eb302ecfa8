from exchange_checker import check_exchange
from scenario import Scenario, box

s = Scenario()
d = s.last_dump()
s.equal([box(d, "Text1(%d)" % i, "frmExchange") for i in range(3)], ["33RO20070705", "", "OCEUCSDABC"],
        "the window shows the kept values")
s.equal(d["windows"]["frmExchange"]["controls"]["Option1(0)"]["value"], True, "this station chosen")
s.equal(s.messages(), ["Wrote Q:\\CODES\\0701\\exchange\\33RO20070705_001_hy1.csv: 1 station, 6 bottles."],
        "the export names its file, station and bottles")
data = s.read_bytes("q", "codes", "0701", "exchange", "33RO20070705_001_hy1.csv")
problems, f = check_exchange(data)
s.equal(problems, [], "the station export passes the checker")
s.equal({r["STNNBR"] for r in f["rows"]}, {"1"}, "only the station on screen")
s.equal({r["SECT_ID"] for r in f["rows"]}, {"-999"}, "no SECT_ID given: -999")
s.done()
