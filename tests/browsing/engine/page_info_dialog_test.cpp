// The page-properties dialog: what it says and that it has room to say it.
#include <gtest/gtest.h>

#include <QLabel>
#include <memory>

#include "browsing/engine/qtwebengine/page_info_dialog.h"
#include "platform/folders.h"
#include "settings/language.h"

namespace {
class PageInfoDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallLanguage(std::make_unique<TStringLoader>(ProgramFolder() + "/Languages/vkeng.ini")); }
  void TearDown() override { InstallLanguage(nullptr); }
};

QLabel* LabelWithText(const QWidget& dialog, const QString& text) {
  for (QLabel* label : dialog.findChildren<QLabel*>())
    if (label->text() == text) return label;
  return nullptr;
}

TEST_F(PageInfoDialogTest, TheZoneIsNamedAndEveryTextHasRoom) {
  const QString address = "http://127.0.0.1:8080/reports/2024/annual-summary-for-the-board.html";
  struct TCase {
    int Zone;
    QString Shown;
  } cases[] = {{0, "Local computer"}, {3, "Internet"}, {4, "Restricted sites"}};
  for (const TCase& c : cases) {
    TPageInfoDialog dialog({"Annual summary", address, c.Zone, "HyperText Transfer Protocol", 2048}, nullptr);
    dialog.show();
    dialog.adjustSize();
    EXPECT_NE(LabelWithText(dialog, c.Shown), nullptr) << "zone " << c.Zone;
    EXPECT_EQ(LabelWithText(dialog, QString::number(c.Zone)), nullptr) << "no bare zone number";

    QLabel* shownAddress = LabelWithText(dialog, address);
    ASSERT_NE(shownAddress, nullptr);
    EXPECT_GE(shownAddress->width(), shownAddress->fontMetrics().horizontalAdvance(address))
        << "the address stays on one line";
    EXPECT_GT(dialog.width(), dialog.fontMetrics().horizontalAdvance(dialog.windowTitle()) + 100)
        << "the caption fits beside the title bar's buttons";
  }
}
}  // namespace
