#include "util/menu_text.h"

#include "util/replace_all.h"

QString EscapeAmpersands(const QString& text) { return ReplaceAll(text, QStringLiteral("&"), QStringLiteral("&&")); }
