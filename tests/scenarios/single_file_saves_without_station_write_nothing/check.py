import os
from scenario import Scenario

s = Scenario()
s.equal(s.messages(), ["Nothing was saved: the Proc# box does not name a station."] * 5, "each entry says so")
s.equal(s.of("worksheet"), [], "no chl worksheet")
fixture = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "fixtures", "nav_cruise")


def tree(top):
    out = {}
    for d, _, files in os.walk(top):
        for f in files:
            with open(os.path.join(d, f), "rb") as fh:
                out[os.path.relpath(os.path.join(d, f), top)] = fh.read()
    return out


after = {k: v for k, v in tree(s.root).items() if k not in ("transcript.jsonl", "stderr.txt")}
s.equal(sorted(k for k in after if after[k] != tree(fixture).get(k)), [], "no file written or changed")
s.done()
