/*
 * Builds Tools menu entries from the subkeys of one machine key. ToolsMenuItems walks the subkeys
 * and has ReadToolsMenuItem fill an item from each, with ReadValue reducing every value to plain
 * text. Script values go on to LoadExtensionScript, which passes a file's text through
 * CutExtensionScript. Items that are not Valid() are left out at the end.
 */
#include "integration/tools_extensions.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "platform/registry.h"
#include "platform/registry_paths.h"
#include "util/text_codec.h"
#include "util/url_strings.h"

namespace {
QString ReadValue(const TRegHive& machine, const QString& key, const QString& name) {
  const std::optional<TRegValue> value = machine.Value(key, name);
  if (!value) return QString();
  QString text;
  if (value->Type == TRegValueType::String) text = value->Text;
  if (value->Type == TRegValueType::ExpandString) text = ExpandEnvironment(value->Text);
  // The whole text must match, after any expansion: "@some.dll,-12" comes out empty, while "@home"
  // is kept.
  static const QRegularExpression libraryString(QStringLiteral("^@[^,]+,\\s*-?\\d+\\s*$"));
  return libraryString.match(text).hasMatch() ? QString() : text;
}

QString ReadTextFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return DecodeText(file.readAll());
}

// Comment marks count only when alone on their line, so "<!-- note" stays; "//" counts only at the
// start, so "x = 1; // note" stays whole.
bool IsDroppedLine(const QString& line) {
  const QString trimmed = line.trimmed();
  return trimmed.isEmpty() || trimmed == QLatin1String("<!--") || trimmed == QLatin1String("-->") ||
         trimmed.startsWith(QLatin1String("//"));
}
}  // namespace

TVKToolsMenuItem ReadToolsMenuItem(const TRegHive& machine, const QString& subkey) {
  const QString key = QString::fromLatin1(RegistryPaths::kToolsExtensionsKey) + u'\\' + subkey;
  TVKToolsMenuItem item;
  // The untouched item has no caption, so Valid() is false and ToolsMenuItems skips it.
  if (!machine.KeyExists(key)) return item;
  item.Exec = ReadValue(machine, key, QStringLiteral("Exec"));
  item.Script = LoadExtensionScript(ReadValue(machine, key, QStringLiteral("Script")));
  item.HotIcon = ReadValue(machine, key, QStringLiteral("HotIcon"));
  item.Hint = ReadValue(machine, key, QStringLiteral("MenuStatusBar"));
  item.Caption = ReadValue(machine, key, QStringLiteral("MenuText"));
  return item;
}

QList<TVKToolsMenuItem> ToolsMenuItems(const TRegHive& machine) {
  QStringList subkeys = machine.SubKeyNames(QString::fromLatin1(RegistryPaths::kToolsExtensionsKey));
  std::reverse(subkeys.begin(), subkeys.end());
  QList<TVKToolsMenuItem> items;
  for (const QString& subkey : subkeys)
    if (TVKToolsMenuItem item = ReadToolsMenuItem(machine, subkey); item.Valid()) items << item;
  return items;
}

QString LoadExtensionScript(const QString& value) {
  if (value.isEmpty() || value.startsWith(QLatin1String("res://"), Qt::CaseInsensitive)) return QString();
  if (QFileInfo(value).isFile()) return CutExtensionScript(ReadTextFile(value));
  return value;
}

QString CutExtensionScript(const QString& text) {
  QString code = text;
  // Leaving ">" out of the search lets a tag with attributes match; the code begins after the
  // tag's own ">". A tag without one yields empty text.
  const qsizetype open = code.indexOf(QLatin1String("<script"), 0, Qt::CaseInsensitive);
  if (open >= 0) {
    const qsizetype tagEnd = code.indexOf(u'>', open);
    code = tagEnd < 0 ? QString() : code.mid(tagEnd + 1);
  }
  // The position counts from the code already cut, so an earlier closing tag is not found. Without
  // a closing tag the text returns here, before the line filter and the replacement.
  const qsizetype close = code.indexOf(QLatin1String("</script>"), 0, Qt::CaseInsensitive);
  if (close < 0) return code;
  QStringList kept;
  for (const QString& line : code.left(close).split(u'\n'))
    if (!IsDroppedLine(line)) kept << (line.endsWith(u'\r') ? line.chopped(1) : line);
  return kept.join(u'\n').replace(QLatin1String("external.menuArguments"), QLatin1String("window"), Qt::CaseInsensitive);
}

// "icons/a.ico,3" gives "icons/a.ico"; a value without a comma is returned whole, trimmed.
QString ExtensionIconFile(const QString& hotIcon) { return hotIcon.section(u',', 0, 0).trimmed(); }
