// The address blocker over the real EasyList and EasyPrivacy, as Debian
// ships them in the package webext-ublock-origin-chromium: the lists taken
// in through the block-list dialog's import, then the verdict per request
// for 120,000 addresses made from the hosts of those lists and of the
// urlhaus-filter-online list, mixed with benign ones. Reported: the list's
// load time (import, sort, compile), the entry count and the median and
// 99th-percentile time of one verdict from the address string the request
// interceptor gets; and that the compiled list agrees with the plain walk of
// the list over the real lists. Without the package's files it skips and says why.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QRandomGenerator>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <vector>

#include "browsing/blocking/blocker/blocker.h"
#include "browsing/blocking/rule_import.h"
#include "util/text_codec.h"


namespace {
const QString kLists = QStringLiteral("/usr/share/chromium/extensions/ublock-origin/assets/thirdparties/");
const QStringList kFilterLists{kLists + "easylist/easylist.txt", kLists + "easylist/easyprivacy.txt"};
const QString kUrlhaus = kLists + "urlhaus-filter/urlhaus-filter-online.txt";
constexpr int kAddresses = 120000;

using TClock = std::chrono::steady_clock;

QString ReadText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? DecodeText(file.readAll()) : QString();
}

QString MissingFile() {
  for (const QString& path : kFilterLists + QStringList{kUrlhaus})
    if (!QFile::exists(path)) return path;
  return {};
}

bool ListsPresent(benchmark::State& state) {
  const QString missing = MissingFile();
  if (missing.isEmpty()) return true;
  const std::string message = ("missing " + missing + " (install webext-ublock-origin-chromium)").toStdString();
  state.SkipWithError(message.c_str());
  return false;
}

// The hosts a list's entries name ("host/..." and "*.host/...").
QStringList HostsOf(const QStringList& entries) {
  QStringList hosts;
  for (const QString& entry : entries)
    if (!entry.startsWith(u'*')) hosts << entry.section(u'/', 0, 0);
  return hosts;
}

QStringList UrlhausTargets() {
  QStringList targets;
  for (const QString& line : ReadText(kUrlhaus).split(u'\n', Qt::SkipEmptyParts))
    if (!line.startsWith(u'!')) targets << line.trimmed();
  return targets;
}

// A third listed hosts (some under a subdomain of their own), a sixth the
// urlhaus list's targets, the rest benign sites; with paths and queries as
// pages ask for them.
QStringList RequestAddresses(const QStringList& listedHosts) {
  const QStringList urlhaus = UrlhausTargets();
  const QStringList benignHosts{"www.wikipedia.org", "en.wikipedia.org", "www.debian.org", "news.ycombinator.com",
                                "www.bbc.co.uk",     "github.com",       "docs.qt.io",     "cdn.jsdelivr.net",
                                "fonts.gstatic.com", "www.kernel.org",   "lwn.net",        "www.gnu.org"};
  const QStringList words{"static", "img", "js", "css", "api", "v2", "assets", "article", "2026", "index", "news",
                          "banner", "track", "pixel", "media", "user", "search"};
  QRandomGenerator random(42);
  auto pick = [&](const QStringList& list) { return list[random.bounded(list.size())]; };
  QStringList addresses;
  addresses.reserve(kAddresses);
  for (int i = 0; i < kAddresses; ++i) {
    const int kind = random.bounded(6);
    QString host;
    if (kind < 2) host = (random.bounded(3) == 0 ? pick(words) + u'.' : QString()) + pick(listedHosts);
    else if (kind == 2) host = pick(urlhaus);
    else host = random.bounded(4) == 0 ? QStringLiteral("site%1.example.com").arg(random.bounded(5000)) : pick(benignHosts);
    QString address = (random.bounded(3) == 0 ? QStringLiteral("http://") : QStringLiteral("https://")) + host;
    if (!host.contains(u'/')) {
      for (int parts = random.bounded(1, 5); parts > 0; --parts) address += u'/' + pick(words);
      if (random.bounded(2) == 0) address += QStringLiteral(".js");
      if (random.bounded(3) == 0) address += QStringLiteral("?id=%1&ref=%2").arg(random.bounded(100000)).arg(pick(words));
    }
    addresses << QUrl(address).toString(QUrl::FullyEncoded);
  }
  return addresses;
}

QStringList ImportedEntries() {
  QStringList entries;
  for (const QString& path : kFilterLists) entries << ImportBlockRules(ReadText(path)).Entries;
  return entries;
}

void BM_ListLoad(benchmark::State& state) {
  if (!ListsPresent(state)) return;
  TBlocker blocker;
  for (auto _ : state) blocker.SetList(ImportedEntries());
  state.counters["entries"] = blocker.List().size();
}
BENCHMARK(BM_ListLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

// Each verdict timed alone, so the median and the 99th percentile show the
// cost a single request pays.
void BM_Verdict(benchmark::State& state) {
  if (!ListsPresent(state)) return;
  TBlocker blocker;
  blocker.SetList(ImportedEntries());
  std::vector<TPageRequest> requests;
  for (const QString& address : RequestAddresses(HostsOf(blocker.List()))) {
    TPageRequest request;
    request.Address = address;
    requests.push_back(request);
  }
  std::vector<double> nanoseconds;
  nanoseconds.reserve(requests.size() * 4);
  for (auto _ : state) {
    for (const TPageRequest& request : requests) {
      const auto start = TClock::now();
      benchmark::DoNotOptimize(blocker.Verdict(request));
      nanoseconds.push_back(std::chrono::duration<double, std::nano>(TClock::now() - start).count());
    }
  }
  std::sort(nanoseconds.begin(), nanoseconds.end());

  state.counters["entries"] = blocker.List().size();
  state.counters["addresses"] = requests.size();
  state.counters["blocked_share"] = double(blocker.BlockedCount()) / double(nanoseconds.size());
  state.counters["median_ns"] = nanoseconds[nanoseconds.size() / 2];
  state.counters["p99_ns"] = nanoseconds[nanoseconds.size() * 99 / 100];
  state.SetItemsProcessed(static_cast<int64_t>(nanoseconds.size()));
}
BENCHMARK(BM_Verdict)->Unit(benchmark::kMillisecond)->Iterations(3);

// The compiled list against the plain walk of the same sorted list, over
// the real lists: the count of addresses where they differ must be 0.
void BM_AgreesWithThePlainWalk(benchmark::State& state) {
  if (!ListsPresent(state)) return;
  TBlocker blocker;
  blocker.SetList(ImportedEntries());
  const TCompiledList compiled(blocker.List());
  const QStringList addresses = RequestAddresses(HostsOf(blocker.List())).mid(0, 2000);
  // MatchList's walk, each entry parsed once.
  std::vector<TListEntry> parsed;
  for (const QString& line : blocker.List())
    if (!line.isEmpty()) parsed.push_back(ParseListEntry(line));
  auto walk = [&](const QString& address) {
    for (const TListEntry& entry : parsed)
      if (EntryMatches(entry, address)) return entry.Exception ? TListVerdict::Allowed : TListVerdict::Blocked;
    return TListVerdict::NoMatch;
  };
  int differences = 0;
  for (auto _ : state)
    for (const QString& address : addresses) differences += compiled.Verdict(address) != walk(address);
  state.counters["addresses"] = addresses.size();
  state.counters["differences"] = differences;
}
BENCHMARK(BM_AgreesWithThePlainWalk)->Unit(benchmark::kMillisecond)->Iterations(1);
}  // namespace

BENCHMARK_MAIN();
