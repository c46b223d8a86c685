#include "address/search_lists.h"

#include "settings/options.h"

QStringList LoadSearchList(TSearchListMode mode) {
  TVKOptions& options = Options();
  switch (mode) {
    case TSearchListMode::SearchBar:
      return options.LoadSearchBarList();
    case TSearchListMode::SearchEngines:
      return options.LoadSearchEngines();
    case TSearchListMode::QuickSearch:
      return options.LoadQuickSearch();
    case TSearchListMode::Aliases:
      return options.LoadAliases();
    case TSearchListMode::AddressTools:
      return options.LoadAddressTools();
    case TSearchListMode::Translators:
      return options.LoadTranslators();
  }
  return {};
}

void SaveSearchList(TSearchListMode mode, const QStringList& list) {
  TVKOptions& options = Options();
  switch (mode) {
    case TSearchListMode::SearchBar:
      return options.SaveSearchBarList(list);
    case TSearchListMode::SearchEngines:
      return options.SaveSearchEngines(list);
    case TSearchListMode::QuickSearch:
      return options.SaveQuickSearch(list);
    case TSearchListMode::Aliases:
      return options.SaveAliases(list);
    case TSearchListMode::AddressTools:
      return options.SaveAddressTools(list);
    case TSearchListMode::Translators:
      return options.SaveTranslators(list);
  }
}

QString SearchListSection(TSearchListMode mode) {
  switch (mode) {
    case TSearchListMode::SearchBar:
    case TSearchListMode::SearchEngines:
      return QStringLiteral("SEARCH_ENGINE");
    case TSearchListMode::QuickSearch:
      return QStringLiteral("QUICK_SEARCH");
    case TSearchListMode::Aliases:
      return QStringLiteral("ALIASES");
    case TSearchListMode::AddressTools:
      return QStringLiteral("ADDRESS_TOOLS");
    case TSearchListMode::Translators:
      return QStringLiteral("TRANSLATORS");
  }
  return {};
}

QString SearchListCaptionKey(TSearchListMode mode) {
  switch (mode) {
    case TSearchListMode::SearchBar:
      return QStringLiteral("OrganizeSearchBar");
    case TSearchListMode::SearchEngines:
      return QStringLiteral("OrganizeSearchEngines");
    case TSearchListMode::QuickSearch:
      return QStringLiteral("OrganizeQuickSearch");
    case TSearchListMode::Aliases:
      return QStringLiteral("OrganizeAliases");
    case TSearchListMode::AddressTools:
      return QStringLiteral("OrganizeAddressTools");
    case TSearchListMode::Translators:
      return QStringLiteral("OrganizeTranslators");
  }
  return {};
}

bool AcceptsSearchListEntry(TSearchListMode mode, const QString& title, const QString& location) {
  if (title.isEmpty() || location.isEmpty()) return false;
  return mode != TSearchListMode::QuickSearch || !title.contains(' ');
}

QStringList SearchListLines(const QList<QPair<QString, QString>>& rows) {
  QStringList lines;
  for (const auto& [title, location] : rows) lines << title + '=' + location;
  return lines;
}
