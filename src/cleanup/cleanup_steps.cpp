#include "cleanup/cleanup_steps.h"

#include "cleanup/folder_wiper.h"
#include "cleanup/protected_storage.h"
#include "cleanup/reg_key_wiper.h"
#include "platform/registry_paths.h"
#include "platform/shell_folders.h"
#include "settings/data_files.h"
#include "settings/language.h"

namespace {
// The engine's cookie database and its journal, in its storage folder (the
// "Cookies" shell folder) or in that folder's network store.
QList<TWipeTarget> CookieTargets() {
  const QString storage = ShellFolder(QStringLiteral("Cookies"));
  const QStringList names = {QStringLiteral("Cookies"), QStringLiteral("Cookies-journal")};
  const QString what = QStringLiteral("Cookies");
  return {{storage, names, what}, {storage.isEmpty() ? QString() : storage + "/Network", names, what}};
}

// The history database (with its journal files) in the "History" shell
// folder, and beside the engine's cookies what the engine itself keeps of
// the pages visited: its visited links, its own history and the icons of
// the pages.
QList<TWipeTarget> HistoryTargets() {
  const QString storage = ShellFolder(QStringLiteral("Cookies"));
  const QStringList engineFiles = {"Visited Links", "History", "History-journal", "Favicons", "Favicons-journal"};
  return {{ShellFolder(QStringLiteral("History")), {}, QStringLiteral("History")},
          {storage, engineFiles, QStringLiteral("Cookies")}};
}
}  // namespace

QList<TCleanupStep> StepsFromChoices(const TCleanupChoices& choices) {
  QList<TCleanupStep> steps;
  if (choices.Cache) steps << TCleanupStep::Cache;
  if (choices.History) steps << TCleanupStep::History;
  if (choices.Cookies) steps << TCleanupStep::Cookies;
  if (choices.TypedUrls) steps << TCleanupStep::TypedUrls;
  if (choices.AutoComplete) steps << TCleanupStep::AutoComplete;
  if (choices.AutoCompletePasswords) steps << TCleanupStep::AutoCompletePasswords;
  if (choices.LastOpenSites) steps << TCleanupStep::LastOpenSites << TCleanupStep::LastOpenFile;
  return steps;
}

QString StepName(TCleanupStep step) {
  const TStringLoader& texts = Language();
  switch (step) {
    case TCleanupStep::Cache: return texts.GetText("CLEANUP", "StepCache");
    case TCleanupStep::History: return texts.GetText("CLEANUP", "StepHistory");
    case TCleanupStep::Cookies: return texts.GetText("CLEANUP", "StepCookies");
    case TCleanupStep::TypedUrls: return RegistryPaths::kTypedUrlsKey;
    case TCleanupStep::AutoComplete: return texts.GetText("CLEANUP", "StepAutoComplete");
    case TCleanupStep::AutoCompletePasswords: return RegistryPaths::kSitePasswordsKey;
    case TCleanupStep::LastOpenSites: return RegistryPaths::kLastOpenSitesKey;
    case TCleanupStep::LastOpenFile: return ListFiles::kLastOpenSites;
  }
  return {};
}

TQRWiperThread* MakeStepWiper(TCleanupStep step) {
  switch (step) {
    case TCleanupStep::Cache: return new TQRShellFolderWiperThread(QStringLiteral("Cache"));
    case TCleanupStep::History: return new TQRFolderWiperThread(HistoryTargets());
    case TCleanupStep::Cookies: return new TQRFolderWiperThread(CookieTargets());
    case TCleanupStep::TypedUrls: return TQRRegKeyWiperThread::OfCurrentUser(RegistryPaths::kTypedUrlsKey);
    case TCleanupStep::AutoComplete: return new TQRPStoreTypeWiperThread(0);
    case TCleanupStep::AutoCompletePasswords: return TQRRegKeyWiperThread::OfCurrentUser(RegistryPaths::kSitePasswordsKey);
    case TCleanupStep::LastOpenSites: return TQRRegKeyWiperThread::OfCurrentUser(RegistryPaths::kLastOpenSitesKey);
    case TCleanupStep::LastOpenFile:
      return new TQRFileWiperThread(DataFolder() + ListFiles::kLastOpenSites, {ListFiles::kLastOpenTitles});
  }
  return nullptr;
}
