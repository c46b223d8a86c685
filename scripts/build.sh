#!/usr/bin/env bash
# Configures and builds Varkelion in build/ (tests and benchmarks included).
# "scripts/build.sh clang" builds the same tree with clang in build-clang/,
# so a construct only one of the two compilers accepts is caught.
# "scripts/build.sh asan" builds it with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/ (tests, no benchmarks); clang
# builds it in about two thirds of GCC's time and finds the same.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=build
options=()
case "${1:-}" in
  clang)
    folder=build-clang
    options+=(-DCMAKE_CXX_COMPILER=clang++)
    ;;
  asan)
    folder=build-asan
    options+=(-DCMAKE_CXX_COMPILER=clang++ -DVARKELION_SANITIZE=ON -DVARKELION_BENCH=OFF)
    ;;
esac
if command -v ccache >/dev/null; then options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
cmake --build "$folder" --parallel "$(nproc)"
