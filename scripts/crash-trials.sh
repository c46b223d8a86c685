#!/usr/bin/env bash
# The long crash run: kills the real browser TRIALS times at random moments
# (start-up, running, exit stores, a save's temporary file) and checks its
# files and the next start after each kill. The kills are shared among JOBS
# test processes, each on its own profile; every job prints its numbers and
# the script adds them up. Usage: scripts/crash-trials.sh [TRIALS] [JOBS]
# (default 500 kills in 4 jobs). Runs the already built test program
# build/bin/test_shell_crash; VK_CRASH_SEED fixes the first job's seed.
set -euo pipefail
cd "$(dirname "$0")/.."
trials=${1:-500}
jobs=${2:-4}
program=build/bin/test_shell_crash
[[ -x $program ]] || { echo "build first: $program is missing" >&2; exit 2; }

if [[ -z ${VK_CRASH_SESSION:-} ]]; then
  export VK_CRASH_SESSION=1 QT_QPA_PLATFORM=offscreen
  exec dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$trials" "$jobs"
fi

logs=$(mktemp -d /tmp/crashes-trials.XXXXXX)
base_seed=${VK_CRASH_SEED:-$RANDOM$RANDOM}
pids=()
for ((job = 0; job < jobs; ++job)); do
  share=$((trials / jobs + (job < trials % jobs ? 1 : 0)))
  VK_CRASH_TRIALS=$share VK_CRASH_SEED=$((base_seed + job)) \
    "$program" --gtest_filter='CrashTrials.*' >"$logs/$job.log" 2>&1 &
  pids+=($!)
done
failed=0
for ((job = 0; job < jobs; ++job)); do
  wait "${pids[$job]}" || failed=1
  grep -E '^crash trials:' "$logs/$job.log" || true
  if grep -q '\[  FAILED  \]' "$logs/$job.log"; then
    failed=1
    grep -E 'trial [0-9]+|the final start|Failure|Expected|Which is' "$logs/$job.log" | head -40
  fi
done
awk '/^crash trials:/ {
       for (i = 1; i <= NF; ++i) {
         if ($(i + 1) == "kills") kills += $i
         if ($(i + 1) == "files" && $(i + 2) == "checked,") files += $i
         if ($(i + 1) == "restarts") restarts += $i
         if ($(i + 1) == "temporary" && $(i + 3) == "left") left += $i
         if ($(i + 1) == "still") still += $i
         if ($i == "last.dat" || $i == "user.reg" || $i == "machine.reg" || $i == "classes.reg" || $i ~ /\.(dat|kgf)$/)
           if ($(i + 1) ~ /^[0-9]+;?$/) { met += $(i + 1) + 0 }
       }
     }
     END {
       printf "total: %d kills, %d on a save'\''s temporary file, %d files checked, %d restarts verified, ", kills, met, files, restarts
       printf "%d temporary files left by kills, %d still there at the end\n", left, still
     }' \
  "$logs"/*.log
echo "logs: $logs"
exit "$failed"
