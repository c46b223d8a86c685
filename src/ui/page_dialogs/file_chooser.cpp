#include "ui/page_dialogs/file_chooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeDatabase>

#include "settings/language.h"
#include "settings/used_folders.h"

namespace {
QStringList PatternsOf(const QString& type) {
  if (type.startsWith('.')) return {'*' + type};
  const QMimeDatabase mimes;
  if (!type.endsWith(QLatin1String("/*"))) return mimes.mimeTypeForName(type).globPatterns();
  const QString family = type.chopped(1);
  QStringList patterns;
  for (const QMimeType& mime : mimes.allMimeTypes())
    if (mime.name().startsWith(family)) patterns += mime.globPatterns();
  return patterns;
}

QString Caption(TFileChooserMode mode) {
  switch (mode) {
    case TFileChooserMode::OpenMany:
      return Language().GetText("PAGE_DIALOGS", "OpenFiles");
    case TFileChooserMode::Folder:
      return Language().GetText("PAGE_DIALOGS", "ChooseFolder");
    case TFileChooserMode::Save:
      return Language().GetText("PAGE_DIALOGS", "SaveFile");
    case TFileChooserMode::OpenOne:
      break;
  }
  return Language().GetText("PAGE_DIALOGS", "OpenFile");
}

// Where the page's earlier choice was, else the home folder. A bare name (the
// name a page suggests for a file to save) starts in the download folder
// with that name selected (the dialog selects the file its start path
// names); neither it nor an empty name may mean the working folder.
QString StartPath(const QStringList& oldFiles) {
  for (const QString& file : oldFiles) {
    if (file.isEmpty()) continue;
    const QFileInfo info(file);
    if (info.isRelative()) return QDir(DownloadFolder()).filePath(info.fileName());
    return info.absolutePath();
  }
  return QDir::homePath();
}

void SetMode(QFileDialog& dialog, TFileChooserMode mode) {
  switch (mode) {
    case TFileChooserMode::OpenOne:
      dialog.setFileMode(QFileDialog::ExistingFile);
      break;
    case TFileChooserMode::OpenMany:
      dialog.setFileMode(QFileDialog::ExistingFiles);
      break;
    case TFileChooserMode::Folder:
      dialog.setFileMode(QFileDialog::Directory);
      dialog.setOption(QFileDialog::ShowDirsOnly);
      break;
    case TFileChooserMode::Save:
      dialog.setFileMode(QFileDialog::AnyFile);
      dialog.setAcceptMode(QFileDialog::AcceptSave);
      break;
  }
}
}  // namespace

QStringList FileChooserFilters(const QStringList& acceptedTypes) {
  QStringList patterns;
  for (const QString& type : acceptedTypes)
    for (const QString& pattern : PatternsOf(type.trimmed().toLower()))
      if (!patterns.contains(pattern)) patterns.append(pattern);
  QStringList filters;
  if (!patterns.isEmpty())
    filters.append(Language().GetText("PAGE_DIALOGS", "AcceptedFiles") + " (" + patterns.join(' ') + ')');
  filters.append(Language().GetText("PAGE_DIALOGS", "AllFiles") + " (*)");
  return filters;
}

QStringList ChooseFilesForPage(const TPageDialogContext& context, TFileChooserMode mode, const QStringList& oldFiles,
                               const QStringList& acceptedTypes) {
  const QString caption = context.Site.isEmpty() ? Caption(mode) : Caption(mode) + " - " + context.Site;
  QFileDialog dialog(context.Owner, caption, StartPath(oldFiles));
  SetMode(dialog, mode);
  if (mode != TFileChooserMode::Folder) dialog.setNameFilters(FileChooserFilters(acceptedTypes));
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles();
}
