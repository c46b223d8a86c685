#include "settings/languages_menu.h"

#include <QDir>
#include <QFileInfo>

#include "settings/language.h"

QList<TLanguageEntry> ListLanguages(const QString& languagesFolder, const QString& currentName) {
  // Sorted by name: the order the folder shows in a file manager, and the
  // same on every file system.
  const QFileInfoList files = QDir(languagesFolder)
                                  .entryInfoList({QStringLiteral("*.ini")}, QDir::Files,
                                                 QDir::Name | QDir::IgnoreCase);
  QList<TLanguageEntry> entries;
  entries.reserve(files.size());
  for (const QFileInfo& file : files) {
    const TStringLoader loader(file.absoluteFilePath());
    entries.append({loader.GetString(QStringLiteral("INFO"), QStringLiteral("Language"), QString()),
                    file.absoluteFilePath(), file.fileName() == currentName});
  }
  return entries;
}

QString ChooseLanguage(const TLanguageEntry& entry) {
  const QFileInfo file(entry.Path);
  return file.isFile() ? file.fileName() : QString();
}

TRestartNotice LanguageRestartNotice() {
  return {QStringLiteral("Varkelion"), Language().GetGlobalText("ChangeRestart"), Language().GetGlobalText("OK")};
}
