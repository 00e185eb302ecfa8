import os
from scenario import Scenario

s = Scenario()
err = open(os.path.join(s.root, "stderr.txt"), encoding="utf-8").read()
s.expect(err.startswith("line 3:") and "frobnicate" in err, "reason and line on standard error: %r" % err)
s.equal(s.dumps(), [], "the script stopped at the error")
s.done()
