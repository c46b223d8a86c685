// Option reads and writes on a hive of about 500 values, and loading and
// saving a list file of 10,000 lines.
#include <benchmark/benchmark.h>


#include "platform/registry.h"
#include "platform/registry_paths.h"
#include "settings/data_files.h"
#include "settings/list_file.h"
#include "settings/options.h"
#include "run_benchmarks.h"

namespace {
constexpr int kHiveValues = 500;
constexpr int kListLines = 10000;

void FillHive() {
  static bool done = false;
  if (done) return;
  done = true;
  const QString key = QString::fromLatin1(RegistryPaths::kSettingsKey);
  Registry().CurrentUser().Update([&](TRegHiveData& data) {
    for (int i = 0; i < kHiveValues; ++i)
      data.SetValue(key, QStringLiteral("Filler%1").arg(i), TRegValue::String(QString::number(i)));
    data.SetValue(key, QStringLiteral("KelionBarWidth"), TRegValue::String(QStringLiteral("300")));
  });
}

QStringList SampleList() {
  QStringList list;
  list.reserve(kListLines);
  for (int i = 0; i < kListLines; ++i)
    list.append(QStringLiteral("Keyword%1=https://www.example.com/search?q=%s&n=%1").arg(i));
  return list;
}

void BM_GetInt(benchmark::State& state) {
  FillHive();
  TVKOptions options(Registry().CurrentUser());
  for (auto _ : state) benchmark::DoNotOptimize(options.GetInt(TIntOption::KelionBarWidth));
}
BENCHMARK(BM_GetInt);

void BM_SetInt(benchmark::State& state) {
  FillHive();
  TVKOptions options(Registry().CurrentUser());
  qint32 value = 0;
  for (auto _ : state) options.SetInt(TIntOption::AutoRefresh, ++value);
}
BENCHMARK(BM_SetInt)->Unit(benchmark::kMicrosecond);

void BM_LoadList(benchmark::State& state) {
  const QString path = DataFolder() + QStringLiteral("bench_load.dat");
  SaveListFile(path, SampleList());
  for (auto _ : state) benchmark::DoNotOptimize(LoadListFile(path));
}
BENCHMARK(BM_LoadList)->Unit(benchmark::kMillisecond);

void BM_SaveList(benchmark::State& state) {
  const QString path = DataFolder() + QStringLiteral("bench_save.dat");
  const QStringList list = SampleList();
  for (auto _ : state) SaveListFile(path, list);
}
BENCHMARK(BM_SaveList)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
