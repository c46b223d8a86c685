// Whole-process start-up of the browser on a fresh profile, medians of
// several runs, each with its own per-user folders and session bus:
// - a cold start with a local page's address until that page has finished
//   loading (its load event asked the test server for a beacon), and a
//   second start handing an address to the running browser: until the second
//   start has exited, and until that tab has finished loading;
// - the restore of 1 and of 50 saved tabs (the default start-up mode brings
//   back the tabs of last.dat): the window shown, the active tab loaded, how
//   many other tabs asked for their page within 10 s, and the memory (PSS)
//   and renderer processes of the whole process tree after 10 s;
// - the memory and renderers with 1 tab, and with 10 tabs opened one by one
//   (the first by the start, nine handed over by second starts), each 3 s
//   after its last page finished loading.
#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "browser_run.h"
#include "process_tree.h"
#include "settings/data_files.h"
#include "settings/list_file.h"
#include "shell/open_tabs/last_tabs.h"
#include "window_shown.h"

namespace {
constexpr int kStartRuns = 5;
constexpr int kScaleRuns = 3;
constexpr qint64 kTimeoutMs = 60000;
constexpr qint64 kRestoreWindowMs = 10000;  // what a restore does in its first 10 s
constexpr qint64 kSettleMs = 3000;          // memory is taken this long after the last page loaded
constexpr int kOneByOneTabs = 10;

// A failed run ends the benchmark (a median over fewer runs would mislead),
// once its browser has been stopped.
[[noreturn]] void Fail(const char* what, int run) {
  throw std::runtime_error("run " + std::to_string(run) + ": " + what);
}

qint64 Median(std::vector<qint64> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

long long MedianOf(const std::vector<qint64>& values) { return static_cast<long long>(Median(values)); }
long long MedianMbOf(const std::vector<qint64>& kilobytes) { return static_cast<long long>(Median(kilobytes) / 1024); }

bool Loaded(const TBrowserRun& run, const QString& name) { return run.RequestedAt(TBrowserRun::BeaconPath(name)) >= 0; }

QString TabName(int index) { return QStringLiteral("tab%1").arg(index); }

struct TMemory {
  qint64 PssKb = 0;
  qint64 RssKb = 0;
  int Renderers = 0;
};

TMemory MemoryOf(const TBrowserRun& run) {
  const QList<qint64> tree = ProcessTree(run.Pid());
  return {PssKb(tree), RssKb(tree), RendererCount(tree)};
}

// Medians of the memory figures of several runs.
struct TMemoryFigures {
  void Add(const TMemory& memory) {
    Pss.push_back(memory.PssKb);
    Rss.push_back(memory.RssKb);
    Renderers.push_back(memory.Renderers);
  }
  // "PSS 1234 MB (RSS 2345 MB), renderers 2"
  std::string Text() const {
    char text[96];
    std::snprintf(text, sizeof text, "PSS %lld MB (RSS %lld MB), renderers %lld", MedianMbOf(Pss), MedianMbOf(Rss),
                  MedianOf(Renderers));
    return text;
  }
  std::vector<qint64> Pss, Rss, Renderers;
};

// --- cold start and a second start handing over its address ---

struct TStartRun {
  qint64 ColdStartMs = -1;
  qint64 ForwardMs = -1;
  qint64 ForwarderExitMs = -1;
};

TStartRun RunStart(int index) {
  TBrowserRun run;
  const QString first = QStringLiteral("first%1").arg(index);
  const QString second = QStringLiteral("second%1").arg(index);
  const QString firstUrl = run.AddPage(first);
  const QString secondUrl = run.AddPage(second);
  TStartRun result;
  run.Start({firstUrl});
  if (!run.RunUntil([&] { return Loaded(run, first); }, kTimeoutMs)) return result;
  result.ColdStartMs = run.RequestedAt(TBrowserRun::BeaconPath(first));

  const qint64 handOver = run.Elapsed();
  const qint64 exitMs = run.RunSecondStart(secondUrl, handOver + kTimeoutMs);
  if (exitMs < 0) Fail("the second start did not end normally with exit code 0", index);
  result.ForwarderExitMs = exitMs;
  if (run.RunUntil([&] { return Loaded(run, second); }, handOver + kTimeoutMs))
    result.ForwardMs = run.RequestedAt(TBrowserRun::BeaconPath(second)) - handOver;
  return result;
}

void ReportStart() {
  std::vector<qint64> cold, forward, forwarderExit;
  for (int index = 0; index < kStartRuns; ++index) {
    const TStartRun result = RunStart(index);
    if (result.ColdStartMs < 0 || result.ForwardMs < 0) Fail("the browser did not load its page in time", index);
    cold.push_back(result.ColdStartMs);
    forward.push_back(result.ForwardMs);
    forwarderExit.push_back(result.ForwarderExitMs);
  }
  std::printf("cold start to the first local page loaded: median of %d runs %lld ms (first %lld ms)\n", kStartRuns,
              MedianOf(cold), static_cast<long long>(cold.front()));
  std::printf("second start forwarding an address until its tab has loaded: median of %d runs %lld ms\n", kStartRuns,
              MedianOf(forward));
  std::printf("second start handing over its address until it has exited: median of %d runs %lld ms\n", kStartRuns,
              MedianOf(forwarderExit));
}

// --- restore of saved tabs ---

struct TRestoreRun {
  qint64 WindowShownMs = -1;
  qint64 ActiveLoadedMs = -1;
  qint64 OthersRequested = 0;
  TMemory Memory;
};

// last.dat as the browser writes it at exit, in the data folder of the run's
// profile (the data folder is "Quandrell/Varkelion" under XDG_DATA_HOME).
void SaveTabs(const TBrowserRun& run, const QStringList& addresses) {
  QList<TSavedTab> tabs;
  for (qsizetype i = 0; i < addresses.size(); ++i) tabs.append({static_cast<int>(i), false, false, addresses[i]});
  const QString folder = run.Profile().DataHome() + QStringLiteral("/Quandrell/Varkelion");
  QDir().mkpath(folder);
  SaveListFile(folder + u'/' + QLatin1StringView(ListFiles::kLastOpenSites), OpenTabLines(tabs));
}

TRestoreRun RunRestore(int tabCount, int index) {
  TBrowserRun run;
  QStringList addresses;
  for (int i = 0; i < tabCount; ++i) addresses.append(run.AddPage(TabName(i)));
  SaveTabs(run, addresses);
  run.Start({});
  TWindowShownWatch window(run);
  run.RunUntil([] { return false; }, kRestoreWindowMs);
  TRestoreRun result;
  result.Memory = MemoryOf(run);
  result.WindowShownMs = window.ShownAt();
  const qsizetype active = addresses.indexOf(run.ActiveUrl());
  if (active < 0) Fail("the active tab shows none of the restored addresses", index);
  result.ActiveLoadedMs = run.RequestedAt(TBrowserRun::BeaconPath(TabName(active)));
  for (int i = 0; i < tabCount; ++i) {
    const qint64 requested = run.RequestedAt(QStringLiteral("/") + TabName(i));
    if (i != active && requested >= 0 && requested <= kRestoreWindowMs) ++result.OthersRequested;
  }
  return result;
}

void ReportRestore(int tabCount) {
  std::vector<qint64> window, activeLoaded, others;
  TMemoryFigures memory;
  for (int index = 0; index < kScaleRuns; ++index) {
    const TRestoreRun result = RunRestore(tabCount, index);
    if (result.WindowShownMs < 0) Fail("the window was not seen within 10 s", index);
    if (result.ActiveLoadedMs < 0) Fail("the active tab did not load within 10 s", index);
    window.push_back(result.WindowShownMs);
    activeLoaded.push_back(result.ActiveLoadedMs);
    others.push_back(result.OthersRequested);
    memory.Add(result.Memory);
  }
  const char* tabs = tabCount == 1 ? "tab" : "tabs";
  std::printf("restore of %d saved %s until the window is shown (%s): median of %d runs %lld ms\n", tabCount, tabs,
              TWindowShownWatch::Signal(), kScaleRuns, MedianOf(window));
  std::printf("restore of %d saved %s until the active tab has loaded: median of %d runs %lld ms\n", tabCount, tabs,
              kScaleRuns, MedianOf(activeLoaded));
  if (tabCount > 1)
    std::printf("restore of %d saved tabs: other tabs that asked for their page within 10 s: median of %d runs %lld\n",
                tabCount, kScaleRuns, MedianOf(others));
  std::printf("restore of %d saved %s: memory of the process tree after 10 s: median of %d runs %s\n", tabCount, tabs,
              kScaleRuns, memory.Text().c_str());
}

// --- tabs opened one by one ---

struct TOneByOneRun {
  TMemory OneTab;
  TMemory TenTabs;
};

TOneByOneRun RunOneByOne(int index) {
  TBrowserRun run;
  QStringList addresses;
  for (int i = 0; i < kOneByOneTabs; ++i) addresses.append(run.AddPage(TabName(i)));
  const auto settle = [&run] {
    const qint64 until = run.Elapsed() + kSettleMs;
    run.RunUntil([] { return false; }, until);
  };
  TOneByOneRun result;
  run.Start({addresses.front()});
  if (!run.RunUntil([&] { return Loaded(run, TabName(0)); }, kTimeoutMs)) Fail("the first tab did not load in time", index);
  settle();
  result.OneTab = MemoryOf(run);
  for (int i = 1; i < kOneByOneTabs; ++i) {
    const qint64 handOver = run.Elapsed();
    if (run.RunSecondStart(addresses[i], handOver + kTimeoutMs) < 0 ||
        !run.RunUntil([&] { return Loaded(run, TabName(i)); }, handOver + kTimeoutMs))
      Fail("a tab handed over by a second start did not load in time", index);
  }
  settle();
  result.TenTabs = MemoryOf(run);
  return result;
}

void ReportOneByOne() {
  TMemoryFigures oneTab, tenTabs;
  for (int index = 0; index < kScaleRuns; ++index) {
    const TOneByOneRun result = RunOneByOne(index);
    oneTab.Add(result.OneTab);
    tenTabs.Add(result.TenTabs);
  }
  std::printf("1 tab opened by the start: memory of the process tree 3 s after it loaded: median of %d runs %s\n",
              kScaleRuns, oneTab.Text().c_str());
  std::printf("%d tabs opened one by one: memory of the process tree 3 s after the last loaded: median of %d runs %s\n",
              kOneByOneTabs, kScaleRuns, tenTabs.Text().c_str());
}
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QCoreApplication app(argc, argv);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as soon as it is known
  try {
    ReportStart();
    ReportRestore(1);
    ReportRestore(50);
    ReportOneByOne();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
