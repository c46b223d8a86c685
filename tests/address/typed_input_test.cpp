/*
 * Checks what typed text becomes when modifiers are held with Enter, and how it is looked up as an
 * alias or a search keyword. WithEnterAffixes adds the prefix and suffix that a TEnterAffixes
 * holds for the modifiers; ResolveTyped returns the kind of match together with its address. Both
 * get their settings as arguments, so the tables need no other setup.
 */
#include <gtest/gtest.h>

#include "address/typed_input.h"

namespace {
// The three combinations share the prefix and differ in the suffix, so the ending of a result
// tells which set was used.
TEnterAffixes DefaultAffixes() {
  TEnterAffixes affixes;
  affixes.CtrlPre = affixes.ShiftPre = affixes.CtrlShiftPre = "http://www.";
  affixes.CtrlPost = ".com";
  affixes.ShiftPost = ".net";
  affixes.CtrlShiftPost = ".org";
  return affixes;
}
}  // namespace

// Prefix and suffix are decided separately. With Ctrl+Shift, w.com gets the prefix but no .org,
// because the ending of another combination also stops the suffix.
TEST(WithEnterAffixes, CompletesTheTypedTextByTheModifiersHeld) {
  constexpr auto Ctrl = Qt::ControlModifier;
  constexpr auto Shift = Qt::ShiftModifier;
  const struct {
    const char* Name;
    QString Text;
    Qt::KeyboardModifiers Modifiers;
    QString Result;
  } cases[] = {
      {"no modifier adds nothing", "w", Qt::NoModifier, "w"},
      {"Ctrl on a bare word", "w", Ctrl, "http://www.w.com"},
      {"Ctrl on its own result adds nothing more", "http://www.w.com", Ctrl, "http://www.w.com"},
      {"Shift", "w", Shift, "http://www.w.net"},
      {"Ctrl+Shift", "w", Ctrl | Shift, "http://www.w.org"},
      {"Ctrl+Shift on w.com: prefix only, .com ends it", "w.com", Ctrl | Shift, "http://www.w.com"},
      {"the prefix test is a plain comparison of the first characters", "www.w", Ctrl, "http://www.www.w.com"},
      {"a known ending with a slash", "w.net/", Ctrl, "http://www.w.net/"},
      {"the suffix followed by a slash", "http://www.w.org/", Ctrl | Shift, "http://www.w.org/"},
      {"the keypad's modifier does not count", "w", Qt::KeypadModifier, "w"},
  };
  for (const auto& c : cases) EXPECT_EQ(WithEnterAffixes(c.Text, c.Modifiers, DefaultAffixes()), c.Result) << c.Name;
}

TEST(WithEnterAffixes, EmptyAffixesAddNothing) {
  TEnterAffixes affixes = DefaultAffixes();
  // An empty prefix does not hold back the suffix: w becomes w.de.
  affixes.CtrlPre.clear();
  affixes.CtrlPost = ".de";
  EXPECT_EQ(WithEnterAffixes("w", Qt::ControlModifier, affixes), "w.de");
  affixes.CtrlPost.clear();
  EXPECT_EQ(WithEnterAffixes("w", Qt::ControlModifier, affixes), "w");
}

TEST(ResolveTyped, AliasesThenKeywordsThenTheTextItself) {
  const TNameValueList aliases({"mail=https://mail.test/", "my site=https://mine.test/", "empty="});
  // Mail differs from the alias mail in letter case alone; typing MAIL must give the alias's
  // address and not this one.
  const TNameValueList quick({"g=Google>https://g.test/search?q=%s", "two=https://t.test/?a=%s&b=%s",
                              "fixed=https://fixed.test/", "Mail=https://never.test/?%s"});
  const struct {
    const char* Name;
    QString Text;
    TTypedKind Kind;
    QString Address;
  } cases[] = {
      {"alias in any letter case", "MAIL", TTypedKind::Alias, "https://mail.test/"},
      {"alias with a blank, blanks around", "  my site ", TTypedKind::Alias, "https://mine.test/"},
      {"an alias without a value is no alias", "empty", TTypedKind::Address, "empty"},
      {"one word", "example.com", TTypedKind::Address, "example.com"},
      {"keyword: the label and the > are dropped", "g qt widgets", TTypedKind::QuickSearch,
       "https://g.test/search?q=qt+widgets"},
      {"keyword in other letter case", "G qt", TTypedKind::QuickSearch, "https://g.test/search?q=qt"},
      {"a rest beginning with a blank keeps it", "g  a b", TTypedKind::QuickSearch, "https://g.test/search?q=+a+b"},
      {"two %s: only the first is filled", "two x&y", TTypedKind::QuickSearch, "https://t.test/?a=x%26y&b=%s"},
      {"a template without %s is the address", "fixed words", TTypedKind::QuickSearch, "https://fixed.test/"},
      {"two words whose first is no keyword", "hello world", TTypedKind::Address, "hello world"},
      {"empty", "   ", TTypedKind::Nothing, ""},
  };
  for (const auto& c : cases) {
    // The outer blanks go first, then the keyword ends at the first blank and the rest stays as
    // typed. "g", two blanks and "a b" therefore search for a blank followed by "a b", encoded as
    // +a+b.
    const TTypedTarget target = ResolveTyped(c.Text, aliases, quick);
    EXPECT_EQ(target.Kind, c.Kind) << c.Name;
    EXPECT_EQ(target.Address, c.Address) << c.Name;
  }
}
