/*
 * Makes names for downloaded files in two stages: SafeFileName reduces a suggested name to a short
 * base name, and the Free... functions number it until no file has it. Both stages split the name
 * with ExtensionStart, so shortening and numbering agree on what the extension is. The length
 * limit leaves room for the number and suffix added afterwards, so shortening has to come first.
 */
#include "browsing/engine/download_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBoundaryFinder>
#include <QUrl>

namespace {
// A name on disk holds at most 255 bytes; the rest is room for " (n)", the
// ".part" of an unfinished file and the suffix the engine writes under.
constexpr qsizetype kMaxNameBytes = 255 - 30;
const QString kFallbackName = QStringLiteral("download");

QString LastPathPart(const QString& name) {
  // Without a separator both searches give -1, and the whole name is kept from position 0.
  const qsizetype cut = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
  return name.mid(cut + 1);
}

// Format characters go too: a right-to-left override, for example, could make a name show another
// extension than it has.
QString WithoutControlCharacters(const QString& name) {
  QString kept;
  kept.reserve(name.size());
  for (const QChar c : name)
    if (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format) kept.append(c);
  return kept;
}

QString TrimmedOf(QString name, const QString& characters) {
  qsizetype start = 0;
  while (start < name.size() && characters.contains(name[start])) ++start;
  qsizetype end = name.size();
  while (end > start && characters.contains(name[end - 1])) --end;
  return name.mid(start, end - start);
}

// "archive.tar.gz" numbers as "archive (1).tar.gz".
qsizetype ExtensionStart(const QString& name) {
  const qsizetype dot = name.lastIndexOf(u'.');
  // Covers a name without a dot (-1) and one whose only dot leads it (0): all of it is base, and a
  // number goes at its end.
  if (dot <= 0) return name.size();
  // In "archive.tar.gz" dot is 11 and inner is 7; the four characters between are ".tar", so the
  // extension starts at 7.
  const qsizetype inner = name.lastIndexOf(u'.', dot - 1);
  if (inner > 0 && name.mid(inner, dot - inner).compare(QLatin1String(".tar"), Qt::CaseInsensitive) == 0)
    return inner;
  return dot;
}

qsizetype BytesOnDisk(QStringView text) { return QFile::encodeName(text.toString()).size(); }

// The longest start of text within maxBytes on disk, cut between characters
// (never inside a surrogate pair or before a combining mark).
QString LeftWithinBytes(const QString& text, qsizetype maxBytes) {
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
  qsizetype fits = 0;
  qsizetype bytes = 0;
  for (qsizetype next = characters.toNextBoundary(); next != -1; next = characters.toNextBoundary()) {
    // Only the piece since the last boundary is measured, and fits moves on only after the piece
    // proved to fit.
    bytes += BytesOnDisk(QStringView(text).sliced(fits, next - fits));
    if (bytes > maxBytes) break;
    fits = next;
  }
  return text.left(fits);
}

QString Shortened(const QString& name) {
  if (BytesOnDisk(name) <= kMaxNameBytes) return name;
  const qsizetype extensionStart = ExtensionStart(name);
  QString extension = name.mid(extensionStart);
  // An extension over 112 bytes counts as part of the base and is cut with it, so that it cannot
  // crowd out the name.
  if (BytesOnDisk(extension) > kMaxNameBytes / 2) extension.clear();
  const QString base =
      LeftWithinBytes(name.left(name.size() - extension.size()), kMaxNameBytes - BytesOnDisk(extension));
  // A first character longer than all the room (a letter under hundreds of
  // combining marks) leaves no base to keep.
  return (base.isEmpty() ? kFallbackName : base) + extension;
}
}  // namespace

QString SafeFileName(const QString& suggested) {
  const QString name = TrimmedOf(WithoutControlCharacters(LastPathPart(suggested)), QStringLiteral(". \t"));
  if (name.isEmpty()) return kFallbackName;
  // The cut can expose a new blank or dot at the end, so the ends are trimmed again.
  return TrimmedOf(Shortened(name), QStringLiteral(". "));
}

QString PageFileName(const QString& title, const QString& address) {
  QString name = title.simplified();
  // Must come before SafeFileName, which keeps only what follows the last slash: "AC/DC" gives
  // "AC-DC.html", not "DC.html".
  name.replace(u'/', u'-').replace(u'\\', u'-');
  if (name.isEmpty()) {
    const QUrl url(address);
    name = url.fileName().isEmpty() ? url.host() : QFileInfo(url.fileName()).completeBaseName();
  }
  return SafeFileName(name + QStringLiteral(".html"));
}

QString PartialFileName(const QString& fileName) { return fileName + kPartialSuffix; }

QString NumberedFileName(const QString& fileName, int n) {
  if (n <= 0) return fileName;
  const qsizetype extensionStart = ExtensionStart(fileName);
  return fileName.left(extensionStart) + QString(" (%1)").arg(n) + fileName.mid(extensionStart);
}

QString FreePartialPath(const QString& target) {
  const QFileInfo info(target);
  for (int n = 0;; ++n) {
    // The number goes before the suffix: after "a.txt.part" comes "a (1).txt.part".
    const QString candidate = info.dir().filePath(PartialFileName(NumberedFileName(info.fileName(), n)));
    // exists() follows links and answers false for one whose target is gone; the second test
    // counts that name as taken too.
    if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink()) return candidate;
  }
}

QString FreeFilePath(const QString& path) {
  const QFileInfo info(path);
  const QDir folder = info.dir();
  for (int n = 0;; ++n) {
    const QString candidate = folder.filePath(NumberedFileName(info.fileName(), n));
    if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink()) return candidate;
  }
}
