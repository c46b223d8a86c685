#include "settings/band_layout.h"

#include <QSet>
#include <optional>

#include "platform/registry.h"
#include "platform/registry_paths.h"

namespace {
const QString kBands = QString::fromLatin1(RegistryPaths::kBandsKey);
const QString kName = QStringLiteral("Name");
const QString kWidth = QStringLiteral("Width");
const QString kBreak = QStringLiteral("Break");

QString BandKey(int position) { return kBands + QStringLiteral("\\Band") + QString::number(position); }

bool IsKnownName(const QString& name) {
  for (const char* known : {kBandMenu, kBandLinks, kBandTool, kBandAddress})
    if (name.compare(QLatin1String(known), Qt::CaseInsensitive) == 0) return true;
  return false;
}

int IndexOfName(const TBandLayout& bands, const QString& name) {
  for (int i = 0; i < bands.size(); ++i)
    if (!name.isEmpty() && bands[i].Name.compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

struct TStoredBand {
  QString Name;
  std::optional<quint32> Width;
  std::optional<quint32> Break;
};

// The stored bands by position; nullopt when the layout is damaged.
std::optional<QList<TStoredBand>> ReadStored(const TRegHive& hive, int count) {
  QList<TStoredBand> stored(count);
  QSet<QString> names;
  try {
    for (int i = 0; i < count; ++i) {
      const QString key = BandKey(i);
      if (!hive.KeyExists(key)) continue;
      stored[i] = {hive.ReadString(key, kName).value_or(QString()), hive.ReadDWord(key, kWidth),
                   hive.ReadDWord(key, kBreak)};
      const QString name = stored[i].Name.toLower();
      if (name.isEmpty()) continue;
      if (!IsKnownName(name) || names.contains(name)) return std::nullopt;
      names.insert(name);
    }
  } catch (const ERegistryTypeError&) {
    return std::nullopt;
  }
  return stored;
}
}  // namespace

TBandLayout DefaultBands() {
  return {{QString::fromLatin1(kBandMenu), 0, false},
          {QString::fromLatin1(kBandLinks), 0, false},
          {QString::fromLatin1(kBandTool), 0, true},
          {QString::fromLatin1(kBandAddress), 0, true},
          {QString(), 0, true}};
}

void SaveBands(TRegHive& hive, const TBandLayout& bands) {
  hive.Update([&bands](TRegHiveData& data) {
    data.DeleteKey(kBands);
    for (int i = 0; i < bands.size(); ++i) {
      if (!IsKnownName(bands[i].Name)) continue;
      data.SetValue(BandKey(i), kName, TRegValue::String(bands[i].Name));
      data.SetValue(BandKey(i), kWidth, TRegValue::FromDWord(quint32(qMax(0, bands[i].Width))));
      data.SetValue(BandKey(i), kBreak, TRegValue::FromDWord(bands[i].Break ? 1 : 0));
    }
  });
}

// Two passes, as the bands are moved one by one: the first settles the
// order and the row breaks, the second gives each band its width in its
// final place.
TBandLayout LoadBands(const TRegHive& hive, const TBandLayout& bands) {
  const std::optional<QList<TStoredBand>> stored = ReadStored(hive, int(bands.size()));
  if (!stored) return DefaultBands();
  TBandLayout result = bands;
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = int(result.size()) - 1; i >= 0; --i) {
      const TStoredBand& band = (*stored)[i];
      const int from = IndexOfName(result, band.Name);
      if (from < 0) continue;
      result.move(from, i);
      if (pass == 0) result[i].Break = band.Break.value_or(0) != 0;
      if (pass == 1 && band.Width) result[i].Width = int(qMin<quint32>(*band.Width, 100000));
    }
  }
  return result;
}
