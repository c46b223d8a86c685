/*
 * Edits the text as a list of lines, so that a change can be confined to the lines of one type.
 * Lookups find the group's header, collect the type's lines up to the next header and merge their
 * IDs. Prefer and Remove change that merged list and give it to SetApplications, which writes it
 * back as a single line. Line indexes hold only until the next insertion or removal.
 */
#include "integration/mime_apps_list.h"

namespace {
bool IsGroupHeader(const QString& line) {
  const QString trimmed = line.trimmed();
  return trimmed.startsWith(u'[') && trimmed.endsWith(u']');
}

QString KeyOf(const QString& line) {
  const int equals = line.indexOf(u'=');
  return equals < 0 ? QString() : line.left(equals).trimmed();
}
}  // namespace

TMimeAppsList::TMimeAppsList(const QString& text) {
  // Trailing blank lines go because Text() adds the final newline itself; without this each load
  // and save would add one more.
  FLines = text.split(u'\n');
  while (!FLines.isEmpty() && FLines.last().trimmed().isEmpty()) FLines.removeLast();
  for (QString& line : FLines)
    if (line.endsWith(u'\r')) line.chop(1);
}

int TMimeAppsList::GroupLine(const QString& group) const {
  const QString header = u'[' + group + u']';
  for (int i = 0; i < FLines.size(); ++i)
    if (FLines[i].trimmed() == header) return i;
  return -1;
}

// With the header at 0, entries at 1 and 2, a blank at 3 and the next header at 4, the scan stops
// at 4 and steps back to 3.
int TMimeAppsList::GroupEnd(int groupLine) const {
  int end = groupLine + 1;
  while (end < FLines.size() && !IsGroupHeader(FLines[end])) ++end;
  // New lines go after the group's last entry, before the blank lines that
  // part it from the next group.
  while (end > groupLine + 1 && FLines[end - 1].trimmed().isEmpty()) --end;
  return end;
}

QList<int> TMimeAppsList::TypeLines(const QString& group, const QString& mimeType) const {
  const int start = GroupLine(group);
  QList<int> lines;
  if (start < 0) return lines;
  for (int i = start + 1; i < FLines.size() && !IsGroupHeader(FLines[i]); ++i) {
    const QString line = FLines[i].trimmed();
    if (!line.startsWith(u'#') && KeyOf(line) == mimeType) lines << i;
  }
  return lines;
}

// A type written twice in a group (by hand, or by a careless program)
// counts as one list, the first line's programs first.
QStringList TMimeAppsList::Applications(const QString& group, const QString& mimeType) const {
  QStringList ids;
  for (int line : TypeLines(group, mimeType)) {
    const QString value = FLines[line].mid(FLines[line].indexOf(u'=') + 1);
    for (const QString& id : value.split(u';', Qt::SkipEmptyParts))
      if (!id.trimmed().isEmpty() && !ids.contains(id.trimmed())) ids << id.trimmed();
  }
  return ids;
}

QString TMimeAppsList::First(const QString& group, const QString& mimeType) const {
  const QStringList ids = Applications(group, mimeType);
  return ids.isEmpty() ? QString() : ids.first();
}

// The list goes to the type's first line; its other lines go, as their
// programs are in the list.
void TMimeAppsList::SetApplications(const QString& group, const QString& mimeType, const QStringList& ids) {
  const QList<int> lines = TypeLines(group, mimeType);
  // Removing from the highest index down keeps the lower indexes valid, including the first
  // line's.
  for (qsizetype i = lines.size() - 1; i >= 1; --i) FLines.removeAt(lines[i]);
  const int line = lines.isEmpty() ? -1 : lines.first();
  if (ids.isEmpty()) {
    if (line >= 0) FLines.removeAt(line);
    return;
  }
  const QString text = mimeType + u'=' + ids.join(u';') + u';';
  if (line >= 0) {
    FLines[line] = text;
    return;
  }
  int groupLine = GroupLine(group);
  if (groupLine < 0) {
    if (!FLines.isEmpty()) FLines << QString();
    FLines << u'[' + group + u']';
    groupLine = FLines.size() - 1;
  }
  FLines.insert(GroupEnd(groupLine), text);
}

void TMimeAppsList::Prefer(const QString& group, const QString& mimeType, const QString& desktopId) {
  QStringList ids = Applications(group, mimeType);
  // Taking the ID out before prepending avoids a duplicate: preferring b in "a;b;c" gives "b;a;c".
  ids.removeAll(desktopId);
  ids.prepend(desktopId);
  SetApplications(group, mimeType, ids);
}

void TMimeAppsList::Remove(const QString& group, const QString& mimeType, const QString& desktopId) {
  QStringList ids = Applications(group, mimeType);
  // When the ID is not listed nothing is rewritten, so the type's lines keep their exact form.
  if (ids.removeAll(desktopId) == 0) return;
  SetApplications(group, mimeType, ids);
}
