#include "shell/open_tabs/last_tabs.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <exception>

#include "platform/good_copies.h"
#include "settings/data_files.h"
#include "settings/language.h"
#include "settings/list_file.h"
#include "settings/options.h"
#include "util/errors.h"

namespace {
bool IsSaved(const TSavedTab& tab) {
  return !tab.Hidden && !tab.Closing && !tab.Address.isEmpty() &&
         !tab.Address.startsWith(QLatin1StringView("javascript:"));
}

QList<TSavedTab> SavedInFileOrder(const QList<TSavedTab>& tabs) {
  QList<TSavedTab> saved;
  std::copy_if(tabs.begin(), tabs.end(), std::back_inserter(saved), IsSaved);
  std::stable_sort(saved.begin(), saved.end(),
                   [](const TSavedTab& a, const TSavedTab& b) { return a.PageIndex > b.PageIndex; });
  return saved;
}

QString LineName(const QString& prefix, const TSavedTab& tab) {
  return prefix + QString::number(tab.PageIndex + 1);
}

const QString kAddressPrefix = QStringLiteral("url");
const QString kTitlePrefix = QStringLiteral("title");

QString OpenTabTitlesPath() { return DataFolder() + ListFiles::kLastOpenTitles; }

bool IsGoodCopy(const QString& copy) {
  try {
    return HasOpenTab(LoadListFile(copy));
  } catch (const EFileError&) {
    return false;
  }
}
}  // namespace

QStringList OpenTabLines(const QList<TSavedTab>& tabs) {
  QStringList lines;
  for (const TSavedTab& tab : SavedInFileOrder(tabs)) lines.append(LineName(kAddressPrefix, tab) + u'=' + tab.Address);
  return lines;
}

QStringList OpenTabTitleLines(const QList<TSavedTab>& tabs) {
  QStringList lines;
  for (const TSavedTab& tab : SavedInFileOrder(tabs)) {
    lines.append(LineName(kAddressPrefix, tab) + u'=' + tab.Address);
    lines.append(LineName(kTitlePrefix, tab) + u'=' + tab.Title);
  }
  return lines;
}

QString OpenTabsPath() { return DataFolder() + ListFiles::kLastOpenSites; }

bool HasOpenTab(const QStringList& lines) {
  return std::any_of(lines.begin(), lines.end(),
                     [](const QString& line) { return !TNameValueList::ValueIn(line).isEmpty(); });
}

void SaveOpenTabs(const QList<TSavedTab>& tabs) {
  const QStringList lines = OpenTabLines(tabs);
  Options().SaveLastOpenSites(lines);
  if (HasOpenTab(lines)) KeepGoodCopy(OpenTabsPath(), QDateTime::currentDateTime());
  SaveListFile(OpenTabTitlesPath(), OpenTabTitleLines(tabs));
}

// Titles are a nicety: without them the tabs show their addresses, so a
// titles file that cannot be read is no error.
TOpenTabTitles::TOpenTabTitles() {
  try {
    FSaved = TNameValueList(LoadListFile(OpenTabTitlesPath()));
  } catch (const EFileError&) {
    FSaved = TNameValueList();
  }
}

QString TOpenTabTitles::TitleOf(const QString& name, const QString& address) const {
  if (!name.startsWith(kAddressPrefix, Qt::CaseInsensitive) || FSaved.IndexOfName(name) < 0) return QString();
  if (FSaved.ValueOf(name) != address) return QString();
  return FSaved.ValueOf(kTitlePrefix + name.mid(kAddressPrefix.size()));
}

QStringList LoadOpenTabs(QString* restoredFrom) {
  const QString path = OpenTabsPath();
  if (!QFileInfo::exists(path)) return Options().LoadLastOpenSites();
  QStringList lines;
  std::exception_ptr readError;
  try {
    lines = LoadListFile(path);
  } catch (const EFileError&) {
    readError = std::current_exception();
  }
  if (HasOpenTab(lines)) return lines;
  const QString copy = RestoreFromGoodCopy(path, IsGoodCopy);
  if (copy.isEmpty() && readError) std::rethrow_exception(readError);
  if (copy.isEmpty()) return lines;
  if (restoredFrom) *restoredFrom = copy;
  return LoadListFile(path);
}

QString RestoredTabsMessage(const QString& restoredFrom) {
  QString text = Language().GetText("MAIN", "OpenTabsRestored");
  text.replace(QStringLiteral("%file"), QDir::toNativeSeparators(OpenTabsPath()));
  text.replace(QStringLiteral("%copy"), QDir::toNativeSeparators(restoredFrom));
  return text;
}
