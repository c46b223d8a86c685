#include "run_benchmarks.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include "support/temp_environment.h"

int RunBenchmarks(int argc, char** argv, const std::function<void()>& prepare) {
  TTempEnvironment environment;
  QCoreApplication app(argc, argv);
  if (prepare) prepare();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
