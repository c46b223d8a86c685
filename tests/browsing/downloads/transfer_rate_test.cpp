#include <gtest/gtest.h>

#include "browsing/downloads/transfer_rate.h"

// Over a fraction of a second the rate is chance (one burst of data makes it
// many times too high): none before the samples span a second.
TEST(TransferRate, UnknownUntilASecondOfSamples) {
  TTransferRate rate;
  EXPECT_EQ(rate.BytesPerSecond(), -1);
  rate.AddSample(0, 0);
  rate.AddSample(100, 5000);
  rate.AddSample(900, 6000);
  EXPECT_EQ(rate.BytesPerSecond(), -1);
  EXPECT_EQ(rate.SecondsLeft(100000), -1);
  rate.AddSample(1000, 6200);
  EXPECT_DOUBLE_EQ(rate.BytesPerSecond(), 6200);
}

TEST(TransferRate, RateAndTimeLeftOverTheRecentWindow) {
  TTransferRate rate(5000);
  rate.AddSample(0, 0);
  rate.AddSample(1000, 1000);
  rate.AddSample(2000, 2000);
  EXPECT_DOUBLE_EQ(rate.BytesPerSecond(), 1000);
  EXPECT_EQ(rate.SecondsLeft(10000), 8);
  EXPECT_EQ(rate.SecondsLeft(-1), -1) << "unknown total";
  EXPECT_EQ(rate.SecondsLeft(2500), 1) << "rounded up";

  // Ten times faster for the last five seconds: the old slow start no longer counts.
  for (qint64 t = 3000; t <= 8000; t += 1000) rate.AddSample(t, 2000 + (t - 2000) * 10);
  EXPECT_DOUBLE_EQ(rate.BytesPerSecond(), 10000);

  // A stall shows: no bytes for a whole window is no rate, and no time left.
  rate.AddSample(13000, 62000);
  rate.AddSample(14000, 62000);
  EXPECT_DOUBLE_EQ(rate.BytesPerSecond(), 0);
  EXPECT_EQ(rate.SecondsLeft(100000), -1);
}
