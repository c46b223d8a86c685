/*
 * Passes a page's request along the registered filters and returns the first verdict other than
 * Allow, or Allow when no filter objects or none is registered.
 */
#include "browsing/engine/page_request.h"

#include <algorithm>

std::vector<const TRequestFilter*>& TRequestFilters::Filters() {
  static std::vector<const TRequestFilter*> filters;
  return filters;
}

void TRequestFilters::Add(const TRequestFilter* filter) {
  // Adding a filter that is already registered changes nothing: it keeps its place in the order.
  if (std::find(Filters().begin(), Filters().end(), filter) == Filters().end()) Filters().push_back(filter);
}

void TRequestFilters::Remove(const TRequestFilter* filter) { std::erase(Filters(), filter); }

TRequestVerdict TRequestFilters::Verdict(const TPageRequest& request) {
  for (const TRequestFilter* filter : Filters()) {
    const TRequestVerdict verdict = filter->Verdict(request);
    if (verdict != TRequestVerdict::Allow) return verdict;
  }
  return TRequestVerdict::Allow;
}
