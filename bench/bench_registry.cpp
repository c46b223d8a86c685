// Cost of an option read from an unchanged hive of about 500 values (a look at
// the shared write counter, a hash lookup for each name of the key path and
// one for the value), of the same read when the counter file is damaged (a
// stat of the hive on every read), of one value written into it (lock,
// re-check, whole-file atomic save), and of reading a hive whose one key lies
// N levels deep, up to the deepest path a hive may hold: linear in N, as each
// key above it is made once, from the top down.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/registry.h"
#include "platform/registry_paths.h"
#include "run_benchmarks.h"

namespace {
const QString kSettings = RegistryPaths::kSettingsKey;

void FillHive(TRegHive& hive) {
  hive.Update([](TRegHiveData& data) {
    for (int key = 0; key < 4; ++key)
      for (int value = 0; value < 100; ++value)
        data.SetValue(QString("Software\\Bench\\Key%1").arg(key), QString("Value%1").arg(value),
                      TRegValue::String(QString("some text of value %1").arg(value)));
    for (int value = 0; value < 100; ++value)
      data.SetValue(kSettings, QString("Option%1").arg(value), TRegValue::String(QString::number(value)));
  });
}

void BM_ReadStringUnchangedHive(benchmark::State& state) {
  TRegHive& hive = Registry().CurrentUser();
  const QString name = "Option57";
  for (auto _ : state) benchmark::DoNotOptimize(hive.ReadString(kSettings, name));
}
BENCHMARK(BM_ReadStringUnchangedHive);

void BM_ReadStringWithoutCounter(benchmark::State& state) {
  QTemporaryDir folder;
  QFile counter(folder.path() + "/registry.seq");
  if (!counter.open(QIODevice::WriteOnly) || counter.write("damaged") != 7) {
    state.SkipWithError("the damaged counter file cannot be written");
    return;
  }
  counter.close();
  TRegHive hive(folder.path() + "/user.reg", "HKEY_CURRENT_USER");
  FillHive(hive);
  const QString name = "Option57";
  for (auto _ : state) benchmark::DoNotOptimize(hive.ReadString(kSettings, name));
}
BENCHMARK(BM_ReadStringWithoutCounter);

void BM_WriteOneValue(benchmark::State& state) {
  TRegHive& hive = Registry().CurrentUser();
  int counter = 0;
  for (auto _ : state) hive.WriteString(kSettings, "Option3", QString::number(++counter));
}
BENCHMARK(BM_WriteOneValue);

void BM_ParseDeepKey(benchmark::State& state) {
  const QByteArray text = "REGEDIT4\n\n[HKEY_CURRENT_USER" + QByteArray("\\level").repeated(state.range(0)) + "]\n";
  for (auto _ : state) benchmark::DoNotOptimize(TRegHiveData::Parse(text, "HKEY_CURRENT_USER"));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseDeepKey)->RangeMultiplier(2)->Range(16, 512)->Complexity();
}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarks(argc, argv, [] { FillHive(Registry().CurrentUser()); });
}
