/*
 * Drives TKelionBrowser with a scripted control in place of a real engine. Make creates the
 * wrapper and picks up the control made for it; a test then scripts pages with titles and frames,
 * navigates the control or sends it input, and lets the wrapper follow. The wrapper is asked for
 * its history, signals and saved files, the control for its address, commands and scripts.
 * FWrapper and FControl are null until Make has run, so it comes first in each test of the
 * fixture.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QWheelEvent>
#include <memory>

#include "browsing/browser_wrapper/kelion_browser.h"
#include "browsing/browser_wrapper/qstring_printer.h"
#include "browsing/browser_wrapper/scripted_control.h"
#include "settings/options.h"
#include "util/errors.h"

namespace {

// Counts the emissions of a signal.
struct TCounter {
  int Count = 0;
  template <typename Signal>
  TCounter(QObject* sender, Signal signal) {
    // The cast is there because the signals belong to TKelionBrowser; no other sender may be
    // passed. The lambda keeps this counter's address, so the counter must stay in place while the
    // sender still emits.
    QObject::connect(static_cast<TKelionBrowser*>(sender), signal, [this] { ++Count; });
  }
};

class KelionBrowserTest : public ::testing::Test {
 protected:
  // This has to happen before Make, so that the control created for the wrapper is a scripted one.
  void SetUp() override { TScriptedControl::InstallScriptedControls(); }

  TKelionBrowser& Make() {
    FWrapper = std::make_unique<TKelionBrowser>(QStringList{"{0000-bad}", "{11111111-2222-3333-4444-555555555555}"});
    // Last is shared by all scripted controls, so it is read right after the wrapper is built. A
    // second Make replaces both the wrapper and the control.
    FControl = TScriptedControl::Last;
    return *FWrapper;
  }

  // The recorded list: "Title Address [frame]" per entry, "*" before the current one.
  QStringList HistoryText() const {
    QStringList lines;
    const TNavStack& history = FWrapper->History();
    for (int i = 0; i < history.Count(); ++i) {
      const TNavStackEntry& e = history.Entry(i);
      QString line = (i == history.Position() ? "*" : "") + e.Title + " " + e.Address;
      if (!e.FrameName.isEmpty()) line += " [" + e.FrameName + "]";
      lines << line;
    }
    return lines;
  }

  void Open(const QStringList& urls) {
    for (const QString& url : urls) {
      FControl->Script(url).Title(url.section('/', -1).toUpper());
      FControl->Navigate(url);
    }
  }

  std::unique_ptr<TKelionBrowser> FWrapper;
  TScriptedControl* FControl = nullptr;
};

TEST_F(KelionBrowserTest, RecordsVisitedPagesWithTheirTitles) {
  Make();
  Open({"http://s/a", "http://s/b", "http://s/c"});
  EXPECT_EQ(HistoryText(), QStringList({"A http://s/a", "B http://s/b", "*C http://s/c"}));
  EXPECT_EQ(FWrapper->LastTitle(), "C");
  EXPECT_EQ(FWrapper->HistoryLength(), 3);
}

// The frames of a page are known only once its document is complete: a
// navigation inside the frameset right after it is still recorded.
TEST_F(KelionBrowserTest, RecordsTargetedFrameNavigationsInAFrameset) {
  Make();
  FControl->Script("http://s/set").Title("SET").Frame("left", "http://s/l");
  FControl->Navigate("http://s/set");
  // The control now reports two history entries, the page and the frame's new content. The frame's
  // entry keeps the page's title SET and adds the frame's name.
  FControl->Scripted().ForcedHistoryLength = 2;
  FControl->NavigateFrame("left", "http://s/l2");
  EXPECT_EQ(HistoryText(), QStringList({"SET http://s/set", "*SET http://s/l2 [left]"}));
}

TEST_F(KelionBrowserTest, MovesThroughTheHistoryFollowTheEngine) {
  Make();
  Open({"http://s/a", "http://s/b", "http://s/c"});
  FControl->GoBack();
  EXPECT_EQ(FWrapper->History().Position(), 1);
  FControl->GoBack();
  EXPECT_EQ(FWrapper->History().Position(), 0);
  FControl->GoForward();
  EXPECT_EQ(FWrapper->History().Position(), 1);
  EXPECT_TRUE(FWrapper->BackEnabled());
  EXPECT_TRUE(FWrapper->ForwardEnabled());

  // GoHistory takes a distance and not an index: 1 leads from position 1 to 2, and -2 from there
  // to 0.
  FWrapper->GoHistory(1);
  EXPECT_EQ(FControl->LocationURL(), "http://s/c");
  EXPECT_EQ(FWrapper->History().Position(), 2);
  FWrapper->GoHistory(-2);
  EXPECT_EQ(FControl->LocationURL(), "http://s/a");
  EXPECT_EQ(FWrapper->History().Position(), 0);
  // This reaches past the beginning, and the position remains 0.
  FWrapper->GoHistory(-5);
  EXPECT_EQ(FWrapper->History().Position(), 0);
  EXPECT_EQ(HistoryText().size(), 3);
}

TEST_F(KelionBrowserTest, ANewPageAfterGoingBackReplacesTheForwardEntries) {
  Make();
  Open({"http://s/a", "http://s/b", "http://s/c"});
  // Going back to b leaves c as the forward entry, whose place d then takes.
  FControl->GoBack();
  Open({"http://s/d"});
  EXPECT_EQ(HistoryText(), QStringList({"A http://s/a", "B http://s/b", "*D http://s/d"}));
}

// Refuses the addresses that end in "/x" and fails to answer for those that
// end in "/fail".
class TRefusingHost : public TWebBrowserHost {
 public:
  // The two endings take different ways out: Cancel is an answer the control acts on, while the
  // exception travels through it to the caller of the navigation.
  TNavigation BeforeNavigate2(TFrameId, const QString& url, const QString&) override {
    if (url.endsWith("/fail")) throw EVarkelionError("no answer");
    return url.endsWith("/x") ? TNavigation::Cancel : TNavigation::Proceed;
  }
  TWebBrowser* NewWindow2() override { return nullptr; }
};

TEST_F(KelionBrowserTest, ARefusedOrUnansweredNavigationLeavesNothingPending) {
  Make();
  TRefusingHost host;
  FWrapper->SetHost(&host);
  Open({"http://s/a"});
  FControl->Navigate("http://s/x");
  FControl->Script("http://s/f").Frame("left", "http://s/l").Frame("right", "http://s/r");
  Open({"http://s/f"});
  EXPECT_THROW(FControl->NavigateFrame("left", "http://s/fail"), EVarkelionError);
  FControl->Scripted().ForcedHistoryLength = 3;  // the frame's page is an entry of the page's history
  FControl->NavigateFrame("right", "http://s/r2");
  EXPECT_EQ(HistoryText(), QStringList({"A http://s/a", "F http://s/f", "*F http://s/r2 [right]"}));

  // The wrapper is the control's host, and the tab the wrapper's: no one
  // else answers.
  TRefusingHost other;
  EXPECT_THROW(FControl->SetHost(&other), EVarkelionError);
  EXPECT_THROW(FWrapper->SetHost(&other), EVarkelionError);
}

TEST_F(KelionBrowserTest, PageCommandsNeedADocument) {
  Make();
  EXPECT_FALSE(FWrapper->ExecCommand(TDocumentCommand::Copy));  // no document yet
  EXPECT_FALSE(FWrapper->QueryCommand(TDocumentCommand::Copy));
  EXPECT_TRUE(FControl->Commands().isEmpty());
  EXPECT_FALSE(FWrapper->CanAddToFavorites()) << "no page yet";
  Open({"http://s/a"});
  EXPECT_TRUE(FWrapper->QueryCommand(TDocumentCommand::Copy));
  EXPECT_TRUE(FWrapper->ExecCommand(TDocumentCommand::PrintNoPrompt));
  EXPECT_EQ(FControl->Commands(), QStringList({"PrintNoPrompt"}));
  EXPECT_TRUE(FWrapper->CanAddToFavorites());
}

TEST_F(KelionBrowserTest, TextSizeStepsAreLeftToTheControlToClamp) {
  Make();
  FWrapper->SetTextSize(3);
  FWrapper->ChangeTextSize(+1);
  EXPECT_EQ(FWrapper->TextSize(), 4);
  FWrapper->ChangeTextSize(+1);
  EXPECT_EQ(FWrapper->TextSize(), 4);
  FWrapper->ChangeTextSize(-1);
  // The step down starts from the clamped 4. A wrapper that counted for itself would have gone on
  // to 5 and would now be back at 4.
  EXPECT_EQ(FWrapper->TextSize(), 3);
}

TEST_F(KelionBrowserTest, ScriptErrorsFollowTheOption) {
  for (bool suppress : {true, false}) {
    Options().SetBool(TBoolOption::SuppressScriptErrors, suppress);
    // The option is set first and a new wrapper made in each round, so the control is checked as a
    // new wrapper leaves it.
    Make();
    EXPECT_EQ(FControl->ScriptErrorsSuppressed(), suppress);
  }
}

TEST_F(KelionBrowserTest, RefreshOperationsAreReported) {
  Make();
  Open({"http://s/a"});
  // The counter starts after the page has loaded, so it sees just the two calls and the F5 key.
  TCounter refreshed(FWrapper.get(), &TKelionBrowser::OnRefresh);
  FWrapper->RefreshNormal();
  FWrapper->RefreshCompletely();
  QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
  QCoreApplication::sendEvent(FControl->InputWidget(), &f5);
  EXPECT_EQ(refreshed.Count, 3);
}

TEST_F(KelionBrowserTest, RunsOnlyJavaScript) {
  Make();
  Open({"http://s/a"});
  // JScript is accepted as a name for JavaScript, and so is leaving the language out. The VBScript
  // call is dropped without an error.
  FWrapper->RunScript("a()", "JScript");
  FWrapper->RunScript("b()");
  FWrapper->RunScript("c()", "VBScript");
  EXPECT_EQ(FControl->RunScripts(), QStringList({"a()", "b()"}));
}

// Backspace edits inside editable elements and goes back everywhere else.
struct TBackspaceCase {
  const char* Name;
  const char* Tag;
  bool Editable;
  bool GoesBack;
  // GoogleTest finds this through the argument's type and prints the name in a failure instead of
  // the bytes of the struct.
  friend void PrintTo(const TBackspaceCase& c, std::ostream* out) { *out << c.Name; }
};

// The fixture already derives from Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class BackspaceTest : public KelionBrowserTest, public ::testing::WithParamInterface<TBackspaceCase> {};

TEST_P(BackspaceTest, EditsOrGoesBack) {
  Make();
  Open({"http://s/a", "http://s/b"});
  // Either the tag or the editable state keeps the key for the element: INPUT does so with
  // Editable false, a DIV only with it true. The second page opened above gives Backspace
  // somewhere to go back to.
  FControl->FakeDocument().SetFocus(GetParam().Tag, GetParam().Editable);
  QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  QCoreApplication::sendEvent(FControl->InputWidget(), &backspace);
  EXPECT_EQ(FControl->LocationURL(), GetParam().GoesBack ? "http://s/a" : "http://s/b");
}

INSTANTIATE_TEST_SUITE_P(Fields, BackspaceTest,
                         ::testing::Values(TBackspaceCase{"TextInput", "INPUT", false, false},
                                           TBackspaceCase{"TextArea", "TEXTAREA", false, false},
                                           TBackspaceCase{"Plugin", "OBJECT", false, false},
                                           TBackspaceCase{"ContentEditable", "DIV", true, false},
                                           TBackspaceCase{"PlainElement", "DIV", false, true},
                                           TBackspaceCase{"NothingFocused", "", false, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(KelionBrowserTest, OtherKeysAreTheEnginesAndAreReportedAsLaunchOrNot) {
  Make();
  Open({"http://s/a", "http://s/b"});
  TCounter launch(FWrapper.get(), &TKelionBrowser::OnLaunchKey);
  TCounter noLaunch(FWrapper.get(), &TKelionBrowser::OnNoLaunchKey);
  TCounter scrolled(FWrapper.get(), &TKelionBrowser::OnScroll);

  struct TKey { Qt::Key Key; Qt::KeyboardModifiers Modifiers; bool Launch; };
  // The keypad's Enter is a key code of its own and arrives with KeypadModifier, so it is listed
  // apart from Return.
  const TKey keys[] = {{Qt::Key_Return, Qt::NoModifier, true}, {Qt::Key_Enter, Qt::KeypadModifier, true},
                       {Qt::Key_D, Qt::AltModifier, true},     {Qt::Key_A, Qt::NoModifier, false},
                       {Qt::Key_Tab, Qt::NoModifier, false},   {Qt::Key_Up, Qt::NoModifier, false},
                       {Qt::Key_PageDown, Qt::NoModifier, false}};
  for (const TKey& k : keys) {
    // Both counts start anew for each key, which shows that a key gives exactly one of the two
    // signals.
    launch.Count = 0;
    noLaunch.Count = 0;
    QKeyEvent key(QEvent::KeyPress, k.Key, k.Modifiers);
    // Qt creates events as accepted; clearing the flag leaves it to the receivers to claim the
    // key.
    key.setAccepted(false);
    QCoreApplication::sendEvent(FControl->InputWidget(), &key);
    EXPECT_EQ(launch.Count, k.Launch ? 1 : 0) << k.Key;
    EXPECT_EQ(noLaunch.Count, k.Launch ? 0 : 1) << k.Key;
  }
  EXPECT_EQ(FControl->LocationURL(), "http://s/b");

  // An angle delta of 120 is one notch of a common wheel, and the minus sign turns it towards the
  // user.
  QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(FControl->InputWidget(), &wheel);
  EXPECT_EQ(scrolled.Count, 1);
}

TEST(KelionBrowserStatic, BaseAddress) {
  const std::pair<QString, QString> cases[] = {
      {"http://host/dir/page.htm", "http://host/dir/"},
      {"http://host", "http://host/"},
      {"https://h", "https://h/"},
      {"http://host/dir/", "http://host/dir/"},
      {"http://host/", "http://host/"},
  };
  for (const auto& [url, base] : cases) EXPECT_EQ(TKelionBrowser::BaseAddress(url), base) << url.toStdString();
}

// Each character that cannot stand in a file name becomes one blank, so a colon followed by a
// blank leaves two. Dots stay, but with the slashes gone the name cannot lead into another folder.
TEST(KelionBrowserStatic, FileNameFromTitle) {
  const std::pair<QString, QString> cases[] = {
      {"Report: 2024/05\\draft", "Report  2024 05 draft"},
      {"v1.2 notes", "v1.2 notes"},
      {"a*b?c\"d<e>f|g", "a b c d e f g"},
      {"../../etc/passwd", ".. .. etc passwd"},
      {QString::fromUtf8("Café 東京"), QString::fromUtf8("Café 東京")},
  };
  for (const auto& [title, name] : cases) EXPECT_EQ(TKelionBrowser::FileNameFromTitle(title), name);
}

QString ReadAll(const QString& path) {
  QFile file(path);
  // The marker keeps a file that cannot be opened from passing as an empty one.
  if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
  return QString::fromUtf8(file.readAll());
}

TEST_F(KelionBrowserTest, SavesThePageToUniqueTempFiles) {
  Make();
  Open({"http://s/a"});
  FControl->Markup = QString::fromUtf8("<html><body>Grüße</body></html>");
  QStringList paths;
  for (int i = 0; i < 2; ++i) FWrapper->SaveToTempFile([&](const QString& path) { paths << path; });
  // The lines below index both paths, so the test must stop here if a callback did not come.
  ASSERT_EQ(paths.size(), 2);
  EXPECT_NE(paths[0], paths[1]);
  for (const QString& path : paths) {
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith("tmp"));
    EXPECT_TRUE(path.endsWith(".htm"));
    // The letters outside ASCII show that the file was written as UTF-8.
    EXPECT_EQ(ReadAll(path), QString::fromUtf8("<html><body>Grüße</body></html>"));
    QFile::remove(path);
  }

  // Starting from true, the check passes only if the callback really reports false. With Markup
  // reset the control has no content to give, and no file may appear.
  bool saved = true;
  FControl->Markup.reset();
  FWrapper->SaveDocument(QDir::tempPath() + "/never.htm", [&](bool ok) { saved = ok; });
  EXPECT_FALSE(saved);
  EXPECT_FALSE(QFile::exists(QDir::tempPath() + "/never.htm"));
}

TEST_F(KelionBrowserTest, CopyWithBaseNeverWritesToAPredictablePath) {
  Make();
  FControl->Script("http://s/dir/page.htm?a=1&b=2").Title("Old: News");
  FControl->Navigate("http://s/dir/page.htm?a=1&b=2");
  FControl->Markup = "<html><body>x</body></html>";

  // Someone else's file at the name the page's title suggests stays untouched.
  const QString predictable = QDir::tempPath() + "/Old  News.htm";
  QFile planted(predictable);
  // The file is created only if the name is free, and plantedHere remembers that, so a file that
  // was already there is neither overwritten nor removed.
  const bool plantedHere = !planted.exists() && planted.open(QIODevice::WriteOnly);
  if (plantedHere) {
    planted.write("planted");
    planted.close();
  }

  QString path;
  FWrapper->SaveCopyWithBase([&](const QString& p) { path = p; });
  // The clean-up at the end removes the folder of this path with all it holds, so the test must
  // not go on with an empty one.
  ASSERT_FALSE(path.isEmpty());
  EXPECT_EQ(QFileInfo(path).fileName(), "Old  News.htm");
  // The readable name is possible because the copy gets a folder of its own, closed to the group
  // and to others, where it cannot meet an existing file.
  EXPECT_NE(QFileInfo(path).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
  EXPECT_EQ(QFileInfo(QFileInfo(path).absolutePath()).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
  EXPECT_EQ(ReadAll(path), "<BASE HREF=\"http://s/dir/\">\n<html><body>x</body></html>");
  if (plantedHere) {
    EXPECT_EQ(ReadAll(predictable), "planted");
    QFile::remove(predictable);
  }
  QDir(QFileInfo(path).absolutePath()).removeRecursively();
}

TEST_F(KelionBrowserTest, WritesAndRunsNothingWithoutADocument) {
  Make();
  FWrapper->WriteDocument("<p>x</p>");
  FWrapper->RunScript("a()");
  EXPECT_TRUE(FControl->RunScripts().isEmpty());
  EXPECT_EQ(FWrapper->HistoryLength(), 0);
  EXPECT_EQ(FWrapper->FocusedDocument(), nullptr);
  // The callback must run even when nothing was saved: only a call with an empty path can replace
  // this value.
  QString path = "unset";
  FWrapper->SaveToTempFile([&](const QString& p) { path = p; });
  EXPECT_TRUE(path.isEmpty());
}

}  // namespace
