#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The text of a freedesktop "mimeapps.list": groups of "type=a.desktop;b.desktop;"
// lines. Edits change only the one line they are about; every other line
// (other groups, other types, comments, blank lines) stays as it was.
class TMimeAppsList {
 public:
  explicit TMimeAppsList(const QString& text = QString());

  // The desktop files a group lists for a type, in their order.
  QStringList Applications(const QString& group, const QString& mimeType) const;
  // The first of them: the type's default when the group is
  // "Default Applications".
  QString First(const QString& group, const QString& mimeType) const;
  // Puts desktopId first for the type (the group and the line are made when
  // missing); the other programs of the line stay after it.
  void Prefer(const QString& group, const QString& mimeType, const QString& desktopId);
  // Takes desktopId out of the type's line; a line left empty goes.
  void Remove(const QString& group, const QString& mimeType, const QString& desktopId);

  QString Text() const { return FLines.join(u'\n') + u'\n'; }

 private:
  int GroupLine(const QString& group) const;  // -1 when missing
  int GroupEnd(int groupLine) const;          // the line after the group's last
  QList<int> TypeLines(const QString& group, const QString& mimeType) const;  // in file order
  void SetApplications(const QString& group, const QString& mimeType, const QStringList& ids);

  QStringList FLines;
};
