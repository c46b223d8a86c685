#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

// Background and text colour of the tabs that are not active.
struct TTabColors {
  QColor Tab;
  QColor Font;
};

// The inactive colours of a colour scheme: "std" the plain button look,
// "rev" the reversed look (dark tab, light text), any other name the custom
// colours given. The palette supplies the desktop's colours.
TTabColors InactiveTabColors(const QString& scheme, QColor customTab, QColor customFont, const QPalette& palette);
// The same with the application's palette.
TTabColors InactiveTabColors(const QString& scheme, QColor customTab, QColor customFont);

// The same from the stored options: the scheme's name and the custom
// colours as stored (InactiveTabColor, InactiveFontColor).
TTabColors StoredInactiveTabColors(const QString& scheme, qint32 storedTab, qint32 storedFont);

// The desktop's colours that stand for the inactive title bar and its text:
// the default inactive tab colours of a page control.
QColor InactiveCaptionColor(const QPalette& palette);
QColor HighlightTextColor(const QPalette& palette);

// A colour option as stored: 0x00BBGGRR, as earlier versions wrote it. A
// stored system colour (high byte set) has no fixed value: fallback.
QColor ColorFromStoredValue(qint32 value, QColor fallback);
