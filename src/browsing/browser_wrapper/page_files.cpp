/*
 * Writes the current page to a file in three ways and derives the names and base address for it.
 * The saves get the page's markup from DocumentMarkup through a callback, which writes it as UTF-8
 * and reports through done. Temporary files and folders outlive a successful save and belong to
 * the caller from then on; when writing fails they are removed here.
 */
#include <QDir>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QVariant>

#include "browsing/browser_wrapper/kelion_browser.h"
#include "util/whole_file.h"

namespace {
// After "scheme://": a slash there is part of the scheme, not of the path.
constexpr qsizetype kBaseSlashFrom = 8;

// Below 0x80 only the listed characters stay, so "a/b:c" becomes "a b c". Above it Unicode
// decides, and accented letters stay. A character stored as two QChars counts as no letter in
// either half and becomes two blanks.
bool StaysInFileName(QChar c) {
  if (c.unicode() < 0x80) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u' ' ||
           c == u'.';
  }
  return c.isLetterOrNumber();
}

bool WriteWhole(const QString& path, const QString& text) {
  return SaveWholeFile(path, text.toUtf8());
}

// A new, empty file with a name nobody could have chosen before us.
QString CreateUniqueTempFile() {
  QTemporaryFile file(QDir::tempPath() + QStringLiteral("/tmpXXXXXX.htm"));
  // Otherwise the file would be deleted when this function returns, and its name would be free for
  // others again.
  file.setAutoRemove(false);
  if (!file.open()) return QString();
  return file.fileName();
}

// A new folder only this user can enter.
QString CreatePrivateTempFolder() {
  QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/varkelion-XXXXXX"));
  if (!folder.isValid()) return QString();
  folder.setAutoRemove(false);
  return folder.path();
}

// Escaping keeps a quote in the address from ending the attribute early.
QString WithBase(const QString& baseAddress, const QString& markup) {
  return QStringLiteral("<BASE HREF=\"") + baseAddress.toHtmlEscaped() + QStringLiteral("\">\n") + markup;
}
}  // namespace

QString TKelionBrowser::FileNameFromTitle(const QString& title) {
  QString name = title;
  for (QChar& c : name) {
    if (!StaysInFileName(c)) c = u' ';
  }
  return name;
}

QString TKelionBrowser::BaseAddress(const QString& url) {
  const qsizetype slash = url.lastIndexOf(u'/');
  if (slash >= kBaseSlashFrom) return url.left(slash + 1);
  return url + u'/';
}

void TKelionBrowser::DocumentMarkup(std::function<void(const QString& markup, bool ok)> done) {
  if (!FBrowser->Document()) {
    done(QString(), false);
    return;
  }
  FBrowser->RunScript(QStringLiteral("document.documentElement.outerHTML"), [done](const QVariant& result) {
    // Only a string counts as markup; a result of another type is reported as a failure with empty
    // text.
    const bool ok = result.typeId() == QMetaType::QString;
    done(ok ? result.toString() : QString(), ok);
  });
}

void TKelionBrowser::SaveDocument(const QString& fileName, std::function<void(bool saved)> done) {
  DocumentMarkup([fileName, done](const QString& markup, bool ok) { done(ok && WriteWhole(fileName, markup)); });
}

void TKelionBrowser::SaveToTempFile(std::function<void(const QString& path)> done) {
  DocumentMarkup([done](const QString& markup, bool ok) {
    const QString path = ok ? CreateUniqueTempFile() : QString();
    if (path.isEmpty() || !WriteWhole(path, markup)) {
      if (!path.isEmpty()) QFile::remove(path);
      done(QString());
      return;
    }
    done(path);
  });
}

void TKelionBrowser::SaveCopyWithBase(std::function<void(const QString& path)> done) {
  // Address and title are read before the markup is requested, because the control may show
  // another page by the time the answer comes.
  const QString baseAddress = BaseAddress(FBrowser->LocationURL());
  const QString fileName = FileNameFromTitle(FBrowser->LocationName()) + QStringLiteral(".htm");
  DocumentMarkup([done, baseAddress, fileName](const QString& markup, bool ok) {
    const QString folder = ok ? CreatePrivateTempFolder() : QString();
    const QString path = folder + u'/' + fileName;
    if (folder.isEmpty() || !WriteWhole(path, WithBase(baseAddress, markup))) {
      // QDir takes an empty name as the current directory, so the check must stay in front of the
      // removal.
      if (!folder.isEmpty()) QDir(folder).removeRecursively();
      done(QString());
      return;
    }
    done(path);
  });
}
