// The options dialog over a window that only records what it is asked.
#include "ui/options/frm_options.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeWidget>

#include "integration/associations.h"
#include "platform/folders.h"
#include "settings/language.h"
#include "settings/options.h"
#include "shell/chrome/confirm_dialog.h"
#include "shell/tab_strip/vk_page_control.h"
#include "ui/options/options_host.h"
#include "ui/options/tab_colors_page.h"

namespace {
class TFakeHost : public TOptionsHost {
 public:
  TOptionValues Current = TOptionValues::Read(Options());
  QList<QPair<TOptionValues, TOptionValues>> Applied;  // (before, chosen) of each call
  QList<bool> SecurityShown;
  QString SchemeStoredWhenApplied;  // the window applies what is stored already

  TOptionValues CurrentOptions() const override { return Current; }
  void ApplyOptions(const TOptionValues& before, const TOptionValues& chosen) override {
    Applied.append({before, chosen});
    SchemeStoredWhenApplied = Options().GetStr(TStrOption::TabColorScheme);
  }
  void ShowSecuritySettings(bool privacy) override { SecurityShown << privacy; }
};

class OptionsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallLanguage(std::make_unique<TStringLoader>(ProgramFolder() + "/Languages/vkeng.ini"));
  }
  void TearDown() override { InstallLanguage(nullptr); }

  template <typename T = QWidget>
  static T* Child(const QWidget& dialog, const char* name) {
    T* child = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  static QPushButton* Ok(const QWidget& dialog) { return Child<QPushButton>(dialog, "cmdOK"); }
  static QStringList RestartMarked(const TfrmOptions& dialog) {
    QStringList names;
    for (const QCheckBox* box : dialog.findChildren<QCheckBox*>())
      if (box->text().endsWith(" *")) names << box->objectName();
    names.sort();
    return names;
  }
  static bool Stored(const char* name) { return Options().ReadStrValue(name, "missing") != "missing"; }
  static QString MimeAppsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/mimeapps.list";
  }

  TFakeHost FHost;
};

TEST_F(OptionsDialogTest, OpensOnTheWindowsOptionsWithTheTreeAndMarks) {
  Options().SetBool(TBoolOption::OpenNewInForeground, false);
  FHost.Current.SetBool(TBoolOption::OpenNewInForeground, true);  // the window's own copy
  FHost.Current.SetStr(TStrOption::TabColorScheme, "bright");
  TfrmOptions dialog(nullptr, FHost);

  EXPECT_EQ(dialog.windowTitle(), "Varkelion Options");
  QTreeWidget* tree = Child<QTreeWidget>(dialog, "tvOptions");
  ASSERT_EQ(tree->topLevelItemCount(), 10);
  EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
  EXPECT_EQ(tree->topLevelItem(0)->text(0), "General");
  const QTreeWidgetItem* browserTabs = tree->topLevelItem(1);
  EXPECT_TRUE(browserTabs->isExpanded());
  ASSERT_EQ(browserTabs->childCount(), 3);
  EXPECT_EQ(browserTabs->child(1)->text(0), "New Tabs");
  EXPECT_EQ(tree->topLevelItem(9)->text(0), "Security");

  // A node shows the page of its position counting every node.
  tree->setCurrentItem(tree->topLevelItem(2));
  EXPECT_EQ(dialog.CurrentPage(), TfrmOptions::kStartup);

  EXPECT_TRUE(Child<QCheckBox>(dialog, "chkOpenInFront")->isChecked());
  EXPECT_TRUE(Child<QRadioButton>(dialog, "radColorReverse")->isChecked());
  EXPECT_EQ(RestartMarked(dialog),
            QStringList({"chkAddVarkelionUA", "chkAllowMultiInstance", "chkLoadBHOs"}));
  EXPECT_EQ(Child<QLabel>(dialog, "lblStarRestart")->text(), "* Takes effect the next time Varkelion starts.");
  EXPECT_EQ(Child<QListWidget>(dialog, "clbNewTabs")->item(6)->text(), "Aliases");
}

TEST_F(OptionsDialogTest, OkStoresTheChosenOptionsThenTheWindowAppliesThem) {
  TfrmOptions dialog(nullptr, FHost);
  dialog.show();
  Child<QCheckBox>(dialog, "chkLimitTitles")->setChecked(false);
  Child<QRadioButton>(dialog, "radColorStandard")->setChecked(true);
  Child<QCheckBox>(dialog, "chkShowGo")->setChecked(false);
  Child<QCheckBox>(dialog, "chkOpenNewAtEnd")->setChecked(true);
  QCheckBox* gestures = Child<QCheckBox>(dialog, "chkUseMouseGestures");
  gestures->setChecked(false);
  EXPECT_FALSE(Child(dialog, "GestureSpin")->isEnabled());
  Child<QSpinBox>(dialog, "GestureSpin")->setValue(70);
  Child<QLineEdit>(dialog, "edtShiftPost")->setText(".de ");

  // The address box and the new-tab list's address item are one choice.
  QCheckBox* addressBox = Child<QCheckBox>(dialog, "chkAddressNewWin");
  QListWidgetItem* addressItem = Child<QListWidget>(dialog, "clbNewTabs")->item(4);
  ASSERT_FALSE(addressBox->isChecked());
  addressBox->setChecked(true);
  EXPECT_EQ(addressItem->checkState(), Qt::Checked);
  addressItem->setCheckState(Qt::Unchecked);
  EXPECT_FALSE(addressBox->isChecked());
  addressItem->setCheckState(Qt::Checked);
  EXPECT_TRUE(addressBox->isChecked());

  Ok(dialog)->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(Options().GetInt(TIntOption::LimitTitleLength), 0);
  EXPECT_EQ(Options().GetStr(TStrOption::TabColorScheme), "std");
  EXPECT_FALSE(Options().GetBool(TBoolOption::ShowGo));
  EXPECT_TRUE(Options().GetBool(TBoolOption::AddressNewWin));
  EXPECT_FALSE(Options().GetBool(TBoolOption::UseMouseGestures));
  EXPECT_FALSE(Stored("GesturePixels"));
  EXPECT_EQ(Options().GetStr(TStrOption::ShiftPost), ".de ");
  EXPECT_FALSE(Stored("OpenNewAtEnd")) << "the window writes it when it closes";

  ASSERT_EQ(FHost.Applied.size(), 1);
  const auto& [before, chosen] = FHost.Applied[0];
  EXPECT_EQ(before.Int(TIntOption::LimitTitleLength), 35);
  EXPECT_EQ(chosen.Int(TIntOption::LimitTitleLength), 0);
  EXPECT_TRUE(chosen.Bool(TBoolOption::OpenNewAtEnd));
  EXPECT_EQ(chosen.Str(TStrOption::TabColorScheme), "std");
  EXPECT_EQ(FHost.SchemeStoredWhenApplied, "std");
  EXPECT_EQ(chosen.Int(TIntOption::GesturePixels), before.Int(TIntOption::GesturePixels));
}

TEST_F(OptionsDialogTest, AnEmptyStartupGroupKeepsTheDialogOpenOnItsPage) {
  TfrmOptions dialog(nullptr, FHost);
  dialog.show();
  Child<QRadioButton>(dialog, "rdoStartupHome")->setChecked(true);
  EXPECT_FALSE(Child(dialog, "edtStartupWendoGroup")->isEnabled());
  Child<QRadioButton>(dialog, "rdoStartupBlank")->setChecked(true);
  EXPECT_TRUE(Child(dialog, "edtStartupWendoGroup")->isEnabled());
  Child<QRadioButton>(dialog, "rdoStartupWendoGroup")->setChecked(true);
  EXPECT_TRUE(Child(dialog, "edtStartupWendoGroup")->isEnabled());
  Child<QCheckBox>(dialog, "chkShowGo")->setChecked(false);
  dialog.ShowPage(TfrmOptions::kGeneral);

  QString told;
  QTimer::singleShot(0, [&told] {
    if (auto* notice = qobject_cast<TfrmConfirm*>(QApplication::activeModalWidget())) {
      told = notice->MessageLabel()->text();
      notice->OkButton()->click();
    }
  });
  Ok(dialog)->click();
  EXPECT_EQ(told, Language().GetGlobalText("StartupKelionGroup"));
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.CurrentPage(), TfrmOptions::kStartup);
  EXPECT_FALSE(Stored("ShowGo"));
  EXPECT_FALSE(Stored("StartupMode"));
  EXPECT_TRUE(FHost.Applied.isEmpty());
  EXPECT_FALSE(QFile::exists(MimeAppsPath()));
}

TEST_F(OptionsDialogTest, CancelChangesNothing) {
  TfrmOptions dialog(nullptr, FHost);
  dialog.show();
  Child<QCheckBox>(dialog, "chkShowGo")->setChecked(false);
  Child<QListWidget>(dialog, "clbDefaultBrowser")->item(0)->setCheckState(Qt::Checked);
  Child<QPushButton>(dialog, "cmdCancel")->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_FALSE(Stored("ShowGo"));
  EXPECT_FALSE(QFile::exists(MimeAppsPath()));
  EXPECT_TRUE(FHost.Applied.isEmpty());
}

// Choosing one web key chooses the three the desktop takes together; OK
// hands the list to the desktop and tells the window which keys are ours.
TEST_F(OptionsDialogTest, TheDefaultBrowserListSetsTheDesktopsAssociations) {
  TfrmOptions dialog(nullptr, FHost);
  dialog.show();
  QListWidget* list = Child<QListWidget>(dialog, "clbDefaultBrowser");
  ASSERT_EQ(list->count(), 5);
  list->item(1)->setCheckState(Qt::Checked);  // http
  for (int row : {0, 1, 2}) EXPECT_EQ(list->item(row)->checkState(), Qt::Checked) << row;
  EXPECT_EQ(list->item(3)->checkState(), Qt::Unchecked);
  list->item(2)->setCheckState(Qt::Unchecked);  // https alone stays with the other browser

  Ok(dialog)->click();
  const TAssociations desktop = TAssociations::ForUser();
  EXPECT_EQ(desktop.ReadAssociation("htmlfile").Verb, kVarkelionDesktopId);
  EXPECT_EQ(desktop.ReadAssociation("http").Verb, kVarkelionDesktopId);
  EXPECT_EQ(desktop.ReadAssociation("https").Verb, "");
  ASSERT_EQ(FHost.Applied.size(), 1);
  EXPECT_TRUE(FHost.Applied[0].first.Associations.isEmpty());
  EXPECT_EQ(FHost.Applied[0].second.Associations, QSet<QString>({"htmlfile", "http"}));
}

TEST_F(OptionsDialogTest, TheColourPreviewFollowsTheSchemeAndItsActiveTab) {
  FHost.Current.SetStr(TStrOption::TabColorScheme, "custom");
  FHost.Current.SetInt(TIntOption::InactiveTabColor, 0x0000FF);
  TfrmOptions dialog(nullptr, FHost);
  dialog.show();
  dialog.ShowPage(TfrmOptions::kTabColors);
  TTabColorsPage* page = dialog.Controls().Colors;
  TVKPageControl* preview = page->Preview();
  EXPECT_EQ(preview->InactiveTabColor(), QColor(Qt::red));
  EXPECT_TRUE(Child(dialog, "pnlTabColor")->isVisibleTo(page));

  Child<QRadioButton>(dialog, "radColorStandard")->setChecked(true);
  EXPECT_EQ(preview->InactiveTabColor(), page->palette().color(QPalette::Active, QPalette::Button));
  EXPECT_FALSE(Child(dialog, "pnlTabColor")->isVisibleTo(page));

  // A click on the other tab makes it the active one, and it reads so.
  const QPoint second = preview->TabRect(1).center();
  QWidget* bar = preview->childAt(second);
  ASSERT_NE(bar, nullptr);
  const QPointF at = bar->mapFrom(preview, second);
  QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(bar, &press);
  QApplication::sendEvent(bar, &release);
  ASSERT_EQ(preview->ActivePage(), preview->Page(1));
  EXPECT_EQ(preview->PageCaption(preview->Page(1)).trimmed(), "Active Tab");
  EXPECT_EQ(preview->PageCaption(preview->Page(0)).trimmed(), "Inactive Tab");
}

TEST_F(OptionsDialogTest, TheSecurityPageOpensTheZoneAndPrivacySettings) {
  TfrmOptions dialog(nullptr, FHost);
  Child<QPushButton>(dialog, "cmdZoneSettings")->click();
  Child<QPushButton>(dialog, "cmdPrivacySettings")->click();
  EXPECT_EQ(FHost.SecurityShown, QList<bool>({false, true}));
}
}  // namespace
