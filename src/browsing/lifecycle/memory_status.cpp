#include "browsing/lifecycle/memory_status.h"

#include <QFile>
#include <QList>

namespace {
// "MemAvailable:    1234 kB": the value in bytes, when the line names key.
std::optional<qint64> Field(const QByteArray& line, const QByteArray& key) {
  if (!line.startsWith(key + ':')) return std::nullopt;
  const QList<QByteArray> words = line.mid(key.size() + 1).simplified().split(' ');
  bool ok = false;
  const qint64 value = words.value(0).toLongLong(&ok);
  if (!ok || value < 0) return std::nullopt;
  const bool kilobytes = words.size() > 1 && words[1].toLower() == "kb";
  return kilobytes ? value * 1024 : value;
}
}  // namespace

std::optional<TMemoryFigures> ParseMemInfo(const QByteArray& text) {
  std::optional<qint64> total;
  std::optional<qint64> available;
  for (const QByteArray& line : text.split('\n')) {
    if (!total) total = Field(line, "MemTotal");
    if (!available) available = Field(line, "MemAvailable");
  }
  if (!total || !available || *total <= 0) return std::nullopt;
  return TMemoryFigures{*total, *available};
}

std::optional<TMemoryFigures> TProcMemoryStatus::Figures() const {
  QFile file(FPath);
  // The kernel reports the file's size as 0: it is read to its end.
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return ParseMemInfo(file.readAll());
}
