#include <gtest/gtest.h>

#include "util/text_codec.h"

TEST(DecodeText, ReadsUtf8AndFallsBackToWindows1252) {
  EXPECT_EQ(DecodeText("caf\xC3\xA9"), QString::fromUtf8("café"));
  // 0xE9 alone is not UTF-8: it is é in Windows-1252; 0x80 is the euro sign.
  EXPECT_EQ(DecodeText("caf\xE9 \x80"), QString::fromUtf8("café €"));
  EXPECT_EQ(DecodeText(""), QString());
}

TEST(EncodeWindows1252, GivesTheCodePageBytesOrNoneForTextOutsideIt) {
  EXPECT_EQ(EncodeWindows1252(QString::fromUtf8("café € ‘x’")), QByteArray("caf\xE9 \x80 \x91x\x92"));
  EXPECT_EQ(DecodeWindows1252(*EncodeWindows1252(QString::fromUtf8("Ÿ¿"))), QString::fromUtf8("Ÿ¿"));
  EXPECT_EQ(EncodeWindows1252(QString::fromUtf8("Москва")), std::nullopt);
}
