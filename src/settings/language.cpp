#include "settings/language.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QVariant>

#include "util/text_codec.h"

namespace {
const QString kGlobalSection = QStringLiteral("GLOBAL");
const QString kSectionPrefix = QStringLiteral("__");
const QString kGlobalPrefix = QStringLiteral("~~");

QString Folded(const QString& name) { return name.toCaseFolded(); }

bool IsSectionLine(const QString& line) { return line.startsWith(u'[') && line.endsWith(u']'); }
}  // namespace

TStringLoader::TStringLoader(const QString& path) {
  if (path.isEmpty()) return;
  QFile file(path);
  if (file.open(QIODevice::ReadOnly)) Parse(DecodeText(file.readAll()));
}

TStringLoader TStringLoader::FromBytes(const QByteArray& bytes) {
  TStringLoader loader;
  loader.Parse(DecodeText(bytes));
  return loader;
}

void TStringLoader::Parse(const QString& text) {
  // Entries of a section name seen before go nowhere: its first occurrence is
  // the one that counts.
  TSection* section = nullptr;
  for (const QStringView rawLine : QStringView(text).split(u'\n')) {
    const QString line = rawLine.trimmed().toString();
    if (line.isEmpty() || line.startsWith(u';')) continue;
    if (IsSectionLine(line)) {
      const QString name = Folded(line.mid(1, line.size() - 2).trimmed());
      section = FSections.contains(name) ? nullptr : &FSections[name];
      continue;
    }
    const qsizetype equals = line.indexOf(u'=');
    if (section == nullptr || equals <= 0) continue;
    const QString key = Folded(line.left(equals).trimmed());
    if (!key.isEmpty() && !section->contains(key)) section->insert(key, line.mid(equals + 1).trimmed());
  }
}

QString TStringLoader::GetString(const QString& section, const QString& key, const QString& defaultText) const {
  const auto found = FSections.constFind(Folded(section));
  if (found == FSections.constEnd()) return defaultText;
  return found->value(Folded(key), defaultText);
}

QString TStringLoader::GetGlobal(const QString& key, const QString& defaultText) const {
  return GetString(kGlobalSection, key, defaultText);
}

bool TStringLoader::Contains(const QString& section, const QString& key) const {
  const auto found = FSections.constFind(Folded(section));
  return found != FSections.constEnd() && found->contains(Folded(key));
}

QString TStringLoader::GetText(const QString& section, const QString& key) const {
  return GetString(section, key, QStringLiteral("UNDEFINED: ") + section + QStringLiteral(" > ") + key);
}

QString TStringLoader::GetGlobalText(const QString& key) const {
  return GetGlobal(key, QStringLiteral("UNDEFINED: GLOBAL > ") + key);
}

QString TStringLoader::TranslatedText(const QString& value) const {
  QString section;
  if (value.startsWith(kSectionPrefix)) section = FCurrentSection;
  else if (value.startsWith(kGlobalPrefix)) section = kGlobalSection;
  else return QString();
  return GetString(section, value.mid(2), QString());
}

bool TStringLoader::TranslateProperty(QObject* component, const char* propertyName) const {
  const QVariant value = component->property(propertyName);
  if (value.typeId() != QMetaType::QString) return false;
  const QString text = TranslatedText(value.toString());
  if (text.isEmpty()) return false;
  component->setProperty(propertyName, text);
  return true;
}

namespace {
TStringLoader& EmptyLoader() {
  static TStringLoader empty;
  return empty;
}

std::unique_ptr<TStringLoader>& InstalledLoader() {
  static std::unique_ptr<TStringLoader> installed;
  return installed;
}
}  // namespace

TStringLoader& Language() {
  const auto& installed = InstalledLoader();
  return installed ? *installed : EmptyLoader();
}

void InstallLanguage(std::unique_ptr<TStringLoader> loader) { InstalledLoader() = std::move(loader); }

QString ChooseLanguageFile(const QString& languagesFolder, const QString& optionValue) {
  // The option names a file of the languages folder; a value that is not a
  // plain file name (empty, or with a folder in it) names none.
  const bool plainName = !optionValue.isEmpty() && QFileInfo(optionValue).fileName() == optionValue &&
                         optionValue != u"." && optionValue != u"..";
  const QString path = languagesFolder + u'/' + optionValue;
  if (plainName && QFileInfo(path).isFile()) return path;
  return languagesFolder + u'/' + kDefaultLanguageFile;
}

QString ShortHint(const QString& hint) { return hint.section(u'|', 0, 0); }

QString LongHint(const QString& hint) {
  const qsizetype bar = hint.indexOf(u'|');
  return bar < 0 ? hint : hint.mid(bar + 1);
}
