#include "settings/options.h"

#include <QFileInfo>
#include <algorithm>
#include <utility>

#include "platform/registry.h"
#include "platform/registry_paths.h"
#include "settings/data_files.h"
#include "settings/list_file.h"

namespace {
const QString kSettingsKey = QString::fromLatin1(RegistryPaths::kSettingsKey);
const QString kPopupSubkey = QStringLiteral("PopupKelion");

constexpr qint32 kScreenMargin = 40;
constexpr qint32 kGesturePixelsMin = 20;
constexpr qint32 kGesturePixelsMax = 100;
constexpr qint32 kNewActionMax = 2;

TScreenSizeProvider& ScreenSizeProvider() {
  static TScreenSizeProvider provider;
  return provider;
}

QSize UsableScreenSize() {
  const TScreenSizeProvider& provider = ScreenSizeProvider();
  return provider ? provider() : QSize(1024, 768);
}

QString NameOf(const char* name) { return QString::fromLatin1(name); }

// The address in a value of the legacy popup list: the text from the first
// "=http://" (else "=https://") on, without the "=", or the whole data.
QString PopupAddressOf(const QString& data) {
  for (const QLatin1StringView marker : {QLatin1StringView("=http://"), QLatin1StringView("=https://")}) {
    const qsizetype at = data.indexOf(marker);
    if (at >= 0) return data.mid(at + 1);
  }
  return data;
}

bool LessIgnoringCase(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; }
bool EqualIgnoringCase(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Sorted without regard to letter case; of entries equal but for case, the
// first one stays.
QStringList SortedWithoutDuplicates(QStringList list) {
  std::stable_sort(list.begin(), list.end(), LessIgnoringCase);
  list.erase(std::unique(list.begin(), list.end(), EqualIgnoringCase), list.end());
  return list;
}

QString DefaultDataFile(const QString& fileName) {
  return WithTrailingSeparator(DefaultDataFolder()) + fileName;
}
}  // namespace

void SetScreenSizeProvider(TScreenSizeProvider provider) { ScreenSizeProvider() = std::move(provider); }

TVKOptions::TVKOptions(TRegHive& hive) : FHive(hive) {
  const QString programKey = QString::fromLatin1(RegistryPaths::kProgramKey);
  if (!FHive.KeyExists(programKey)) FHive.CreateKey(programKey);
}

bool TVKOptions::GetBool(TBoolOption option) const {
  const TVKBoolOpt& record = OptionRecord(option);
  return ReadBoolValue(NameOf(record.Name), record.Default);
}

void TVKOptions::SetBool(TBoolOption option, bool value) { WriteBoolValue(NameOf(OptionRecord(option).Name), value); }

qint32 TVKOptions::GetInt(TIntOption option) const {
  const TVKIntOpt& record = OptionRecord(option);
  qint32 defaultValue = record.Default;
  if (option == TIntOption::Height) defaultValue = UsableScreenSize().height() - kScreenMargin;
  if (option == TIntOption::Width) defaultValue = UsableScreenSize().width() - kScreenMargin;
  const qint32 value = ReadIntValue(NameOf(record.Name), defaultValue);
  if (option == TIntOption::GesturePixels && (value < kGesturePixelsMin || value > kGesturePixelsMax))
    return defaultValue;
  return value;
}

void TVKOptions::SetInt(TIntOption option, qint32 value) {
  WriteStrValue(NameOf(OptionRecord(option).Name), IntText(option, value));
}

QString TVKOptions::IntText(TIntOption option, qint32 value) {
  if (option == TIntOption::NewAction) value = std::clamp(value, 0, kNewActionMax);
  return QString::number(value);
}

QString TVKOptions::GetStr(TStrOption option) const {
  const TVKStrOpt& record = OptionRecord(option);
  return ReadStrValue(NameOf(record.Name), QString::fromUtf8(record.Default));
}

void TVKOptions::SetStr(TStrOption option, const QString& value) {
  WriteStrValue(NameOf(OptionRecord(option).Name), value);
}

bool TVKOptions::ReadBoolValue(const QString& name, bool defaultValue) const {
  return ReadIntValue(name, defaultValue ? 1 : 0) != 0;
}

void TVKOptions::WriteBoolValue(const QString& name, bool value) { WriteStrValue(name, BoolText(value)); }

QString TVKOptions::BoolText(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

qint32 TVKOptions::ReadIntValue(const QString& name, qint32 defaultValue) const {
  const std::optional<QString> text = StoredText(kSettingsKey, name);
  if (!text) return defaultValue;
  bool ok = false;
  const qint32 value = text->toInt(&ok, 10);
  return ok ? value : defaultValue;
}

void TVKOptions::WriteIntValue(const QString& name, qint32 value) { WriteStrValue(name, QString::number(value)); }

QString TVKOptions::ReadStrValue(const QString& name, const QString& defaultValue) const {
  return StoredText(kSettingsKey, name).value_or(defaultValue);
}

void TVKOptions::WriteStrValue(const QString& name, const QString& value) {
  FHive.WriteString(kSettingsKey, name, value);
}

void TVKOptions::WriteStrValues(const QList<QPair<QString, QString>>& values) {
  if (values.isEmpty()) return;
  FHive.Update([&](TRegHiveData& data) {
    for (const auto& [name, text] : values) data.SetValue(kSettingsKey, name, TRegValue::String(text));
  });
}

std::optional<QString> TVKOptions::StoredText(const QString& key, const QString& name) const {
  if (!FFailedReads) return FHive.ReadString(key, name);
  try {
    return FHive.ReadString(key, name);
  } catch (const ERegistryTypeError& error) {
    if (!FFailedReads->contains(error.Message())) FFailedReads->append(error.Message());
    return std::nullopt;
  }
}

TAutoCompleteStyle TVKOptions::GetAutoCompleteStyle() const {
  const QString style = ReadStrValue(QStringLiteral("AutoCompleteStyle"), QStringLiteral("IE5"));
  if (style == QLatin1StringView("IE4")) return TAutoCompleteStyle::acIE4;
  if (style == QLatin1StringView("IE5")) return TAutoCompleteStyle::acIE5;
  return TAutoCompleteStyle::acNone;
}

void TVKOptions::SetAutoCompleteStyle(TAutoCompleteStyle style) {
  QString text = QStringLiteral("none");
  if (style == TAutoCompleteStyle::acIE4) text = QStringLiteral("IE4");
  if (style == TAutoCompleteStyle::acIE5) text = QStringLiteral("IE5");
  WriteStrValue(QStringLiteral("AutoCompleteStyle"), text);
}

// Looked for first: a start must not need a writable hive when there is
// nothing to delete.
void TVKOptions::DeleteObsoleteId() {
  const QString name = QStringLiteral("VKID");
  if (FHive.ValueExists(kSettingsKey, name)) FHive.DeleteValue(kSettingsKey, name);
}

QStringList TVKOptions::ListBrowserHelperObjects() const {
  return FHive.SubKeyNames(SubkeyPath(QStringLiteral("Browser Helper Objects")));
}

QString TVKOptions::SubkeyPath(const QString& subkey) const { return kSettingsKey + u'\\' + subkey; }

QStringList TVKOptions::ImportRegistryList(const QString& subkey) const {
  const QString key = SubkeyPath(subkey);
  const bool popup = EqualIgnoringCase(subkey, kPopupSubkey);
  QStringList list;
  for (const QString& name : FHive.ValueNames(key)) {
    const QString data = StoredText(key, name).value_or(QString());
    if (!popup) {
      list.append(name + u'=' + data);
    } else if (const QString address = PopupAddressOf(data); !address.isEmpty()) {
      list.append(address);
    }
  }
  return popup ? SortedWithoutDuplicates(list) : list;
}

void TVKOptions::SaveList(const QString& fileName, const QStringList& list) {
  SaveListFile(DataFolder() + fileName, list);
}

QStringList TVKOptions::LoadWithImportAndSeed(const QString& fileName, const QString& subkey) {
  const QString path = DataFolder() + fileName;
  if (QFileInfo::exists(path)) return LoadListFile(path);
  QStringList list = ImportRegistryList(subkey);
  if (list.isEmpty()) list = LoadListFile(DefaultDataFile(fileName));
  SaveList(fileName, list);
  return list;
}

QStringList TVKOptions::LoadLastOpenSites() {
  const QString path = DataFolder() + ListFiles::kLastOpenSites;
  if (QFileInfo::exists(path)) return LoadListFile(path);
  const QStringList list = ImportRegistryList(QStringLiteral("Last Open Sites"));
  SaveList(ListFiles::kLastOpenSites, list);
  return list;
}

void TVKOptions::SaveLastOpenSites(const QStringList& list) { SaveList(ListFiles::kLastOpenSites, list); }

QStringList TVKOptions::LoadAddressTools() const {
  const QString path = DataFolder() + ListFiles::kAddressTools;
  return LoadListFile(QFileInfo::exists(path) ? path : DefaultDataFile(ListFiles::kAddressTools));
}

void TVKOptions::SaveAddressTools(const QStringList& list) { SaveList(ListFiles::kAddressTools, list); }

QStringList TVKOptions::LoadPopupList() {
  const QStringList list = LoadWithImportAndSeed(ListFiles::kPopup, kPopupSubkey);
  const QString key = SubkeyPath(kPopupSubkey);
  if (FHive.KeyExists(key)) FHive.DeleteKey(key);
  return list;
}

void TVKOptions::SavePopupList(const QStringList& list) { SaveList(ListFiles::kPopup, list); }

QStringList TVKOptions::LoadSearchEngines() {
  return LoadWithImportAndSeed(ListFiles::kSearchEngines, QStringLiteral("Search Engines"));
}

void TVKOptions::SaveSearchEngines(const QStringList& list) { SaveList(ListFiles::kSearchEngines, list); }

QStringList TVKOptions::LoadSearchBarList() const {
  const QString path = DataFolder() + ListFiles::kSearchBar;
  if (QFileInfo::exists(path)) return LoadListFile(path);
  return ImportRegistryList(QStringLiteral("Search Bar"));
}

void TVKOptions::SaveSearchBarList(const QStringList& list) { SaveList(ListFiles::kSearchBar, list); }

QStringList TVKOptions::LoadQuickSearch() {
  return LoadWithImportAndSeed(ListFiles::kQuickSearch, QStringLiteral("QuickSearch"));
}

void TVKOptions::SaveQuickSearch(const QStringList& list) { SaveList(ListFiles::kQuickSearch, list); }

QStringList TVKOptions::LoadAliases() { return LoadWithImportAndSeed(ListFiles::kAliases, QStringLiteral("Aliases")); }

void TVKOptions::SaveAliases(const QStringList& list) { SaveList(ListFiles::kAliases, list); }

QStringList TVKOptions::LoadTranslators() {
  return LoadWithImportAndSeed(ListFiles::kTranslators, QStringLiteral("Translators"));
}

void TVKOptions::SaveTranslators(const QStringList& list) { SaveList(ListFiles::kTranslators, list); }

TStartupReads::TStartupReads(TVKOptions& options) : FOptions(&options) { FOptions->FFailedReads = &FMessages; }

TStartupReads::~TStartupReads() { Finish(); }

QStringList TStartupReads::Finish() {
  if (FOptions) FOptions->FFailedReads = nullptr;
  FOptions = nullptr;
  return std::exchange(FMessages, {});
}

TVKOptions& Options() {
  static TVKOptions options(Registry().CurrentUser());
  return options;
}
