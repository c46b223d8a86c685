#pragma once

#include <QString>

// What the navigation history needs of a tab's page engine. The browser
// wrapper implements it on top of its control; tests script it.
class TNavHistoryEngine {
 public:
  virtual ~TNavHistoryEngine() = default;

  // Whether the control has a top document at the moment.
  virtual bool HasDocument() const = 0;
  // The number of frames of the top document (0 without frames or document).
  virtual int FrameCount() const = 0;
  // The page's history length (window.history.length); 0 without document.
  virtual int HistoryLength() const = 0;
  // The title of the page the control shows (its location name).
  virtual QString LocationName() const = 0;
  // Moves through the page's history by offset steps (history.go(offset)).
  virtual void GoHistory(int offset) = 0;
};
