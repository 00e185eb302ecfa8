import os

from exchange_checker import check_exchange
from scenario import Scenario

s = Scenario()
prompts = [e for e in s.of("msg") if e["title"] == "Fix network path then retry"]
s.equal([p["text"] for p in prompts],
        ["Unable to write to Q:\\CODES\\0701\\exchange\\33RO20070705_001_hy1.csv. Fix network path (re-login) then "
         "select Retry; Cancel will write locally"] * 2, "the network prompt, asked again after Retry")
exports = [e["text"] for e in s.of("msg") if e["title"] == "Export Exchange Bottle File"]
s.equal(exports, ["Wrote C:\\VONT\\33RO20070705_001_hy1.csv: 1 station, 6 bottles."], "the message names the local file")
local = s.read_bytes("c", "vont", "33RO20070705_001_hy1.csv")
problems, _ = check_exchange(local)
s.equal(problems, [], "the local fall-back is the same sound file")
# Sent home from the File menu once the share is back: the same bytes, LF line ends and all.
home = s.host("q", "codes", "0701", "exchange", "33RO20070705_001_hy1.csv")
s.expect(os.path.exists(home) and open(home, "rb").read() == local, "the local file sent home unchanged")
s.done()
