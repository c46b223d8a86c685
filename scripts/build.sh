#!/usr/bin/env bash
# Configures and builds Varkelion in build/ (tests and benchmarks included).
# "scripts/build.sh clang" builds the same tree with clang in build-clang/,
# so a construct only one of the two compilers accepts is caught.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=build
options=()
if [ "${1:-}" = clang ]; then
  folder=build-clang
  options+=(-DCMAKE_CXX_COMPILER=clang++)
fi
if command -v ccache >/dev/null; then options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
cmake --build "$folder" --parallel "$(nproc)"
