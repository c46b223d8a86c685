/*
 * Shows an error naming the item the desktop could not open or start.
 */
#include "shell/chrome/hand_off.h"

#include "settings/language.h"
#include "shell/chrome/confirm_dialog.h"

void TellIfHandOffFailed(QWidget* owner, bool done, THandOff kind, const QString& what) {
  if (done) return;
  const QString text = kind == THandOff::Open ? Language().GetText("MAIN", "HandOffOpenFailed")
                                              : Language().GetText("MAIN", "HandOffStartFailed");
  // replace works in place, so it needs a copy of the const text.
  ShowError(owner, QString(text).replace(QStringLiteral("%s"), what));
}
