#include "util/menu_text.h"

#include "util/replace_all.h"

QString EscapeAmpersands(const QString& text) { return ReplaceAll(text, QStringLiteral("&"), QStringLiteral("&&")); }

QString ShortenCaption(const QString& text) {
  constexpr int kLongest = 45;
  constexpr int kKept = 21;
  if (text.size() <= kLongest) return text;
  return text.left(kKept) + QStringLiteral("...") + text.right(kKept);
}
