// The history of visited pages: what a navigation costs on its own path
// (queueing the visit), writing a burst of visits, and the side bar's and
// the address bar's queries over 20,000 addresses.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <memory>

#include "browsing/url_history/history_store.h"
#include "run_benchmarks.h"

namespace {
constexpr int kAddresses = 20000;

QString Address(int i) { return QStringLiteral("https://site%1.example/page/%2").arg(i % 500).arg(i); }

// One store filled once for the queries.
THistoryStore& FilledStore() {
  static QTemporaryDir folder;
  static std::unique_ptr<THistoryStore> store;
  if (!store) {
    store = std::make_unique<THistoryStore>(folder.filePath("history.db"));
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < kAddresses; ++i)
      store->AddVisit(Address(i), QStringLiteral("Page %1 of site %2").arg(i).arg(i % 500), now.addSecs(-60 * i));
    store->Flush();
  }
  return *store;
}

void BM_QueueVisit(benchmark::State& state) {
  QTemporaryDir folder;
  THistoryStore store(folder.filePath("history.db"));
  const QDateTime now = QDateTime::currentDateTime();
  int i = 0;
  for (auto _ : state) {
    store.AddVisit(Address(++i), QString(), now);
    if (i % 1000 == 0) {
      state.PauseTiming();
      store.Flush();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_QueueVisit)->Unit(benchmark::kMicrosecond);

void BM_WriteBurst(benchmark::State& state) {
  QTemporaryDir folder;
  THistoryStore store(folder.filePath("history.db"));
  const QDateTime now = QDateTime::currentDateTime();
  int i = 0;
  for (auto _ : state) {
    for (int n = 0; n < state.range(0); ++n) {
      store.AddVisit(Address(++i), QString(), now);
      store.SetTitle(Address(i), QStringLiteral("Title"));
    }
    store.Flush();
  }
}
BENCHMARK(BM_WriteBurst)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_Complete(benchmark::State& state) {
  THistoryStore& store = FilledStore();
  for (auto _ : state) benchmark::DoNotOptimize(store.Complete(QStringLiteral("site42.ex")));
}
BENCHMARK(BM_Complete)->Unit(benchmark::kMillisecond);

void BM_Find(benchmark::State& state) {
  THistoryStore& store = FilledStore();
  for (auto _ : state) benchmark::DoNotOptimize(store.Find(QStringLiteral("PAGE 1234")));
}
BENCHMARK(BM_Find)->Unit(benchmark::kMillisecond);

void BM_TreeFirstLevel(benchmark::State& state) {
  THistoryStore& store = FilledStore();
  for (auto _ : state) benchmark::DoNotOptimize(store.Periods(QDate::currentDate()));
}
BENCHMARK(BM_TreeFirstLevel)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
