#include "shell/tab_strip/tab_colors.h"

#include <QGuiApplication>

QColor InactiveCaptionColor(const QPalette& palette) { return palette.color(QPalette::Active, QPalette::Dark); }

QColor HighlightTextColor(const QPalette& palette) { return palette.color(QPalette::Active, QPalette::HighlightedText); }

TTabColors InactiveTabColors(const QString& scheme, QColor customTab, QColor customFont, const QPalette& palette) {
  if (scheme == QLatin1String("std"))
    return {palette.color(QPalette::Active, QPalette::Button), palette.color(QPalette::Active, QPalette::WindowText)};
  if (scheme == QLatin1String("rev")) return {InactiveCaptionColor(palette), HighlightTextColor(palette)};
  return {customTab, customFont};
}

TTabColors InactiveTabColors(const QString& scheme, QColor customTab, QColor customFont) {
  return InactiveTabColors(scheme, customTab, customFont, QGuiApplication::palette());
}

QColor ColorFromStoredValue(qint32 value, QColor fallback) {
  const auto bits = static_cast<quint32>(value);
  if (bits & 0xFF000000u) return fallback;
  return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

TTabColors StoredInactiveTabColors(const QString& scheme, qint32 storedTab, qint32 storedFont) {
  return InactiveTabColors(scheme, ColorFromStoredValue(storedTab, QColor(0xAA, 0xAA, 0xAA)),
                           ColorFromStoredValue(storedFont, Qt::black));
}
