// The privacy cleanup's wipe against GNU shred on the same data in the same
// run: 5,000 files of 8 KB overwritten, renamed and deleted (our folder
// wiper with 1 and 3 passes, "shred -n 1 -u" and "shred -n 3 -u"), and one
// file of 200 MB overwritten in place (our overwriter with 1 and 3 passes,
// "shred -n 1" and "shred -n 3"). Each case makes its data before the clock
// runs and flushes it to the disk, so that no case pays for the writes of
// another. Targets: the files in at most half the time of "shred -n 1 -u",
// the big file at least as fast as "shred -n 1".
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "cleanup/file_overwrite.h"
#include "cleanup/folder_wiper.h"

namespace {
constexpr int kSmallFiles = 5000;
constexpr qint64 kSmallSize = 8 * 1024;
constexpr qint64 kBigSize = 200LL * 1024 * 1024;

QStringList MakeSmallFiles(const QString& folder) {
  const QByteArray content(kSmallSize, 'd');
  QStringList paths;
  for (int i = 0; i < kSmallFiles; ++i) {
    // Names of several letters, as cache entries have, so scrambling has work.
    const QString path = QString("%1/f_%2_entry.cache").arg(folder).arg(i);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(content);
    paths << path;
  }
  sync();
  return paths;
}

QString MakeBigFile(const QString& folder) {
  const QString path = folder + "/big.bin";
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) {
    const QByteArray chunk(1024 * 1024, 'b');
    for (qint64 written = 0; written < kBigSize; written += chunk.size()) file.write(chunk);
  }
  file.close();
  sync();
  return path;
}

bool RunShred(const QStringList& arguments) {
  QProcess shred;
  shred.start("shred", arguments);
  return shred.waitForFinished(-1) && shred.exitStatus() == QProcess::NormalExit && shred.exitCode() == 0;
}

void BM_WipeFiles(benchmark::State& state) {
  const auto method = static_cast<TWipeMethod>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    QTemporaryDir folder;
    MakeSmallFiles(folder.path());
    state.ResumeTiming();
    auto* wiper = new TQRFolderWiperThread(folder.path());
    wiper->SetMethod(method);
    wiper->start();
    wiper->wait();
    state.PauseTiming();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!QDir(folder.path()).isEmpty()) state.SkipWithError("files were left");
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * kSmallFiles * kSmallSize);
}
BENCHMARK(BM_WipeFiles)->ArgName("method")->Arg(0)->Arg(1)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ShredFiles(benchmark::State& state) {
  const QString passes = QString::number(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    QTemporaryDir folder;
    const QStringList files = MakeSmallFiles(folder.path());
    state.ResumeTiming();
    if (!RunShred(QStringList{"-n", passes, "-u"} + files)) state.SkipWithError("shred failed");
  }
  state.SetBytesProcessed(state.iterations() * kSmallFiles * kSmallSize);
}
BENCHMARK(BM_ShredFiles)->ArgName("passes")->Arg(1)->Arg(3)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OverwriteBigFile(benchmark::State& state) {
  const auto method = static_cast<TWipeMethod>(state.range(0));
  QTemporaryDir folder;
  const QString path = MakeBigFile(folder.path());
  const std::atomic_bool never = false;
  TOverwriter overwriter(method, never);
  for (auto _ : state) {
    const int file = open(QFile::encodeName(path).constData(), O_WRONLY);
    if (!overwriter.Overwrite(file, kBigSize, false)) state.SkipWithError("the overwrite failed");
    close(file);
  }
  state.SetBytesProcessed(state.iterations() * kBigSize * (method == TWipeMethod::OnePass ? 1 : 3));
}
BENCHMARK(BM_OverwriteBigFile)->ArgName("method")->Arg(0)->Arg(1)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ShredBigFile(benchmark::State& state) {
  const QString passes = QString::number(state.range(0));
  QTemporaryDir folder;
  const QString path = MakeBigFile(folder.path());
  for (auto _ : state)
    if (!RunShred({"-n", passes, path})) state.SkipWithError("shred failed");
  state.SetBytesProcessed(state.iterations() * kBigSize * state.range(0));
}
BENCHMARK(BM_ShredBigFile)->ArgName("passes")->Arg(1)->Arg(3)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (QStandardPaths::findExecutable("shred").isEmpty()) {
    std::fprintf(stderr, "bench_cleanup: GNU shred (coreutils) is needed for the comparison\n");
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
