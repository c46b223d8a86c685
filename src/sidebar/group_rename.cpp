/*
 * Converts between a group's file name and the name a user edits: "news.kgf" is offered as "news",
 * and " work " becomes "work.kgf" beside it.
 */
#include "sidebar/group_rename.h"

#include <QFileInfo>

QString ProposedGroupName(const QString& fileName) {
  return fileName.endsWith(QLatin1String(".kgf")) ? fileName.chopped(4) : fileName;
}

QString RenamedGroupPath(const QString& path, const QString& answer) {
  const QString name = answer.trimmed();
  if (name.isEmpty() || name.contains(u'/') || name == QLatin1String(".") || name == QLatin1String("..")) return {};
  return QFileInfo(path).absolutePath() + u'/' + name + QStringLiteral(".kgf");
}
