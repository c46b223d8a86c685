#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMainWindow>

#include "shell/startup/bring_to_front.h"

namespace {
void ShowModal(QDialog& dialog) {
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();
  QApplication::processEvents();
}
}  // namespace

TEST(BringToFront, PrefersTheMainWindowsOwnModalDialog) {
  QMainWindow main;
  main.show();
  EXPECT_EQ(FrontWindowFor(&main), &main);
  EXPECT_EQ(FrontWindowFor(nullptr), nullptr);

  QDialog owned(&main);
  ShowModal(owned);
  EXPECT_EQ(FrontWindowFor(&main), &owned);
  owned.setEnabled(false);
  EXPECT_EQ(FrontWindowFor(&main), &main) << "a disabled dialog cannot take the focus";
  owned.hide();

  QDialog foreign;
  ShowModal(foreign);
  EXPECT_EQ(FrontWindowFor(&main), &main) << "a dialog of no window of ours";
}

TEST(BringToFront, RestoresHiddenAndMinimisedWindows) {
  QMainWindow main;
  main.showMaximized();
  main.showMinimized();
  bool restoredFromTray = false;
  BringToFront(&main, [&] { restoredFromTray = true; });
  EXPECT_TRUE(restoredFromTray);
  EXPECT_FALSE(main.isMinimized());
  EXPECT_TRUE(main.isMaximized()) << "back to the state it was minimised from";

  main.hide();
  BringToFront(&main);
  EXPECT_TRUE(main.isVisible());
  BringToFront(nullptr, [] { FAIL() << "nothing happens without a main window"; });
}
