/*
 * Tests the list of typed addresses and two ways of completing text from such lists. TTypedHistory
 * reorders and trims its items as navigations are reported to it. CompleteInline picks one item to
 * finish the typed text, and TCompletionSources collects entries from the sources added to it.
 */
#include <gtest/gtest.h>

#include "address/completion_source.h"
#include "address/typed_history.h"

TEST(TypedHistory, ATypedAddressGoesToTheTopAndTheListKeeps25) {
  TTypedHistory history({"http://a.test/", "http://b.test/", "http://c.test/"});
  history.Navigated("http://B.TEST/", true);
  EXPECT_EQ(history.Items(), QStringList({"http://b.test/", "http://a.test/", "http://c.test/"}))
      << "an address held in another letter case moves up as it was";
  history.Navigated("http://d.test/", false);
  EXPECT_EQ(history.Items().size(), 3) << "an address that was not typed is not kept";
  history.Navigated("http://d.test/", true);
  EXPECT_EQ(history.Items().first(), "http://d.test/");

  QStringList full;
  for (int i = 1; i <= 25; ++i) full << QString("http://%1.test/").arg(i);
  // The list starts full, with 1.test first and 25.test last. One more typed address would make
  // 26, so 25.test goes and 24.test becomes the last.
  TTypedHistory longHistory(full);
  longHistory.Navigated("http://26.test/", true);
  ASSERT_EQ(longHistory.Items().size(), 25);
  EXPECT_EQ(longHistory.Items().first(), "http://26.test/");
  EXPECT_EQ(longHistory.Items().last(), "http://24.test/") << "the oldest is pushed out";
}

TEST(CompleteInline, TheItemItselfFirstThenTheItemAfterHttp) {
  const QStringList history = {"http://ab.com/", "https://secure.test/", "Ftp.test"};
  const struct {
    const char* Name;
    QString Typed;
    int Item;
    QString Text;
  } cases[] = {
      {"a: the http:// rule", "a", 0, "ab.com/"},
      {"h: the item begins with h", "h", 0, "http://ab.com/"},
      {"letter case ignored", "FT", 2, "Ftp.test"},
      {"after http://", "http://a", 0, "http://ab.com/"},
      {"beginning of http:// matches the item first", "http:/", 0, "http://ab.com/"},
      {"no https:// rule", "sec", -1, ""},
      {"nothing", "zz", -1, ""},
  };
  for (const auto& c : cases) {
    const auto completion = CompleteInline(history, c.Typed);
    // No completion counts as -1, so the rows that expect none are checked here and skip the rest.
    EXPECT_EQ(completion ? completion->Item : -1, c.Item) << c.Name;
    if (!completion) continue;
    EXPECT_EQ(completion->Text, c.Text) << c.Name;
    EXPECT_EQ(completion->SelStart, c.Typed.size()) << c.Name;
  }
}

TEST(CompletionSources, OfferTypedAndClosedPagesOnceNewestClosedFirst) {
  auto lists = std::make_shared<TListCompletionSource>(
      [] { return QStringList({"http://www.qt.io/", "http://other.test/"}); },
      [] { return QStringList({"Old Qt=https://doc.qt.io/old", "Qt home=http://www.qt.io/", "Newest=https://qt.test/"}); });
  TCompletionSources sources;
  sources.Add(lists);
  const QList<TCompletionEntry> found = sources.Complete("qt", 10);
  EXPECT_EQ(found, QList<TCompletionEntry>({{"http://www.qt.io/", ""},
                                            {"https://qt.test/", "Newest"},
                                            {"https://doc.qt.io/old", "Old Qt"}}));
  EXPECT_EQ(sources.Complete("qt", 1).size(), 1);
  EXPECT_TRUE(sources.Complete("", 10).isEmpty());
}
