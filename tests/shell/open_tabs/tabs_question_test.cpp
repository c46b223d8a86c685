#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "shell/open_tabs/tabs_question.h"

namespace {
const QString kPage = "file:///opt/varkelion/Pages/restore.html";
const QStringList kLines = {"url3=http://c/?q=a#x", "url2=", "url1=http://a/é"};

TEST(TabsQuestion, ThePageGetsTheSavedTabsLeftToRightInItsFragment) {
  const TTabsQuestion question(kLines);
  const QString address = question.PageAddress(kPage);
  ASSERT_TRUE(address.startsWith(kPage + "#"));
  const QByteArray fragment = address.mid(kPage.size() + 1).toLatin1();
  const QJsonObject content =
      QJsonDocument::fromJson(QByteArray::fromBase64(fragment, QByteArray::Base64UrlEncoding)).object();
  EXPECT_EQ(content["tabs"].toArray().toVariantList(), QVariantList({"http://a/é", "http://c/?q=a#x"}));
  for (const char* text : {"title", "intro", "restore", "fresh"}) EXPECT_TRUE(content.contains(text)) << text;
}

struct TAnswerCase {
  const char* Label;
  QString Url;
  std::optional<TTabsAnswer> Expected;
};

void PrintTo(const TAnswerCase& c, std::ostream* out) { *out << c.Label; }

class TabsAnswerTest : public ::testing::TestWithParam<TAnswerCase> {};

TEST_P(TabsAnswerTest, ReadsTheAnswerFromThePagesAddress) {
  const std::optional<TTabsAnswer> answer = TTabsQuestion(kLines).AnswerIn(kPage, GetParam().Url);
  ASSERT_EQ(answer.has_value(), GetParam().Expected.has_value());
  if (!answer) return;
  EXPECT_EQ(answer->Fresh, GetParam().Expected->Fresh);
  EXPECT_EQ(answer->Addresses, GetParam().Expected->Addresses);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, TabsAnswerTest,
    ::testing::Values(TAnswerCase{"restore_selected", kPage + "?open=1", TTabsAnswer{false, {"http://c/?q=a#x"}}},
                      TAnswerCase{"both_in_order", kPage + "?open=0,1", TTabsAnswer{false, {"http://a/é", "http://c/?q=a#x"}}},
                      TAnswerCase{"none_ticked", kPage + "?open=", TTabsAnswer{false, {}}},
                      TAnswerCase{"numbers_out_of_range_ignored", kPage + "?open=-1,2,x,0", TTabsAnswer{false, {"http://a/é"}}},
                      TAnswerCase{"start_fresh", kPage + "?fresh", TTabsAnswer{true, {}}},
                      TAnswerCase{"the_question_itself", kPage + "#e30=", std::nullopt},
                      TAnswerCase{"another_page", "file:///opt/varkelion/Pages/home.html?fresh", std::nullopt},
                      TAnswerCase{"a_web_page", "http://evil/restore.html?open=0", std::nullopt},
                      TAnswerCase{"an_unknown_query", kPage + "?other=1", std::nullopt}),
    [](const auto& info) { return std::string(info.param.Label); });
}  // namespace
