/*
 * Checks how text is fitted for menus: long captions lose their middle and ampersands are doubled.
 */
#include "util/menu_text.h"

#include <gtest/gtest.h>

TEST(MenuTextTest, CaptionsAreShortenedFromFortySixCharactersAndAmpersandsDoubled) {
  const QString fortyFive(45, 'x');
  const QString fifty = QString(21, 'a') + QString(8, 'm') + QString(21, 'z');
  EXPECT_EQ(ShortenCaption(fortyFive), fortyFive);
  // 46 characters become 21 + "..." + 21, which is 45.
  EXPECT_EQ(ShortenCaption(fortyFive + "y"), QString(21, 'x') + "..." + QString(20, 'x') + "y");
  EXPECT_EQ(ShortenCaption(fifty), QString(21, 'a') + "..." + QString(21, 'z'));
  EXPECT_EQ(ShortenCaption(""), "");
  EXPECT_EQ(EscapeAmpersands("AT&T && more"), "AT&&T &&&& more");
}
