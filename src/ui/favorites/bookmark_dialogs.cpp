/*
 * Moves favorites in and out of bookmark files and tells the user how it went. The two interactive
 * functions turn away an empty favorites folder before showing a file dialog. Import then passes
 * the chosen path to ImportBookmarksFrom, which leaves that check to its caller. An EFileError
 * thrown while converting is caught here and shown as a message, so it does not reach the menu
 * code.
 */
#include "ui/favorites/bookmark_dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

#include "favorites/bookmark_file.h"
#include "favorites/bookmark_transfer.h"
#include "settings/language.h"
#include "ui/item_menu/item_menu.h"
#include "util/errors.h"

namespace {
const QString kSection = QStringLiteral("FAVORITES");
// A bookmark file of a real browser is a few megabytes at most.
constexpr qint64 kMaxBookmarkFileBytes = 64 * 1024 * 1024;

QString Text(const char* key) { return Language().GetText(kSection, QString::fromLatin1(key)); }

// Plain text is set because messages can hold a file path, which Qt might otherwise take for rich
// text.
void Inform(QWidget* owner, const QString& caption, const QString& message) {
  QMessageBox box(QMessageBox::Information, caption, message, QMessageBox::NoButton, owner);
  box.setTextFormat(Qt::PlainText);
  box.addButton(Language().GetGlobalText(QStringLiteral("OK")), QMessageBox::AcceptRole);
  box.exec();
}
}  // namespace

void ImportBookmarksFrom(QWidget* owner, const QString& file, const QString& favoritesFolder, const QString& linksFolder) {
  QFile in(file);
  // The size is tested before readAll, since that loads the whole file into memory. A file of
  // exactly 64 MiB still passes.
  if (!in.open(QIODevice::ReadOnly) || in.size() > kMaxBookmarkFileBytes) {
    TellFavoritesProblem(owner, Text("ImportUnreadable").replace(QStringLiteral("%s"), QDir::toNativeSeparators(file)));
    return;
  }
  try {
    const TImportCount count = ImportBookmarks(ReadBookmarkFile(in.readAll()), favoritesFolder, linksFolder);
    Inform(owner, Text("ImportCaption"),
           Text("ImportDone").arg(count.Imported).arg(count.Folders).arg(count.Skipped));
  } catch (const EFileError& error) {
    TellFavoritesProblem(owner, error.Message());
  }
}

void ImportBookmarksInteractive(QWidget* owner, const QString& favoritesFolder, const QString& linksFolder) {
  if (favoritesFolder.isEmpty()) {
    TellFavoritesProblem(owner, Text("NoFavoritesFolder"));
    return;
  }
  const QString file = QFileDialog::getOpenFileName(owner, Text("ImportCaption"), QDir::homePath(), Text("BookmarkFilter"));
  // A cancelled dialog gives an empty name, which ends the import without a message.
  if (!file.isEmpty()) ImportBookmarksFrom(owner, file, favoritesFolder, linksFolder);
}

void ExportFavoritesInteractive(QWidget* owner, const QString& favoritesFolder, const QString& linksFolder) {
  if (favoritesFolder.isEmpty()) {
    TellFavoritesProblem(owner, Text("NoFavoritesFolder"));
    return;
  }
  const QString file = QFileDialog::getSaveFileName(owner, Text("ExportCaption"),
                                                    QDir::homePath() + QStringLiteral("/bookmarks.html"),
                                                    Text("BookmarkFilter"));
  if (file.isEmpty()) return;
  try {
    const int written = ExportFavorites(favoritesFolder, linksFolder, file);
    // The path is filled in last: a file name containing "%1" would otherwise be taken for a
    // placeholder by the next arg call.
    Inform(owner, Text("ExportCaption"),
           Text("ExportDone").arg(written).arg(QDir::toNativeSeparators(file)));
  } catch (const EFileError& error) {
    TellFavoritesProblem(owner, error.Message());
  }
}
