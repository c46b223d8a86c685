#include "browsing/engine/page_policy.h"

#include <QMutex>

namespace {
TPagePolicy* ProcessPolicy = nullptr;

QMutex& RulesLock() {
  static QMutex lock;
  return lock;
}

std::shared_ptr<const TCookieRules>& Rules() {
  static std::shared_ptr<const TCookieRules> rules;
  return rules;
}
}  // namespace

void SetPagePolicy(TPagePolicy* policy) { ProcessPolicy = policy; }

TPagePolicy* PagePolicy() { return ProcessPolicy; }

// Only the pointer is guarded: a reader keeps the rules it took alive for as
// long as it uses them.
void SetCookieRules(std::shared_ptr<const TCookieRules> rules) {
  const QMutexLocker locker(&RulesLock());
  Rules().swap(rules);
}

std::shared_ptr<const TCookieRules> CookieRules() {
  const QMutexLocker locker(&RulesLock());
  return Rules();
}
