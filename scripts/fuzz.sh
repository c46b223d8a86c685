#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs every one
# for SECONDS (default 30), all at once, each on a copy of its seed corpus in
# fuzz/corpus/<target>/. Fails when any target finds a crash, a leak, a
# broken property or an input slower than 10 s; the input that did it is kept
# in build-fuzz/findings/<target>/. A target's tokens in
# fuzz/dict/<target>.dict, when there is such a file, guide the mutations.
#
#   scripts/fuzz.sh [SECONDS] [WORKERS]
#
# WORKERS (default 1) runs that many fuzzing processes per target on a shared
# corpus, for a longer run on several cores.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-30}
workers=${2:-1}
folder=build-fuzz
options=(-DCMAKE_CXX_COMPILER=clang++ -DVARKELION_FUZZ=ON -DVARKELION_TESTS=OFF -DVARKELION_BENCH=OFF)
if command -v ccache >/dev/null; then options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
cmake --build "$folder" --target vk_fuzz --parallel "$(nproc)"

work=$(mktemp -d "${TMPDIR:-/tmp}/varkelion-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
pids=()
names=()
for program in "$folder"/bin/fuzz_*; do
  name=${program##*/fuzz_}
  findings=$root/$folder/findings/$name
  rm -rf "$findings"
  mkdir -p "$work/$name/corpus" "$findings"
  dict=()
  if [ -f "fuzz/dict/$name.dict" ]; then dict=(-dict="$root/fuzz/dict/$name.dict"); fi
  # Each target in a folder of its own: with several workers libFuzzer
  # writes one log per worker into the working folder.
  (cd "$work/$name" && exec "$root/$program" corpus "$root/fuzz/corpus/$name" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -jobs="$workers" -workers="$workers" -print_final_stats=1 \
    -artifact_prefix="$findings/" "${dict[@]}" >"$work/$name/main.log" 2>&1) &
  pids+=($!)
  names+=("$name")
done

failed=0
for i in "${!pids[@]}"; do
  name=${names[$i]}
  log=$work/$name/all.log
  status=0
  wait "${pids[$i]}" || status=$?
  cat "$work/$name"/*.log >"$log"
  if [ "$status" -eq 0 ] && [ -z "$(ls -A "$root/$folder/findings/$name")" ]; then
    runs=$(grep -ho 'stat::number_of_executed_units: *[0-9]*' "$log" | awk '{ s += $2 } END { print s + 0 }')
    echo "fuzz $name: $runs runs, no finding"
  else
    failed=1
    echo "fuzz $name: FAILED, input kept in $folder/findings/$name/"
    grep -A30 -m1 'ERROR\|runtime error\|broken:' "$log" || tail -30 "$log"
  fi
done
exit "$failed"
