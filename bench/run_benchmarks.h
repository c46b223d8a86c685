#pragma once

#include <functional>

// The main of our Google Benchmark programs: fresh per-user folders (so a
// benchmark never touches the user's own files), a Qt application, then
// prepare (fixtures that need both) and the benchmarks. Answers the exit code.
int RunBenchmarks(int argc, char** argv, const std::function<void()>& prepare = {});
