#!/usr/bin/env bash
# Runs one vont-run scenario: run_scenario.sh VONT_RUN SCENARIO_DIR FIXTURES_DIR
#   SCENARIO_DIR/fixture   (optional) name of a cruise folder under FIXTURES_DIR copied in first
#   SCENARIO_DIR/cruise/   (optional) files copied over it (drive folders c/, q/, ...)
#   SCENARIO_DIR/script.vrs  the script, run with VONT_ROOT at the copy
#   SCENARIO_DIR/exit      (optional) the expected exit status, default 0
#   SCENARIO_DIR/check.py  (optional) python3 check.py TRANSCRIPT ROOT, must exit 0; VONT_RUN names
#                          the runner, so a check can start the program again on the same root
#   SCENARIO_DIR/expected/ (optional) every file under it must equal, byte for byte,
#                          the file at the same place under the root after the run
set -u
run=$1 dir=$2 fixtures=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
if [ -f "$dir/fixture" ]; then
  cp -R "$fixtures/$(tr -d '[:space:]' < "$dir/fixture")/." "$root/"
fi
[ -d "$dir/cruise" ] && cp -R "$dir/cruise/." "$root/"
VONT_ROOT="$root" VONT_NO_USER_MAP=1 "$run" "$dir/script.vrs" > "$root/transcript.jsonl" 2> "$root/stderr.txt"
rc=$?
want=0
[ -f "$dir/exit" ] && want=$(tr -d '[:space:]' < "$dir/exit")
fail=0
if [ "$rc" != "$want" ]; then
  echo "exit status $rc, expected $want"; cat "$root/stderr.txt"; fail=1
fi
if [ -f "$dir/check.py" ]; then
  VONT_RUN="$run" PYTHONPATH="$(dirname "$0")/scenarios" python3 "$dir/check.py" "$root/transcript.jsonl" "$root" || fail=1
fi
if [ -d "$dir/expected" ]; then
  while IFS= read -r -d '' f; do
    rel=${f#"$dir/expected/"}
    if ! cmp -s "$f" "$root/$rel"; then
      echo "differs from expected: $rel"
      [ -f "$root/$rel" ] && diff <(od -c "$f") <(od -c "$root/$rel") | head -20 || echo "(missing)"
      fail=1
    fi
  done < <(find "$dir/expected" -type f -print0)
fi
if [ "$fail" != 0 ]; then
  echo "--- transcript"; head -c 4000 "$root/transcript.jsonl"
fi
exit $fail
