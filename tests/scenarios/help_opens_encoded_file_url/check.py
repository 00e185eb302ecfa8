import json
import os
import shutil
import subprocess
import tempfile
from urllib.parse import unquote, urlparse

from scenario import Scenario

s = Scenario()
page = ("c", "vont", "help2012", "module_1.htm")
s.equal([h["url"] for h in s.of("help")], ["file://" + os.path.join(s.root, *page)], "a plain folder")

base = tempfile.mkdtemp()
try:
    root = os.path.join(base, "Cruise 07 #1 é")
    shutil.copytree(s.root, root)
    env = dict(os.environ, VONT_ROOT=root, VONT_NO_USER_MAP="1")
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "script.vrs")
    out = subprocess.run([os.environ["VONT_RUN"], script], env=env, capture_output=True, text=True).stdout
    urls = [e["url"] for e in map(json.loads, out.splitlines()) if e["event"] == "help"]
    s.equal(len(urls), 1, "one help request")
    for url in urls:
        s.equal(url, "file://" + base + "/Cruise%2007%20%231%20%C3%A9/c/vont/help2012/module_1.htm", "encoded URL")
        s.equal(unquote(urlparse(url).path), os.path.join(root, *page), "the URL names the page")
        s.expect(os.path.isfile(unquote(urlparse(url).path)), "the page is there")
finally:
    shutil.rmtree(base)
s.done()
