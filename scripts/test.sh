#!/usr/bin/env bash
# Quick start: install what is missing, build (with GCC, and with clang in a
# second folder that is only compiled), run the unit and ui tests once more in
# a build with the sanitizers, fuzz each parser of outside text for 30 s (all
# at once, with clang in build-fuzz/), run the whole test suite.
# Tests get their display (offscreen, or a private X server for the engine
# tests) and a private D-Bus session from here, never from the machine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
scripts/build.sh clang
scripts/sanitize.sh
scripts/fuzz.sh 30
export QT_QPA_PLATFORM=offscreen
exec dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --test-dir build --output-on-failure --parallel "$(nproc)" "$@"
