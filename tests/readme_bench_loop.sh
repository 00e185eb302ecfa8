#!/bin/sh
# Runs the benchmark loop the README gives, word for word, in a build folder of its own that
# holds two benchmark programs and the *_autogen folder the build leaves beside them: every
# program runs, and nothing else is tried.
#   tests/readme_bench_loop.sh README
set -u
loop=$(grep -m1 '^for b in build/bench/bench_\*' "$1")
[ -n "$loop" ] || { echo "no benchmark loop in $1"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/build/bench/bench_a_autogen"
for n in a b; do
  printf '#!/bin/sh\necho ran %s\n' "$n" > "$work/build/bench/bench_$n"
  chmod +x "$work/build/bench/bench_$n"
done
out=$(cd "$work" && sh -c "$loop" 2>&1)
if [ "$out" != "$(printf 'ran a\nran b')" ]; then
  echo "the README loop printed:"; echo "$out"; exit 1
fi
