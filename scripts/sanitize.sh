#!/usr/bin/env bash
# Builds the tree with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ and runs the unit and ui tests there, on the offscreen platform
# inside a private D-Bus session. The engine tests stay out: Qt WebEngine and
# its own processes are not built with the sanitizers.
# Any report fails its test: a memory error or undefined behaviour stops the
# process, and a leak found at exit gives it a failing exit status.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh asan
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:strict_init_order=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
exec dbus-run-session -- \
  ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)" -L 'unit|ui' "$@"
