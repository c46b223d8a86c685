#pragma once

#include <QString>

// Every occurrence of `before` replaced by `after`, left to right; the
// inserted text is not searched again. An empty `before` changes nothing.
QString ReplaceAll(const QString& text, const QString& before, const QString& after);
QString ReplaceAllIgnoringCase(const QString& text, const QString& before, const QString& after);
