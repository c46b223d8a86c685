/*
 * Decides one navigation at a time: a one-shot skip flag comes first, then the "DEF:" prefix, then
 * the target window.
 */
#include "sidebar/search_pane_rules.h"

TSearchPaneRules::TDecision TSearchPaneRules::BeforeNavigate(const QString& url, const QString& targetFrameName,
                                                             const QString& baseTarget) {
  if (FSkipNext) {
    FSkipNext = false;
    return {};
  }
  if (url.startsWith(QLatin1String("DEF:"), Qt::CaseInsensitive)) {
    // Loading the stripped address asks here again, and the flag lets it through: "DEF:page"
    // yields "page".
    FSkipNext = true;
    return {TRoute::PaneAddress, url.mid(4)};
  }
  const QString target = targetFrameName.isEmpty() ? baseTarget : targetFrameName;
  if (target == QLatin1String("_main")) return {TRoute::MainWindow, url};
  return {};
}
