#include "browsing/lifecycle/page_lifecycle_policy.h"

#include <gtest/gtest.h>

#include "support/page_lifecycle_print.h"

namespace {
using enum TPageLifecycle;

constexpr qint64 kMinute = 60 * 1000;
constexpr qint64 kNow = 60 * kMinute;
constexpr qint64 kGiB = qint64(1) << 30;

class TFixedMemory : public TMemoryStatus {
 public:
  std::optional<TMemoryFigures> Result = TMemoryFigures{16 * kGiB, 8 * kGiB};
  std::optional<TMemoryFigures> Figures() const override { return Result; }
};

// A page hidden for this many minutes, nothing running in it.
TPageFacts HiddenFor(qint64 minutes, TPageLifecycle current = Active) {
  TPageFacts page;
  page.HiddenSinceMs = kNow - minutes * kMinute;
  page.Current = current;
  page.Activity.LowestSafe = current == Active ? Frozen : Discarded;
  return page;
}

template <typename Change>
TPageFacts With(TPageFacts page, Change change) {
  change(page);
  return page;
}

constexpr TPageLifecycleSettings kSettings{.FreezeAfterMs = 5 * kMinute, .LowMemoryPercent = 5};

class PageLifecyclePolicyTest : public ::testing::Test {
 protected:
  QList<TPageLifecycle> Targets(const QList<TPageFacts>& pages, TPageLifecycleSettings settings = kSettings) const {
    return TPageLifecyclePolicy(settings, Memory).Targets(pages, kNow);
  }
  void MakeMemoryShort() { Memory.Result = TMemoryFigures{16 * kGiB, kGiB / 2}; }

  TFixedMemory Memory;
};

struct TCase {
  const char* Name;
  TPageFacts Page;
  TPageLifecycle Expected;
};

TEST_F(PageLifecyclePolicyTest, EachPageOnItsOwn) {
  const TCase cases[] = {
      {"hidden a moment", HiddenFor(4), Active},
      {"hidden long enough", HiddenFor(5), Frozen},
      {"frozen stays frozen", HiddenFor(30, Frozen), Frozen},
      {"shown", With(HiddenFor(30), [](TPageFacts& p) { p.Shown = true; }), Active},
      {"shown while frozen", With(HiddenFor(30, Frozen), [](TPageFacts& p) { p.Shown = true; }), Active},
      {"shown while discarded", With(HiddenFor(30, Discarded), [](TPageFacts& p) { p.Shown = true; }), Active},
      {"audible", With(HiddenFor(30), [](TPageFacts& p) { p.Activity.Audible = true; }), Active},
      {"downloading", With(HiddenFor(30), [](TPageFacts& p) { p.Activity.Downloading = true; }), Active},
      {"dialog open", With(HiddenFor(30), [](TPageFacts& p) { p.Activity.DialogOpen = true; }), Active},
      {"permission asked", With(HiddenFor(30), [](TPageFacts& p) { p.PermissionAsked = true; }), Active},
      {"loading", With(HiddenFor(30), [](TPageFacts& p) { p.Loading = true; }), Active},
      {"engine keeps it active", With(HiddenFor(30), [](TPageFacts& p) { p.Activity.LowestSafe = Active; }), Active},
      {"frozen page that plays again wakes",
       With(HiddenFor(30, Frozen), [](TPageFacts& p) { p.Activity.Audible = true; }), Active},
      {"discarded stays until shown, whatever runs",
       With(HiddenFor(1, Discarded), [](TPageFacts& p) { p.Activity.Downloading = true; }), Discarded},
  };
  for (const TCase& c : cases) EXPECT_EQ(Targets({c.Page}), QList({c.Expected})) << c.Name;
}

TEST_F(PageLifecyclePolicyTest, FreezingCanBeTurnedOff) {
  EXPECT_EQ(Targets({HiddenFor(600)}, {.FreezeAfterMs = 0, .LowMemoryPercent = 5}), QList({Active}));
}

// Short of memory, every hidden page that may rest is frozen at once, and of
// the frozen pages the engine lets go, the one hidden longest is discarded:
// one per check. Shown and busy pages are never candidates.
TEST_F(PageLifecyclePolicyTest, ShortOfMemoryTheFrozenPageHiddenLongestIsDiscardedFirst) {
  MakeMemoryShort();
  const QList<TPageFacts> pages = {
      With(HiddenFor(90, Frozen), [](TPageFacts& p) { p.Shown = true; }),
      HiddenFor(20, Frozen),
      HiddenFor(40, Frozen),
      With(HiddenFor(80, Frozen), [](TPageFacts& p) { p.Activity.LowestSafe = Frozen; }),  // form input
      With(HiddenFor(70), [](TPageFacts& p) { p.Activity.Audible = true; }),
      HiddenFor(1),
      HiddenFor(60, Discarded),
  };
  EXPECT_EQ(Targets(pages), QList({Active, Frozen, Discarded, Frozen, Active, Frozen, Discarded}));
}

TEST_F(PageLifecyclePolicyTest, NothingIsDiscardedWithoutAShortage) {
  struct TMemoryCase {
    const char* Name;
    std::optional<TMemoryFigures> Figures;
    int LowMemoryPercent;
  };
  const TMemoryCase cases[] = {
      {"plenty", TMemoryFigures{16 * kGiB, 8 * kGiB}, 5},
      {"exactly at the limit", TMemoryFigures{100 * kGiB, 5 * kGiB}, 5},
      {"figures unreadable", std::nullopt, 5},
      {"discarding turned off", TMemoryFigures{16 * kGiB, 0}, 0},
  };
  for (const TMemoryCase& c : cases) {
    Memory.Result = c.Figures;
    const TPageLifecycleSettings settings{.FreezeAfterMs = 5 * kMinute, .LowMemoryPercent = c.LowMemoryPercent};
    EXPECT_EQ(Targets({HiddenFor(90, Frozen), HiddenFor(1)}, settings), QList({Frozen, Active})) << c.Name;
  }
  Memory.Result = TMemoryFigures{100 * kGiB, 5 * kGiB - 1};
  EXPECT_EQ(Targets({HiddenFor(90, Frozen), HiddenFor(1)}), QList({Discarded, Frozen})) << "just below the limit";
}

TEST(MemInfoTest, ReadsTotalAndAvailableInBytes) {
  const QByteArray text =
      "MemTotal:       16318480 kB\nMemFree:          512000 kB\nMemAvailable:    8159240 kB\nBuffers: 1 kB\n";
  const std::optional<TMemoryFigures> figures = ParseMemInfo(text);
  ASSERT_TRUE(figures);
  EXPECT_EQ(figures->TotalBytes, qint64(16318480) * 1024);
  EXPECT_EQ(figures->AvailableBytes, qint64(8159240) * 1024);

  EXPECT_FALSE(ParseMemInfo("MemTotal: 16318480 kB\nMemFree: 512000 kB\n")) << "a kernel without MemAvailable";
  EXPECT_FALSE(ParseMemInfo("MemTotal: lots\nMemAvailable: 1 kB\n"));
  EXPECT_FALSE(ParseMemInfo(""));
}
}  // namespace
