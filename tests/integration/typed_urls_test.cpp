/*
 * Keeps a list of addresses as url1, url2 and so on under one key of the current user's hive, and
 * checks how it is loaded and saved. Loading counts up from 1 and ends at the first number it
 * cannot use, so whatever lies behind a gap is not reached.
 */
#include <gtest/gtest.h>

#include "integration/typed_urls.h"
#include "platform/registry.h"
#include "platform/registry_paths.h"

namespace {
TRegHive& Hive() { return Registry().CurrentUser(); }

QString Url(int i) { return QStringLiteral("http://site%1.example/").arg(i); }

// Writes url1 up to the count in one update and leaves higher numbers as they are.
void StoreUrls(int count) {
  Hive().Update([&](TRegHiveData& data) {
    for (int i = 1; i <= count; ++i)
      data.SetValue(RegistryPaths::kTypedUrlsKey, QStringLiteral("url%1").arg(i), TRegValue::String(Url(i)));
  });
}

QStringList Urls(int from, int to) {
  QStringList urls;
  for (int i = from; i <= to; ++i) urls += Url(i);
  return urls;
}
}  // namespace

TEST(TypedUrls, LoadStopsAtTheCount) {
  StoreUrls(30);
  EXPECT_EQ(LoadTypedUrls(25), Urls(1, 25));
  EXPECT_EQ(LoadTypedUrls(0), QStringList());
}

TEST(TypedUrls, LoadStopsAtAMissingEmptyOrUnreadableValue) {
  // Stores all five again before each spoiling, so url3 is whole once more and one case cannot
  // affect the next.
  const auto loadAfter = [](const std::function<void()>& spoil) {
    StoreUrls(5);
    spoil();
    return LoadTypedUrls(25);
  };
  const QString key = RegistryPaths::kTypedUrlsKey;
  EXPECT_EQ(loadAfter([&] { Hive().DeleteValue(key, "url3"); }), Urls(1, 2)) << "missing";
  EXPECT_EQ(loadAfter([&] { Hive().WriteString(key, "url3", ""); }), Urls(1, 2)) << "empty";
  EXPECT_EQ(loadAfter([&] { Hive().WriteDWord(key, "url3", 7); }), Urls(1, 2)) << "another type";
  // The number from the last case is still there, so loading has not altered the stored values.
  EXPECT_EQ(LoadTypedUrls(25), Urls(1, 2));
  Hive().DeleteKey(key);
  EXPECT_EQ(LoadTypedUrls(25), QStringList()) << "no key";
}

TEST(TypedUrls, SaveReplacesEveryStoredValue) {
  StoreUrls(30);
  Hive().WriteString(RegistryPaths::kTypedUrlsKey, "other", "x");
  const QStringList saved = {"http://b.example/", "http://a.example/?q=1&r=\"2\"", "ftp://c.example/"};
  SaveTypedUrls(saved);
  EXPECT_EQ(LoadTypedUrls(25), saved);
  // Had the old values stayed, url4 to url30 would follow the three saved ones on the next load.
  // The unrelated value "other" goes too.
  EXPECT_EQ(Hive().ValueNames(RegistryPaths::kTypedUrlsKey), QStringList({"url1", "url2", "url3"}));
}

// The key itself survives, only its values are removed.
TEST(TypedUrls, SavingAnEmptyListLeavesAnEmptyKey) {
  StoreUrls(3);
  SaveTypedUrls({});
  EXPECT_TRUE(Hive().KeyExists(RegistryPaths::kTypedUrlsKey));
  EXPECT_EQ(Hive().ValueNames(RegistryPaths::kTypedUrlsKey), QStringList());
  EXPECT_EQ(LoadTypedUrls(25), QStringList());
}
