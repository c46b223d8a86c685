/*
 * Drives the confirm, close-all and open dialogs through their real widgets. Where only the
 * contents matter, a dialog is constructed and inspected without being run. Where the returned
 * result matters, the test first calls WhenShown and then the blocking function; the timer fires
 * inside the dialog's own event loop and clicks the buttons there. The order is essential, because
 * nothing after the blocking call runs until the dialog closes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "shell/chrome/close_all_dialog.h"
#include "shell/chrome/confirm_dialog.h"
#include "shell/chrome/open_dialog.h"

namespace {
// Runs `act` on the modal dialog once it shows; the test then drives it as a
// user would.
template <typename TDialog>
void WhenShown(std::function<void(TDialog&)> act) {
  // Has no parent and outlives this function; it deletes itself once it has found the dialog.
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    // The cast gives null for no modal widget as well as for one of another type, and in both
    // cases the timer keeps polling.
    auto* dialog = qobject_cast<TDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    // Stopped before acting, so that a click which runs an event loop cannot make the timer act a
    // second time. The action must end by closing the dialog, or the blocking call never returns.
    timer->stop();
    timer->deleteLater();
    act(*dialog);
  });
  timer->start();
}

// A null QString, not merely an empty one, is what leaves an element out.
struct TPresenceCase {
  const char* Name;
  QString Title, Ok, Cancel, Check;
};
}  // namespace

TEST(Confirm, NullTextsLeaveTheirElementsOut) {
  const TPresenceCase cases[] = {
      {"all", "Title", "Yes", "No", "Don't ask"},
      {"no title", QString(), "Yes", "No", "Don't ask"},
      {"no check box", "Title", "Yes", "No", QString()},
      {"OK only", "Title", "OK", QString(), QString()},
      {"cancel only", "Title", QString(), "Close", QString()},
  };
  for (const TPresenceCase& c : cases) {
    const TfrmConfirm dialog(nullptr, "Caption", c.Title, "<b>message</b>", c.Ok, c.Cancel, c.Check, false);
    EXPECT_EQ(dialog.TitleLabel() != nullptr, !c.Title.isNull()) << c.Name;
    EXPECT_EQ(dialog.OkButton() != nullptr, !c.Ok.isNull()) << c.Name;
    EXPECT_EQ(dialog.CancelButton() != nullptr, !c.Cancel.isNull()) << c.Name;
    EXPECT_EQ(dialog.CheckBox() != nullptr, !c.Check.isNull()) << c.Name;
    EXPECT_EQ(dialog.windowTitle(), "Caption") << c.Name;
    // The message holds markup, so the format must be set to rich text.
    EXPECT_EQ(dialog.MessageLabel()->textFormat(), Qt::RichText) << c.Name;
  }
}

TEST(Confirm, TheCheckBoxIsReturnedWhicheverButtonClosesTheDialog) {
  WhenShown<TfrmConfirm>([](TfrmConfirm& dialog) {
    // The box is clicked before Cancel because the dialog closes on the second click. One click
    // gives a ticked box, so it starts clear when the last argument is omitted.
    dialog.CheckBox()->click();
    dialog.CancelButton()->click();
  });
  const TConfirmResult cancelled = Confirm(nullptr, "Close All", "Close all?", "Sure?", "Yes", "No", "Don't ask");
  EXPECT_FALSE(cancelled.Accepted);
  EXPECT_TRUE(cancelled.Checked);

  WhenShown<TfrmConfirm>([](TfrmConfirm& dialog) { dialog.OkButton()->click(); });
  const TConfirmResult accepted = Confirm(nullptr, "Close All", "Close all?", "Sure?", "Yes", "No", "Don't ask", true);
  EXPECT_TRUE(accepted.Accepted);
  EXPECT_TRUE(accepted.Checked) << "the initial state stays when the user leaves the box alone";
}

TEST(Confirm, UsesTheOwnersFont) {
  QWidget owner;
  QFont font = owner.font();
  font.setPointSize(17);
  owner.setFont(font);
  // Qt does not hand a parent's font down to a separate window by itself, so the dialog has to
  // take it over. A size of 17 is unlikely to match the default by chance.
  const TfrmConfirm dialog(&owner, "Caption", "Title", "Message", "OK", QString(), QString(), false);
  EXPECT_EQ(dialog.font().pointSize(), 17);
}

TEST(CloseAllList, ClosesTheTickedPagesOnOkAndNoneOnCancel) {
  const QStringList labels = {"Alpha", "Beta", "Gamma"};
  WhenShown<TfrmCloseAll>([](TfrmCloseAll& dialog) {
    dialog.List()->item(1)->setCheckState(Qt::Unchecked);
    // The buttons are found by object name, so renaming one in the dialog breaks these tests.
    dialog.findChild<QPushButton*>("btnOK")->click();
  });
  // The result holds positions in the label list: with Beta at 1 unticked, 0 and 2 remain.
  EXPECT_EQ(AskPagesToClose(nullptr, labels), QList<int>({0, 2}));

  WhenShown<TfrmCloseAll>([](TfrmCloseAll& dialog) { dialog.findChild<QPushButton*>("btnCancel")->click(); });
  // Cancel gives an empty list even though all three pages were still ticked.
  EXPECT_TRUE(AskPagesToClose(nullptr, labels).isEmpty());
}

TEST(CloseAllList, SelectAndDeselectAll) {
  TfrmCloseAll dialog(nullptr, {"Alpha", "Beta"});
  EXPECT_EQ(dialog.TickedIndexes(), QList<int>({0, 1})) << "all ticked at first";
  dialog.findChild<QPushButton*>("btnDeselectAll")->click();
  EXPECT_TRUE(dialog.TickedIndexes().isEmpty());
  dialog.findChild<QPushButton*>("btnSelectAll")->click();
  EXPECT_EQ(dialog.TickedIndexes(), QList<int>({0, 1}));
}

TEST(OpenDialog, OkNeedsTextAndTheNewTabBoxIsReturnedOnCancel) {
  TfrmOpen dialog(nullptr, {"https://example.org/", "https://example.net/"}, true);
  EXPECT_EQ(dialog.AddressBox()->count(), 2);
  // Two addresses are on offer, yet the edit field starts without text, so OK is disabled.
  EXPECT_FALSE(dialog.OkButton()->isEnabled());
  // Spaces alone do not count as an address.
  dialog.AddressBox()->setEditText("   ");
  EXPECT_FALSE(dialog.OkButton()->isEnabled());
  dialog.AddressBox()->setEditText("example.com");
  EXPECT_TRUE(dialog.OkButton()->isEnabled());

  WhenShown<TfrmOpen>([](TfrmOpen& shown) {
    shown.AddressBox()->setEditText("example.com");
    // The box starts ticked, so one click clears it; the new state must come back although Cancel
    // follows.
    shown.NewTabBox()->click();
    shown.findChild<QPushButton*>("btnCancel")->click();
  });
  const TOpenResult cancelled = AskOpen(nullptr, {}, true);
  EXPECT_FALSE(cancelled.Accepted);
  EXPECT_FALSE(cancelled.NewTab);

  WhenShown<TfrmOpen>([](TfrmOpen& shown) {
    shown.AddressBox()->setEditText("  example.com ");
    shown.OkButton()->click();
  });
  const TOpenResult accepted = AskOpen(nullptr, {}, false);
  EXPECT_TRUE(accepted.Accepted);
  // The spaces around the address are trimmed before it is returned.
  EXPECT_EQ(accepted.Text, "example.com");
  EXPECT_FALSE(accepted.NewTab);
}
