/*
 * Runs one table of cases through the case-sensitive and the case-ignoring replacement, chosen by
 * a flag in each case.
 */
#include <gtest/gtest.h>

#include "util/replace_all.h"

// Searching resumes after the inserted text, or "a" to "aa" would never end. In "aaa", "aa"
// matches at the start and leaves one "a", giving "ba". An empty pattern returns the text
// unchanged.
TEST(ReplaceAll, ReplacesLeftToRightWithoutRescanning) {
  const struct {
    const char* Name;
    bool IgnoringCase;
    QString Text, Before, After, Expected;
  } cases[] = {
      {"inserted text is not searched", false, "aaa", "a", "aa", "aaaaaa"},
      {"overlaps go left to right", false, "aaa", "aa", "b", "ba"},
      {"case-sensitive leaves other cases", false, "Hello HELLO hello", "hello", "x", "Hello HELLO x"},
      {"ignoring case replaces every case", true, "Hello HELLO hello", "hello", "x", "x x x"},
      {"inserted text ignoring case", true, "ab", "A", "aA", "aAb"},
      {"empty pattern changes nothing", false, "abc", "", "x", "abc"},
      {"empty pattern ignoring case", true, "abc", "", "x", "abc"},
      {"removal", true, "a-b-c", "-", "", "abc"},
  };
  for (const auto& c : cases) {
    const QString result =
        c.IgnoringCase ? ReplaceAllIgnoringCase(c.Text, c.Before, c.After) : ReplaceAll(c.Text, c.Before, c.After);
    EXPECT_EQ(result, c.Expected) << c.Name;
  }
}
