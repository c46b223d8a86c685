#pragma once

#include <QString>

// The text with every "&" doubled, so that a menu, a tab or a list shows it
// as written instead of taking the character after it as an accelerator.
QString EscapeAmpersands(const QString& text);
