"""A strict check of a WHP-Exchange bottle file, as the data office's reader
(cchdo.hydro.read_exchange) reads one and as the format's rules ask beyond it.

The reader itself is no Debian package (it and its parameter list cchdo.params come only from
PyPI), so it cannot run in these tests; this checker refuses what it refuses:
  - a byte-order mark, bytes that are not UTF-8, a first line not starting with BOTTLE;
  - a line end the reader's str.splitlines() sees inside a line (VT, FF, FS, GS, RS, NEL, LS, PS);
  - a units line with more or fewer fields than the parameter line (this checker refuses the
    empty trailing fields the reader drops, too);
  - a parameter/unit pair not in its list, a name twice, a flag column without its parameter
    or for a parameter that takes none;
  - a data line whose field count differs from the parameter line (its data block is one array);
  - a numeric field with other characters than 0-9 . - or that is no number, an empty field;
  - a missing EXPOCODE, STNNBR, CASTNO, SAMPNO, DATE, TIME, LATITUDE, LONGITUDE or CTDPRS;
  - two lines of a cast with one SAMPNO, a cast with two values of a per-cast parameter;
  - a DATE that is no YYYYMMDD date, a TIME that is no hhmm time (2400 allowed);
  - a flag code not in its table (the CTD table has no 8), a flag that does not agree with the
    value (-999 with 1, 5 or 9, or CTD 5 or 9; a real value with every other code), the reader
    checking numeric columns only, this checker text columns too;
  - no END_DATA line.
Beyond the reader it checks the stamp, flag 0, identifiers' characters, the EXPOCODE's form and
the positions' ranges.

check_exchange(data) -> (problems, parsed): data are the file's bytes; problems the list of
rules broken (empty for a sound file); parsed the file's parts for further checks.
"""
import re
from datetime import datetime

# The parameters the export may write, with their units, types, flag tables and scope, as the
# data office's parameter list (cchdo.params) defines them.
# dtype: s string, i integer, d decimal; flags: bottle, ctd, water, or None (no flag column).
PARAMETERS = {
    ("EXPOCODE", None): ("s", None, "profile"),
    ("SECT_ID", None): ("s", None, "profile"),
    ("STNNBR", None): ("s", None, "profile"),
    ("CASTNO", None): ("i", None, "profile"),
    ("SAMPNO", None): ("s", None, "sample"),
    ("BTLNBR", None): ("s", "bottle", "sample"),
    ("DATE", None): ("s", None, "profile"),
    ("TIME", None): ("s", None, "profile"),
    ("LATITUDE", None): ("d", None, "profile"),
    ("LONGITUDE", None): ("d", None, "profile"),
    ("DEPTH", "METERS"): ("d", None, "profile"),
    ("CTDPRS", "DBAR"): ("d", "ctd", "sample"),
    ("CTDTMP", "ITS-90"): ("d", "ctd", "sample"),
    ("CTDSAL", "PSS-78"): ("d", "ctd", "sample"),
    ("SALNTY", "PSS-78"): ("d", "water", "sample"),
    ("OXYGEN", "UMOL/KG"): ("d", "water", "sample"),
    ("SILCAT", "UMOL/KG"): ("d", "water", "sample"),
    ("NITRAT", "UMOL/KG"): ("d", "water", "sample"),
    ("NITRIT", "UMOL/KG"): ("d", "water", "sample"),
    ("PHSPHT", "UMOL/KG"): ("d", "water", "sample"),
    ("NH4", "UMOL/KG"): ("d", "water", "sample"),
    ("TCARBN", "UMOL/KG"): ("d", "water", "sample"),
    ("ALKALI", "UMOL/KG"): ("d", "water", "sample"),
    ("PH_TOT", None): ("d", "water", "sample"),
    ("DELC13", "/MILLE"): ("d", "water", "sample"),
    ("DELO18", "/MILLE"): ("d", "water", "sample"),
    ("DOC", "UMOL/KG"): ("d", "water", "sample"),
    ("TOC", "UMOL/KG"): ("d", "water", "sample"),
    ("POC", "UG/KG"): ("d", "water", "sample"),
    ("PON", "UG/KG"): ("d", "water", "sample"),
    ("CHLORA", "UG/L"): ("d", "water", "sample"),
    ("PPHYTN", "UG/L"): ("d", "water", "sample"),
    ("PHYTOP", "1/ML"): ("d", "water", "sample"),
    ("HPLC", None): ("s", "water", "sample"),
    ("FCM", None): ("s", "water", "sample"),
    ("DNA", None): ("s", "water", "sample"),
}
# Codes of each flag table, and those that go with a missing value (-999).
FLAG_CODES = {"bottle": set("123456789"), "water": set("123456789"), "ctd": set("1234567") | {"9"}}
NO_VALUE = {"bottle": set("159"), "water": set("159"), "ctd": set("59")}
REQUIRED = ["EXPOCODE", "STNNBR", "CASTNO", "SAMPNO", "DATE", "LATITUDE", "LONGITUDE", "CTDPRS"]
# The reader's coordinates: never missing on a line.
COORDINATES = ["EXPOCODE", "STNNBR", "CASTNO", "SAMPNO", "DATE", "TIME", "LATITUDE", "LONGITUDE", "CTDPRS"]
IDENTIFIER = re.compile(r"^[0-9A-Za-z_]+$")
NUMBER = re.compile(r"^-?[0-9]*\.?[0-9]+$|^-?[0-9]+\.?$")
STAMP = re.compile(r"^BOTTLE,(\d{8})[A-Z0-9]+$")
# Characters besides LF and CR (checked apart) that end a line for str.splitlines(), which the
# reader splits the file with.
LINE_BREAKS = re.compile("[\x0b\x0c\x1c\x1d\x1e\x85\u2028\u2029]")


def missing(value):
    return value.startswith("-999")


def check_exchange(data):
    problems = []
    parsed = {"comments": [], "names": [], "units": [], "rows": []}
    if data.startswith(b"\xef\xbb\xbf"):
        problems.append("starts with a byte-order mark")
    if b"\r" in data:
        problems.append("has CR in its line ends")
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as e:
        return [f"not UTF-8: {e}"], parsed
    if not text.startswith("BOTTLE"):
        return problems + ["does not start with BOTTLE"], parsed
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    for ln, line in enumerate(lines, start=1):
        if LINE_BREAKS.search(line):
            problems.append(f"line {ln}: holds a character the reader takes as a line end")
    m = STAMP.match(lines[0])
    if not m:
        problems.append(f"stamp line {lines[0]!r} is not BOTTLE,YYYYMMDD followed by the writer's code in capitals")
    else:
        try:
            datetime.strptime(m.group(1), "%Y%m%d")
        except ValueError:
            problems.append(f"stamp date {m.group(1)} is no date")
    i = 1
    while i < len(lines) and lines[i].startswith("#"):
        parsed["comments"].append(lines[i])
        i += 1
    if i + 1 >= len(lines):
        return problems + ["no parameter and units lines"], parsed
    names_line, units_line = lines[i], lines[i + 1]
    names = names_line.split(",")
    units = units_line.split(",")
    parsed["names"], parsed["units"] = names, units
    if names_line.endswith(","):
        problems.append("parameter line ends in a comma")
    if len(units) != len(names):
        problems.append(f"units line has {len(units)} fields for {len(names)} parameters")
    if len(set(names)) != len(names):
        problems.append("a parameter name occurs twice")
    for n in names:
        if not n or n != n.upper() or any(not (0x21 <= ord(c) <= 0x7E) for c in n):
            problems.append(f"parameter name {n!r} is empty, not in capitals or not printable ASCII")
    columns = {}  # name -> (index, definition)
    for k, (n, u) in enumerate(zip(names, units)):
        n, u = n.strip(), (u.strip() or None)
        if n.endswith("_FLAG_W"):
            base = n[: -len("_FLAG_W")]
            if u is not None:
                problems.append(f"flag column {n} has a unit")
            if base not in names:
                problems.append(f"flag column {n} without its parameter")
            continue
        d = PARAMETERS.get((n, u))
        if d is None:
            problems.append(f"parameter {n} [{u}] is not in the data office's list")
            continue
        columns[n] = (k, d)
    for n in names:
        if n.endswith("_FLAG_W"):
            base = n[: -len("_FLAG_W")]
            if base in columns and columns[base][1][1] is None:
                problems.append(f"{base} takes no flag column, yet {n} is there")
    for r in REQUIRED:
        if r not in columns:
            problems.append(f"required column {r} missing")
    body = lines[i + 2:]
    if "END_DATA" not in body:
        return problems + ["no END_DATA line"], parsed
    body = body[: body.index("END_DATA")]
    keys = set()
    casts = {}
    for ln, line in enumerate(body, start=i + 3):
        fields = line.split(",")
        if line.endswith(","):
            problems.append(f"line {ln}: ends in a comma")
        if len(fields) != len(names):
            problems.append(f"line {ln}: {len(fields)} fields for {len(names)} parameters")
            continue
        fields = [f.strip() for f in fields]
        row = dict(zip(names, fields))
        parsed["rows"].append(row)
        for n, (k, (dtype, flags, scope)) in columns.items():
            v = fields[k]
            if v == "":
                problems.append(f"line {ln}: {n} is empty (missing is -999)")
                continue
            if dtype in "di" and not missing(v) and not NUMBER.match(v):
                problems.append(f"line {ln}: {n} {v!r} is no plain number")
            if dtype == "i" and not missing(v) and not v.lstrip("-").isdigit():
                problems.append(f"line {ln}: {n} {v!r} is no integer")
            if n in COORDINATES and missing(v):
                problems.append(f"line {ln}: {n} is missing")
            if flags:
                f = row.get(n + "_FLAG_W")
                if f is None:
                    continue
                if f not in FLAG_CODES[flags]:
                    problems.append(f"line {ln}: {n}_FLAG_W {f!r} is not a code of the {flags} table")
                elif missing(v) != (f in NO_VALUE[flags]):
                    problems.append(f"line {ln}: {n} {v!r} does not agree with its flag {f}")
        for n in ("STNNBR", "SAMPNO", "BTLNBR"):
            if n in row and not missing(row[n]) and not IDENTIFIER.match(row[n]):
                problems.append(f"line {ln}: {n} {row[n]!r} holds other characters than 0-9 A-Z a-z _")
        e = row.get("EXPOCODE", "")
        if len(e) > 14 or not re.match(r"^[0-9A-Z]{4}\d{8}", e):
            problems.append(f"line {ln}: EXPOCODE {e!r} is not a ship code and a date, 14 characters at most")
        try:
            if not re.match(r"^\d{8}$", row.get("DATE", "")):
                raise ValueError
            datetime.strptime(row["DATE"], "%Y%m%d")
        except ValueError:
            problems.append(f"line {ln}: DATE {row.get('DATE')!r} is not YYYYMMDD")
        t = row.get("TIME")
        if t is not None and t != "2400" and not (re.match(r"^\d{4}$", t) and int(t[:2]) <= 23 and int(t[2:]) <= 59):
            problems.append(f"line {ln}: TIME {t!r} is not hhmm")
        for n, limit in (("LATITUDE", 90), ("LONGITUDE", 180)):
            if NUMBER.match(row.get(n, "")) and abs(float(row[n])) > limit:
                problems.append(f"line {ln}: {n} {row[n]} out of range")
        key = (row.get("EXPOCODE"), row.get("STNNBR"), row.get("CASTNO"), row.get("SAMPNO"))
        if key in keys:
            problems.append(f"line {ln}: EXPOCODE+STNNBR+CASTNO+SAMPNO {key} twice")
        keys.add(key)
        cast = casts.setdefault(key[:3], {})
        for n, (k, (dtype, flags, scope)) in columns.items():
            if scope == "profile":
                if cast.setdefault(n, fields[k]) != fields[k]:
                    problems.append(f"line {ln}: {n} {fields[k]!r} differs within cast {key[:3]}")
    return problems, parsed
