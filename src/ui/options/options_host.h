#pragma once

#include "settings/option_values.h"

// What the options dialog asks of the window that opened it. The dialog
// stores the options the person chose; the window applies them to itself
// and to its tabs at once, and keeps its own copies of the options it
// writes back when it closes.
class TOptionsHost {
 public:
  virtual ~TOptionsHost() = default;

  // The options as the window uses them now: the stored values, with the
  // window's own copies in place of the options it keeps copies of.
  virtual TOptionValues CurrentOptions() const = 0;
  // After OK, once the chosen options are stored: before is what
  // CurrentOptions gave when the dialog opened.
  virtual void ApplyOptions(const TOptionValues& before, const TOptionValues& chosen) = 0;
  // The security page's buttons: the zone settings, or the privacy page.
  virtual void ShowSecuritySettings(bool privacy) = 0;
};
