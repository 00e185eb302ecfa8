import os
from scenario import Scenario

s = Scenario()
msgs = s.of("msg")
s.equal([(m["text"], m["title"], m["buttons"], m["answer"]) for m in msgs],
        [("Quit? Y/N", "Exit Program?", "YesNo", None)], "the unanswered question")
err = open(os.path.join(s.root, "stderr.txt"), encoding="utf-8").read()
s.expect(err.startswith("line 3:") and "Quit? Y/N" in err, "reason and line on standard error: %r" % err)
s.equal(s.dumps(), [], "the script stopped at the question")
s.done()
