#pragma once

#include <ostream>

#include "browsing/lifecycle/page_lifecycle.h"

// Lifecycle states by name in the messages of failed expectations.
inline void PrintTo(TPageLifecycle state, std::ostream* out) {
  switch (state) {
    case TPageLifecycle::Active:
      *out << "Active";
      return;
    case TPageLifecycle::Frozen:
      *out << "Frozen";
      return;
    case TPageLifecycle::Discarded:
      *out << "Discarded";
      return;
  }
}
