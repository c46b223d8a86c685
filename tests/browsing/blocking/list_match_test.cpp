// The list syntax and its matcher.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "browsing/blocking/compiled_list.h"
#include "browsing/blocking/list_match.h"
#include "settings/list_file.h"
#include "reference_match.h"

namespace {
// One row of the table. Name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
struct TListCase {
  const char* Name;
  QStringList List;
  const char* Address;
  TListVerdict Expected;
};

using V = TListVerdict;

const TListCase kListCases[] = {
    {"HostPrefixBlocksHttp", {"ads."}, "http://ads.example.com/x", V::Blocked},
    {"HostPrefixBlocksHttps", {"ads."}, "https://ads.example.com/", V::Blocked},
    {"HostPrefixIgnoresTheSameTextLaterInTheHost", {"ads."}, "http://myads.example.com/", V::NoMatch},
    {"HostPrefixIgnoresOtherSchemes", {"ads."}, "ftp://ads.example.com/", V::NoMatch},
    {"LeadingStarMatchesAnyHostHoldingTheRest", {"*ads."}, "http://myads.example.com/", V::Blocked},
    {"LeadingStarMatchesInThePath", {"*/banner"}, "https://example.com/img/banner.gif", V::Blocked},
    {"ExceptionFirstAllows", {"$ads.good.", "ads."}, "http://ads.good.com/", V::Allowed},
    {"BlockFirstBlocks", {"ads.", "$ads.good."}, "http://ads.good.com/", V::Blocked},
    {"EndAnchorMatchesTheExactEnd", {"example.com/ad.gif$"}, "http://example.com/ad.gif", V::Blocked},
    {"EndAnchorRefusesAContinuation", {"example.com/ad.gif$"}, "http://example.com/ad.gif?x=1", V::NoMatch},
    {"NoAnchorTakesAnyContinuation", {"example.com/ad.gif"}, "http://example.com/ad.gif?x=1", V::Blocked},
    {"SchemeEntryMatchesTheWholeAddress", {"https://cdn.example.com/"}, "https://cdn.example.com/a.js", V::Blocked},
    {"SchemeEntryKeepsItsScheme", {"https://cdn.example.com/"}, "http://cdn.example.com/a.js", V::NoMatch},
    {"SchemeEntryMatchesOtherSchemes", {"ftp://files."}, "ftp://files.example.com/", V::Blocked},
    {"QuestionMarkIsOneCharacter", {"ad?.example."}, "http://ad1.example.com/", V::Blocked},
    {"QuestionMarkIsNotNone", {"ad?.example."}, "http://ad.example.com/", V::NoMatch},
    {"UpperCaseNeverMatches", {"Ads."}, "http://ads.example.com/", V::NoMatch},
    {"EmptyEntryIsSkipped", {"", "$x."}, "http://x.example/", V::Allowed},
    {"LoneDollarAllowsEveryWebAddress", {"$", "ads."}, "https://ads.example.com/", V::Allowed},
    {"LoneDollarKeepsToWebSchemes", {"$"}, "ftp://ads.example.com/", V::NoMatch},
    {"NothingListed", {}, "http://example.com/", V::NoMatch},
    {"AListOfWildcardPatternsOnly", {"*.ads*.net/"}, "http://x.ads1.net/", V::Blocked},
};

class ListMatch : public testing::TestWithParam<TListCase> {};

TEST_P(ListMatch, GivesTheVerdict) {
  const TListCase& c = GetParam();
  // MatchList and the recursive reference get the list in the order of the row, on which Expected
  // depends.
  EXPECT_EQ(MatchList(c.List, QString::fromLatin1(c.Address)), c.Expected);
  EXPECT_EQ(ReferenceMatchList(c.List, QString::fromLatin1(c.Address)), c.Expected);
  // The compiled list is built from a sorted list, and sorting can change the verdict: in
  // BlockFirstBlocks $ads.good. moves ahead of ads. and the address becomes allowed. The
  // comparison is therefore with MatchList over the same sorted list and not with Expected.
  EXPECT_EQ(TCompiledList(SortedBlockList(c.List)).Verdict(QString::fromLatin1(c.Address)),
            MatchList(SortedBlockList(c.List), QString::fromLatin1(c.Address)));
}

INSTANTIATE_TEST_SUITE_P(Cases, ListMatch, testing::ValuesIn(kListCases),
                         [](const testing::TestParamInfo<TListCase>& info) { return std::string(info.param.Name); });

// Every text and pattern over a small alphabet up to a few characters: the
// iterative matcher and the recursive one never disagree (runs of stars at
// the end included, which the end rule treats apart).
TEST(MatchPattern, AgreesWithTheRecursiveFormOnEveryShortCase) {
  const QString patternAlphabet = QStringLiteral("ab*?");
  const QString textAlphabet = QStringLiteral("ab");
  // Returns all words over the alphabet up to maxLength characters, the empty one included. last
  // holds the words of the previous length, and each round lengthens them by every letter.
  auto all = [](const QString& alphabet, int maxLength) {
    QStringList words{QString()};
    QStringList last{QString()};
    for (int length = 1; length <= maxLength; ++length) {
      QStringList next;
      for (const QString& word : last)
        for (QChar c : alphabet) next << word + c;
      words << next;
      last = next;
    }
    return words;
  };
  // Six characters give 5461 patterns and 127 texts, close to 700,000 pairs. That stays quick
  // because the words are short; each further character makes about eight times as many pairs.
  const QStringList patterns = all(patternAlphabet, 6);
  const QStringList texts = all(textAlphabet, 6);
  for (const QString& pattern : patterns)
    for (const QString& text : texts)
      ASSERT_EQ(MatchPattern(text, pattern), ReferenceMatchPattern(text, pattern))
          << "text '" << text.toStdString() << "' pattern '" << pattern.toStdString() << "'";
}

// The recursive form needs seconds for this; the iterative one finishes
// at once (the test would hang otherwise).
TEST(MatchPattern, AHostilePatternFinishes) {
  // The text has no b, so the match fails at the very end, after a backtracking matcher has tried
  // the many ways to spread the letters over the stars. The second check adds the b, and the third
  // sends the same pattern through the compiled list.
  const QString address = QStringLiteral("http://") + QString(4000, u'a');
  EXPECT_FALSE(MatchPattern(address, QStringLiteral("*a*a*a*a*a*a*a*a*a*a*a*a*b")));
  EXPECT_TRUE(MatchPattern(address + u'b', QStringLiteral("*a*a*a*a*a*a*a*a*a*a*a*a*b")));
  EXPECT_EQ(TCompiledList({"*a*a*a*a*a*a*a*a*a*a*a*a*b"}).Verdict(address), TListVerdict::NoMatch);
}

TEST(SortedBlockList, SortsWithoutLetterCaseAndKeepsTheFirstOfEqualEntries) {
  // $ sorts before * and both before letters, so exceptions come ahead of the entries they are to
  // override. Ads. stays because it stood before ads. in the input.
  EXPECT_EQ(SortedBlockList({"b.", "Ads.", "$x.", "ads.", "*c"}), QStringList({"$x.", "*c", "Ads.", "b."}));
}

// The shipped block list grown with entries of every kind of syntax, and
// 100,000 addresses made from its hosts and from others: the compiled list
// gives the verdict the plain walk of the sorted list gives, every time.
TEST(CompiledList, GivesTheVerdictsOfTheSortedListOverManyAddresses) {
  // The fixed seed gives the same entries and addresses on every run, so a failure can be
  // repeated.
  QRandomGenerator random(20261221);
  const QStringList words{"ads", "ad", "track", "cdn", "static", "img", "banner", "pixel", "www", "news",
                          "shop", "example", "media", "com", "net", "org", "js", "gif", "a1", "x"};
  auto word = [&] { return words[random.bounded(words.size())]; };
  auto host = [&] {
    // The upper end of bounded() is excluded, so one to three words are added and a host has two
    // to four, such as ads.cdn.com.
    QString h = word();
    for (int parts = random.bounded(1, 4); parts > 0; --parts) h += u'.' + word();
    return h;
  };
  QStringList entries = LoadListFile(QStringLiteral(VK_DEFDATA_DIR "/block.dat"));
  // Without this check an unread file would go unnoticed, and the test would run on the generated
  // entries alone.
  ASSERT_GT(entries.size(), 10);
  // The shapes mix exceptions, stars in several places, one-character marks, end anchors, schemes
  // and an upper-case entry, since a compiled list could go wrong on one kind while the others
  // still agree.
  const QStringList shapes{"%1/",     "*.%1/",     "%1/%2/",    "$%1/",        "*%2*",     "%1/%2$",
                           "*/%2/",   "http://%1/", "https://%1/%2", "%2?.%1/", "*.%1/*%2", "$*.%1/%2",
                           "%1",      "*%2.%1/",   "Upper.%1/", "*%2?%2*",    "?%2.%1/",  "%1/*"};
  for (int i = 0; i < 1200; ++i) entries << shapes[random.bounded(shapes.size())].arg(host(), word());
  const QStringList sorted = SortedBlockList(entries);
  const TCompiledList compiled(sorted);
  // MatchList's walk, with each entry parsed once.
  std::vector<TListEntry> parsed;
  for (const QString& line : sorted)
    if (!line.isEmpty()) parsed.push_back(ParseListEntry(line));
  // Takes the first matching entry from the top, which is the rule the compiled list has to
  // reproduce however it orders its own search.
  auto walk = [&](const QString& address) {
    for (const TListEntry& entry : parsed)
      if (EntryMatches(entry, address)) return entry.Exception ? TListVerdict::Allowed : TListVerdict::Blocked;
    return TListVerdict::NoMatch;
  };

  // http and https stand here twice, so about four in five addresses can be reached by entries
  // without a scheme.
  const QStringList schemes{"http://", "https://", "ftp://", "http://", "https://"};
  int blocked = 0;
  for (int i = 0; i < 100000; ++i) {
    QString address = schemes[random.bounded(schemes.size())] + host();
    // A port stands between host and path, so an entry like ads.com/ no longer matches there.
    if (random.bounded(4) == 0) address += QStringLiteral(":8080");
    for (int parts = random.bounded(0, 4); parts > 0; --parts) address += u'/' + word();
    if (random.bounded(3) == 0) address += QStringLiteral("?q=") + word() + u'.' + word();
    const TListVerdict expected = walk(address);
    ASSERT_EQ(compiled.Verdict(address), expected) << address.toStdString();
    blocked += expected == TListVerdict::Blocked;
  }
  // MatchList itself is compared on 200 addresses only, because it starts from the unparsed lines
  // each time. This ties the walk above to the real function.
  for (int i = 0; i < 200; ++i) {
    const QString address = QStringLiteral("http://") + host() + u'/' + word();
    ASSERT_EQ(walk(address), MatchList(sorted, address));
  }
  // The addresses reach every verdict often enough to mean something.
  EXPECT_GT(blocked, 10000);
  EXPECT_LT(blocked, 90000);
}

// The plain walk of the reference agrees with the list walk over the same
// lists (so the differential test above compares against the rules).
TEST(CompiledList, ItsReferenceIsTheRecursiveRule) {
  // The list holds a host prefix, an exception, a leading star, a scheme, an end anchor and an
  // upper-case entry. The addresses include near misses, such as a.gifs for the anchor and http
  // for the https entry.
  const QStringList list = SortedBlockList({"ads.", "$ads.good.", "*/banner", "https://cdn.", "x.com/a.gif$", "Up."});
  for (const char* address : {"http://ads.good.com/", "http://ads.bad.com/", "https://cdn.x/", "http://cdn.x/",
                              "http://x.com/a.gif", "http://x.com/a.gifs", "ftp://ads.x/", "http://up.x/"})
    EXPECT_EQ(MatchList(list, QString::fromLatin1(address)), ReferenceMatchList(list, QString::fromLatin1(address)))
        << address;
}
}  // namespace
