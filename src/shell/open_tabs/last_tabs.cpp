#include "shell/open_tabs/last_tabs.h"

#include <algorithm>

#include "settings/options.h"

namespace {
bool IsSaved(const TSavedTab& tab) {
  return !tab.Hidden && !tab.Closing && !tab.Address.isEmpty() &&
         !tab.Address.startsWith(QLatin1StringView("javascript:"));
}
}  // namespace

QStringList OpenTabLines(const QList<TSavedTab>& tabs) {
  QList<TSavedTab> saved;
  std::copy_if(tabs.begin(), tabs.end(), std::back_inserter(saved), IsSaved);
  std::stable_sort(saved.begin(), saved.end(),
                   [](const TSavedTab& a, const TSavedTab& b) { return a.PageIndex > b.PageIndex; });
  QStringList lines;
  lines.reserve(saved.size());
  for (const TSavedTab& tab : saved)
    lines.append(QLatin1StringView("url") + QString::number(tab.PageIndex + 1) + u'=' + tab.Address);
  return lines;
}

void SaveOpenTabs(const QList<TSavedTab>& tabs) { Options().SaveLastOpenSites(OpenTabLines(tabs)); }

QStringList LoadOpenTabs() { return Options().LoadLastOpenSites(); }
