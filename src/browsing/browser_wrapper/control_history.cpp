/*
 * Answers frame and history questions from whatever document the control holds at that moment;
 * without a document the counts are 0 and GoHistory does nothing.
 */
#include "browsing/browser_wrapper/control_history.h"

int TControlHistory::FrameCount() const {
  const TWebDocument* document = FControl.Document();
  return document ? document->FrameCount() : 0;
}

int TControlHistory::HistoryLength() const {
  const TWebDocument* document = FControl.Document();
  return document ? document->HistoryLength() : 0;
}

void TControlHistory::GoHistory(int offset) {
  if (TWebDocument* document = FControl.Document()) document->GoHistory(offset);
}
