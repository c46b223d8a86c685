#include "settings/toolbar_layout.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

#include "settings/list_file.h"
#include "util/errors.h"

namespace {
const QString kHeader = QStringLiteral("[Toolbar]");
const QString kDividerPrefix = QStringLiteral("Sep");
const QString kDamagedSuffix = QStringLiteral(".damaged");
constexpr int kDividersAfter[] = {3, 7, 9, 12};
constexpr int kHiddenByDefault[] = {1, 17, 18, 19, 20};

bool HasDividerAfter(int id) { return std::ranges::find(kDividersAfter, id) != std::end(kDividersAfter); }
bool HiddenByDefault(int id) { return std::ranges::find(kHiddenByDefault, id) != std::end(kHiddenByDefault); }

bool IsDividerName(const QString& name) { return name.startsWith(kDividerPrefix, Qt::CaseInsensitive); }

// The button number a name stands for; -1 for anything else.
int ButtonOfName(const QString& name) {
  bool ok = false;
  const int id = name.toInt(&ok, 10);
  return ok && id >= 0 && id < kLayoutButtonCount ? id : -1;
}

// A button with its default divider in front and its default visibility.
void AppendDefault(TToolbarLayout& layout, int id) {
  layout.append({id, !HiddenByDefault(id)});
  if (HasDividerAfter(id)) layout.append({kLayoutDivider, true});
}

bool IsHeader(const QString& trimmed) {
  return trimmed.startsWith(u'[') && trimmed.endsWith(u']') && !trimmed.contains(u'=');
}
}  // namespace

TToolbarLayout DefaultToolbar() {
  TToolbarLayout layout;
  for (int id = 0; id < kLayoutButtonCount; ++id) AppendDefault(layout, id);
  return layout;
}

TToolbarLayout ToolbarFromLines(const QList<QPair<QString, QString>>& lines) {
  TToolbarLayout layout;
  QSet<int> listed;
  for (const auto& [name, value] : lines) {
    if (IsDividerName(name)) {
      layout.append({kLayoutDivider, true});
      continue;
    }
    const int id = ButtonOfName(name);
    if (id < 0 || listed.contains(id)) continue;
    listed.insert(id);
    layout.append({id, value != u'0'});
  }
  for (int id = 0; id < kLayoutButtonCount; ++id)
    if (!listed.contains(id)) AppendDefault(layout, id);
  return layout;
}

QList<QPair<QString, QString>> ToolbarLines(const TToolbarLayout& layout) {
  QList<QPair<QString, QString>> lines;
  for (int position = 0; position < layout.size(); ++position) {
    const TToolbarPosition& item = layout[position];
    const QString name = item.Id == kLayoutDivider ? kDividerPrefix + QString::number(position) : QString::number(item.Id);
    lines.append({name, item.Visible ? QStringLiteral("1") : QStringLiteral("0")});
  }
  return lines;
}

QList<QPair<QString, QString>> ParseToolbarText(const QStringList& fileLines) {
  QList<QPair<QString, QString>> lines;
  bool inSection = false;
  for (const QString& raw : fileLines) {
    const QString line = raw.trimmed();
    if (IsHeader(line)) {
      inSection = line.compare(kHeader, Qt::CaseInsensitive) == 0;
      continue;
    }
    const qsizetype equals = line.indexOf(u'=');
    if (inSection && equals > 0) lines.append({line.left(equals).trimmed(), line.mid(equals + 1).trimmed()});
  }
  return lines;
}

TToolbarLayout ReadToolbarFile(const QString& path) {
  const QFileInfo file(path);
  if (!file.exists()) return DefaultToolbar();
  QList<QPair<QString, QString>> lines;
  try {
    lines = ParseToolbarText(LoadListFile(path));
  } catch (const EFileError&) {
  }
  const bool usable = std::ranges::any_of(
      lines, [](const auto& line) { return IsDividerName(line.first) || ButtonOfName(line.first) >= 0; });
  // The bar is written back at exit; what could not be read is kept aside
  // for the person to mend rather than replaced.
  if (!usable && file.size() > 0) {
    QFile::remove(path + kDamagedSuffix);
    QFile::rename(path, path + kDamagedSuffix);
  }
  return ToolbarFromLines(lines);
}

void WriteToolbarFile(const QString& path, const TToolbarLayout& layout) {
  QStringList text{kHeader};
  for (const auto& [name, value] : ToolbarLines(layout)) text << name + u'=' + value;
  SaveListFile(path, text);
}
