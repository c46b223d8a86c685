/*
 * Turns byte counts, rates and seconds into the words of the language file. A text is picked by
 * the size of the value, and Filled puts the figures in place of its "%s" marks. ProgressText and
 * RateText build on SizeText, so sizes read alike everywhere here.
 */
#include "browsing/downloads/download_texts.h"

#include <cmath>

#include "settings/language.h"
#include "util/replace_all.h"

namespace {
// The first "%s" of a text becomes first, the others second.
QString Filled(QString text, const QString& first, const QString& second = QString()) {
  // Only one mark takes first; a text with two marks and no second given loses the other one.
  const qsizetype at = text.indexOf(QLatin1String("%s"));
  if (at >= 0) text.replace(at, 2, first);
  return ReplaceAll(text, QStringLiteral("%s"), second);
}

// Three significant digits: "1.50" is shown as "1.5", "123.4" as "123".
QString Figure(double value) {
  // 5.678 gives "5.68", 56.78 gives "56.8" and 567.8 gives "568".
  const int decimals = value < 10 ? 2 : (value < 100 ? 1 : 0);
  QString text = QString::number(value, 'f', decimals);
  // Zeros go only from behind a decimal point; without this test "100" would shrink to "1".
  if (text.contains(u'.')) {
    while (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(u'.')) text.chop(1);
  }
  return text;
}
}  // namespace

QString SizeText(qint64 bytes) {
  if (bytes < 0) return Language().GetText("DOWNLOADS", "Unknown");
  if (bytes < 1024) return Filled(Language().GetText("DOWNLOADS", "Bytes"), QString::number(bytes));
  const double kb = double(bytes) / 1024.0;
  // 1536 bytes are 1.5 KB; 1048576 bytes are exactly 1024 KB, so they move on and read 1 MB.
  if (kb < 1024) return Filled(Language().GetText("DOWNLOADS", "KB"), Figure(kb));
  const double mb = kb / 1024.0;
  if (mb < 1024) return Filled(Language().GetText("DOWNLOADS", "MB"), Figure(mb));
  return Filled(Language().GetText("DOWNLOADS", "GB"), Figure(mb / 1024.0));
}

QString ProgressText(qint64 received, qint64 total) {
  if (total < 0) return SizeText(received);
  return Filled(Language().GetText("DOWNLOADS", "ReceivedOf"), SizeText(received), SizeText(total));
}

QString RateText(double bytesPerSecond) {
  if (bytesPerSecond < 0) return Language().GetText("DOWNLOADS", "Estimating");
  return Filled(Language().GetText("DOWNLOADS", "PerSecond"), SizeText(qint64(std::llround(bytesPerSecond))));
}

QString TimeLeftText(qint64 seconds) {
  if (seconds < 0) return Language().GetText("DOWNLOADS", "Estimating");
  if (seconds < 60) return Filled(Language().GetText("DOWNLOADS", "Seconds"), QString::number(seconds));
  // 200 seconds give 3 and 20.
  if (seconds < 3600) return Filled(Language().GetText("DOWNLOADS", "Minutes"), QString::number(seconds / 60), QString::number(seconds % 60));
  // 7500 seconds give 2, and the remaining 300 seconds give 5; odd seconds are dropped.
  return Filled(Language().GetText("DOWNLOADS", "Hours"), QString::number(seconds / 3600), QString::number(seconds % 3600 / 60));
}
