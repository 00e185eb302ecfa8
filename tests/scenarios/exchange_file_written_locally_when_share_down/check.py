import os

from exchange_checker import check_exchange
from scenario import Scenario

s = Scenario()
prompts = [e for e in s.of("msg") if e["title"] == "Fix network path then retry"]
s.equal([p["text"] for p in prompts],
        ["Unable to write to Q:\\CODES\\0701\\exchange\\33RO20070705_001_hy1.csv. Fix network path (re-login) then "
         "select Retry; Cancel will write locally"] * 2, "the network prompt, asked again after Retry")
s.equal(s.messages()[-1], "Wrote C:\\VONT\\33RO20070705_001_hy1.csv: 1 station, 6 bottles.",
        "the message names the local file")
problems, _ = check_exchange(s.read_bytes("c", "vont", "33RO20070705_001_hy1.csv"))
s.equal(problems, [], "the local fall-back is the same sound file")
s.expect(not os.path.exists(s.host("q", "codes", "0701", "exchange", "33RO20070705_001_hy1.csv")),
         "nothing left in the network folder")
s.done()
