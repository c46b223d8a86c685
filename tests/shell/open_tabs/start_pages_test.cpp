#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/error_boundary.h"
#include "settings/data_files.h"
#include "settings/list_file.h"
#include "settings/options.h"
#include "shell/open_tabs/last_tabs.h"
#include "shell/open_tabs/start_pages.h"
#include "util/errors.h"

namespace {
// Writes down every call as one line: "<tab> <what> <address>".
class TRecordingHost : public TStartPagesHost {
 public:
  bool HasActivePage() const override { return FHasActivePage; }
  void NavigateTo(TStartTab tab, const QString& address) override { Record(tab, "navigate " + address); }
  void OpenAddress(TStartTab tab, const QString& address, bool skipProgressIcon) override {
    Record(tab, "open " + address + (skipProgressIcon ? " skip" : ""));
  }
  void OpenAddressWhenShown(TStartTab tab, const QString& address, const QString& title) override {
    Record(tab, "wait " + address + (title.isEmpty() ? "" : " \"" + title + "\""));
  }
  void GoHome(TStartTab tab) override { Record(tab, "home"); }
  void GoBlank(TStartTab tab) override { Record(tab, "blank"); }
  bool OpenKelionGroup(const QString& path, bool closeOthers, bool restored) override {
    FCalls.append("group " + path + (closeOthers ? " close" : "") + (restored ? " restored" : ""));
    return FGroupOpens;
  }
  QString ShortcutTarget(const QString& path) override { return path == "/desk/site.url" ? "http://target/" : ""; }
  void AskWhichTabs(TStartTab tab, const QStringList& openTabLines) override {
    Record(tab, "ask " + openTabLines.join(' '));
  }

  bool FHasActivePage = true;
  bool FGroupOpens = true;
  QStringList FCalls;

 private:
  void Record(TStartTab tab, const QString& what) {
    FCalls.append((tab == TStartTab::Active ? "active " : "new ") + what);
  }
};

struct TStartCase {
  const char* Label;
  QString Mode = "Last";
  QStringList LastLines{};
  QStringList TitleLines{};
  bool Lazily = true;
  TStartRequest Request{};
  QString StartupPage{};
  bool SkipOnExternal = false;
  QString StartupGroup{};
  QString CommandLine{};
  bool HasActivePage = true;
  bool GroupOpens = true;
  QStringList Expected{};
  QString StartupPageAfter{};
};

void PrintTo(const TStartCase& c, std::ostream* out) { *out << c.Label; }

const QStringList kThreeTabs = {"url3=http://c/", "url2=http://b/", "url1=http://a/"};

TStartRequest Address(const QString& address) { return {address, false, QString()}; }

QList<TStartCase> Cases() {
  QList<TStartCase> cases;
  auto add = [&](TStartCase c) { cases.append(std::move(c)); };
  add({.Label = "last_restores_left_to_right",
       .LastLines = kThreeTabs,
       .Expected = {"active wait http://a/", "new wait http://b/", "new wait http://c/"}});
  add({.Label = "last_loads_every_tab_at_once_when_not_lazily",
       .LastLines = kThreeTabs,
       .Lazily = false,
       .Expected = {"active open http://a/ skip", "new open http://b/ skip", "new open http://c/ skip"}});
  add({.Label = "last_waits_with_the_titles_saved_for_the_same_addresses",
       .LastLines = kThreeTabs,
       .TitleLines = {"url3=http://c/", "title3=C page", "url2=http://older/", "title2=Older", "url1=http://a/",
                      "title1=a = b"},
       .Expected = {"active wait http://a/ \"a = b\"", "new wait http://b/", "new wait http://c/ \"C page\""}});
  add({.Label = "last_takes_the_first_value_of_the_name",
       .LastLines = {"url2=http://b/?x=1", "garbage", "URL2=http://dup/", "url1=http://a/"},
       .Expected = {"active wait http://a/", "new wait http://b/?x=1", "new wait http://b/?x=1"}});
  add({.Label = "last_without_tabs_is_one_blank", .Expected = {"active blank"}});
  add({.Label = "crash_loop_asks_which_tabs",
       .LastLines = kThreeTabs,
       .Request = {.CrashLoop = true},
       .Expected = {"active ask url3=http://c/ url2=http://b/ url1=http://a/"}});
  add({.Label = "crash_loop_asks_behind_the_startup_page_then_opens_the_address",
       .LastLines = kThreeTabs,
       .Request = {.StartAddress = "http://x/", .CrashLoop = true},
       .StartupPage = "http://once/",
       .Expected = {"active navigate http://once/", "new ask url3=http://c/ url2=http://b/ url1=http://a/",
                    "new navigate http://x/"}});
  add({.Label = "crash_loop_without_saved_tabs_is_one_blank",
       .LastLines = {"url1="},
       .Request = {.CrashLoop = true},
       .Expected = {"active blank"}});
  add({.Label = "crash_loop_in_another_mode_changes_nothing",
       .Mode = "Home",
       .LastLines = kThreeTabs,
       .Request = {.CrashLoop = true},
       .Expected = {"active home"}});
  add({.Label = "home", .Mode = "Home", .LastLines = kThreeTabs, .Expected = {"active home"}});
  add({.Label = "blank", .Mode = "Blank", .LastLines = kThreeTabs, .Expected = {"active blank"}});
  add({.Label = "no_active_page_takes_a_new_tab", .Mode = "Blank", .HasActivePage = false, .Expected = {"new blank"}});
  add({.Label = "address_with_skip_on_external",
       .LastLines = kThreeTabs,
       .Request = Address("http://x/"),
       .SkipOnExternal = true,
       .Expected = {"active navigate http://x/"}});
  add({.Label = "address_without_skip_on_external",
       .LastLines = {"url1=http://a/"},
       .Request = Address("http://x/"),
       .Expected = {"active wait http://a/", "new navigate http://x/"}});
  add({.Label = "group_file_address_replaces_the_restored_tabs",
       .LastLines = {"url1=http://a/"},
       .Request = Address("/home/u/work.kgf"),
       .Expected = {"active wait http://a/", "group /home/u/work.kgf close restored"}});
  add({.Label = "group_file_address_upper_case",
       .Mode = "Blank",
       .Request = Address("/g/WORK.KGF"),
       .SkipOnExternal = true,
       .Expected = {"group /g/WORK.KGF close restored"}});
  add({.Label = "dot_in_a_folder_is_no_extension",
       .Mode = "Blank",
       .Request = Address("http://site.kgf/page"),
       .SkipOnExternal = true,
       .Expected = {"active navigate http://site.kgf/page"}});
  add({.Label = "shortcut_file_address",
       .Mode = "Blank",
       .Request = Address("/desk/site.url"),
       .Expected = {"active blank", "new open http://target/"}});
  add({.Label = "unreadable_shortcut_opens_nothing",
       .Mode = "Blank",
       .Request = Address("/desk/broken.URL"),
       .Expected = {"active blank"}});
  add({.Label = "nohome_with_last_is_one_blank_and_keeps_the_startup_page",
       .LastLines = kThreeTabs,
       .Request = {QString(), true, "http://pending/"},
       .StartupPage = "http://once/",
       .Expected = {"active blank"},
       .StartupPageAfter = "http://once/"});
  add({.Label = "startup_page_is_shown_once",
       .LastLines = {"url1=http://a/"},
       .StartupPage = "http://once/",
       .Expected = {"active navigate http://once/", "new wait http://a/"}});
  add({.Label = "startup_page_without_active_page_is_dropped",
       .Mode = "Blank",
       .StartupPage = "http://once/",
       .HasActivePage = false,
       .Expected = {"new blank"}});
  add({.Label = "pending_address", .Mode = "Blank", .Request = {QString(), false, "http://pending/"},
       .Expected = {"active blank", "new navigate http://pending/"}});
  add({.Label = "startup_group_into_the_first_tab",
       .Mode = "KelionGroup",
       .StartupGroup = "/g/start.kgf",
       .Expected = {"group /g/start.kgf close"}});
  add({.Label = "startup_group_behind_the_startup_page",
       .Mode = "KelionGroup",
       .StartupPage = "http://once/",
       .StartupGroup = "/g/start.kgf",
       .Expected = {"active navigate http://once/", "group /g/start.kgf"}});
  add({.Label = "startup_group_not_with_a_command_line",
       .Mode = "KelionGroup",
       .StartupGroup = "/g/start.kgf",
       .CommandLine = "--x",
       .Expected = {}});
  add({.Label = "no_startup_group_opens_nothing", .Mode = "anything", .Expected = {}});
  add({.Label = "address_after_an_opened_group_gets_a_new_tab",
       .Mode = "KelionGroup",
       .Request = Address("http://x/"),
       .StartupGroup = "/g/start.kgf",
       .Expected = {"group /g/start.kgf close", "new navigate http://x/"}});
  add({.Label = "address_after_an_empty_group_uses_the_first_tab",
       .Mode = "KelionGroup",
       .Request = Address("http://x/"),
       .StartupGroup = "/g/missing.kgf",
       .GroupOpens = false,
       .Expected = {"group /g/missing.kgf close", "active navigate http://x/"}});
  return cases;
}

class OpenStartPagesTest : public ::testing::TestWithParam<TStartCase> {};

TEST_P(OpenStartPagesTest, OpensTheStartPagesInOrder) {
  const TStartCase& c = GetParam();
  Options().SetStr(TStrOption::StartupMode, c.Mode);
  Options().SetStr(TStrOption::StartupPage, c.StartupPage);
  Options().SetBool(TBoolOption::SkipOnExternal, c.SkipOnExternal);
  Options().SetStr(TStrOption::StartupKelionGroup, c.StartupGroup);
  Options().SetStr(TStrOption::CommandLine, c.CommandLine);
  Options().SetBool(TBoolOption::RestoreTabsLazily, c.Lazily);
  Options().SaveLastOpenSites(c.LastLines);
  SaveListFile(DataFolder() + ListFiles::kLastOpenTitles, c.TitleLines);
  TRecordingHost host;
  host.FHasActivePage = c.HasActivePage;
  host.FGroupOpens = c.GroupOpens;

  OpenStartPages(host, c.Request);

  EXPECT_EQ(host.FCalls, c.Expected);
  EXPECT_EQ(Options().GetStr(TStrOption::StartupPage), c.StartupPageAfter);
}

INSTANTIATE_TEST_SUITE_P(Starts, OpenStartPagesTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.Label); });
}  // namespace

namespace {
TEST(OpenStartPages, TabsBroughtBackFromAGoodCopyAreToldAfterTheyOpen) {
  SaveOpenTabs({{0, false, false, "http://a/", "A"}});
  QFile(DataFolder() + ListFiles::kLastOpenSites).resize(0);
  QStringList reported;
  SetErrorReporter([&](const QString& message) { reported.append(message); });
  TRecordingHost host;
  OpenStartPages(host, {});
  SetErrorReporter(nullptr);
  EXPECT_EQ(host.FCalls, QStringList({"active wait http://a/ \"A\""}));
  EXPECT_EQ(reported.size(), 1);
}

TEST(OpenStartPages, AnUnreadableTabListStillOpensTheGivenAddressThenFails) {
  QDir().mkpath(DataFolder() + ListFiles::kLastOpenSites);
  TRecordingHost host;
  EXPECT_THROW(OpenStartPages(host, {"http://x/", false, "http://pending/"}), EFileError);
  EXPECT_EQ(host.FCalls, QStringList({"active blank", "new navigate http://x/", "new navigate http://pending/"}));
}
}  // namespace
