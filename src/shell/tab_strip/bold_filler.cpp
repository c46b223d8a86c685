#include "shell/tab_strip/bold_filler.h"

#include <QFontMetrics>

QString WithBoldFiller(const QString& caption, const QFont& font) {
  QString text = caption.trimmed();
  QFont bold = font;
  bold.setBold(true);
  const QFontMetrics normalMetrics(font);
  const QFontMetrics boldMetrics(bold);
  int normal = normalMetrics.horizontalAdvance(text);
  const int blank = boldMetrics.horizontalAdvance(QLatin1Char(' '));
  if (blank <= 0) return text;
  // The old bitmap dialog font draws its bold face wider than it measures.
  const int slack = font.family() == QLatin1String("MS Sans Serif") ? 4 : 0;
  const int target = boldMetrics.horizontalAdvance(text) - blank + slack;
  while (normal < target) {
    text += QLatin1Char(' ');
    normal += blank;
  }
  return text;
}
