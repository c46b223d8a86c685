#!/usr/bin/env bash
# Quick start: install what is missing, build, start the browser.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
exec build/bin/varkelion "$@"
