#pragma once

#include <QString>

// The text with every "&" doubled, so that a menu, a tab or a list shows it
// as written instead of taking the character after it as an accelerator.
QString EscapeAmpersands(const QString& text);

// A caption short enough for a menu: a text of 46 characters or more becomes
// its first 21 characters, "..." and its last 21; a shorter one stays.
QString ShortenCaption(const QString& text);
