#!/usr/bin/env bash
# Fuzzes the harnesses of fuzz/ with AFL++.
#   fuzz/run.sh [SECONDS] [TARGET...]
# Runs each target (default: all of them) for SECONDS (default 600), at most
# FUZZ_JOBS (default 2) at a time, under nice.  The programs are built in
# build-fuzz/ with afl-g++ (the GBK literals need GCC), with AddressSanitizer,
# UndefinedBehaviorSanitizer and the standard library's own checks.  Each target starts
# from fuzz/seeds/<target>/ and keeps its state in build-fuzz/afl/<target>/; a
# second run goes on from there.  At the end a table gives the executions,
# crashes and hangs of each target; a found case is kept, once fixed, in
# fuzz/crashes/<target>/ so that the replay tests run it from then on.
# Exits 1 when a crash or hang was found.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
shift || true
all=(scramble gbk translate datetime shensha net_name numbers)
targets=("${@:-${all[@]}}")
jobs=${FUZZ_JOBS:-2}
build=build-fuzz

command -v afl-g++ >/dev/null || { echo "afl-g++ is missing (Debian package afl++; ./dev fuzz installs it)" >&2; exit 2; }

# GCC's -fsanitize=undefined leaves out float-cast-overflow: a number too
# large for an integer (a date value of 1e300) is caught by adding it.
CXX=afl-g++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZORVATH_GUI=OFF -DZORVATH_BENCH=OFF -DZORVATH_SANITIZE=ON \
  "-DCMAKE_CXX_FLAGS=-D_GLIBCXX_ASSERTIONS -fsanitize=float-cast-overflow -fno-sanitize-recover=float-cast-overflow" >/dev/null
AFL_QUIET=1 nice cmake --build "$build" --target "${targets[@]/#/fuzz_}"

export AFL_SKIP_CPUFREQ=1 AFL_NO_UI=1 AFL_NO_AFFINITY=1 AFL_AUTORESUME=1
export AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 ZORVATH_FUZZ_QUIET=1
mkdir -p "$build/afl"
run() { # target
  nice afl-fuzz -V "$seconds" -m none -t 2000 -i "fuzz/seeds/$1" -o "$build/afl/$1" \
    -- "$build/bin/fuzz_$1" @@ >"$build/afl/$1.log" 2>&1 || echo "afl-fuzz for $1 failed: see $build/afl/$1.log" >&2
}
running=0
for t in "${targets[@]}"; do
  if ((running >= jobs)); then
    wait -n || true
    running=$((running - 1))
  fi
  echo "fuzzing $t for $seconds s"
  run "$t" &
  running=$((running + 1))
done
wait

found=0
printf '%-10s %12s %9s %8s %8s %6s\n' target executions execs/s corpus crashes hangs
for t in "${targets[@]}"; do
  stats=$build/afl/$t/default/fuzzer_stats
  [ -f "$stats" ] || { printf '%-10s no statistics\n' "$t"; found=1; continue; }
  get() { awk -v k="$1" '$1 == k { print $3 }' "$stats"; }
  printf '%-10s %12s %9s %8s %8s %6s\n' "$t" "$(get execs_done)" "$(get execs_per_sec)" \
    "$(get corpus_count)" "$(get saved_crashes)" "$(get saved_hangs)"
  if [ "$(get saved_crashes)" != 0 ] || [ "$(get saved_hangs)" != 0 ]; then found=1; fi
done
for t in "${targets[@]}"; do
  for f in "$build/afl/$t"/default/crashes/id:* "$build/afl/$t"/default/hangs/id:*; do
    [ -e "$f" ] && echo "found: $f"
  done
done
exit $found
