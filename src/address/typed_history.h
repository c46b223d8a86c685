#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The addresses typed into the address bar, most recent first, at most 25
// after each navigation.
class TTypedHistory {
 public:
  static constexpr int kLength = 25;

  TTypedHistory() = default;
  explicit TTypedHistory(QStringList items) : FItems(std::move(items)) {}

  const QStringList& Items() const { return FItems; }
  void Clear() { FItems.clear(); }

  // A top-level navigation of the active tab started. A typed one (Enter or
  // Go asked for it) goes to the top, or moves there when the list holds it
  // in any letter case; then in every case the list is cut to kLength.
  void Navigated(const QString& url, bool typed);

 private:
  QStringList FItems;
};

// What inline completion makes of a key typed into the box.
struct TInlineCompletion {
  int Item = -1;    // the history item chosen
  QString Text;     // the box's new text
  int SelStart = 0; // the selection runs from here to the end of Text
};

// Inline completion: `typed` is the text before the caret followed by the
// character typed. The first item that begins with it (letter case ignored)
// completes it; failing that, unless typed is still the beginning of
// "http://", the first item that begins with "http://" and typed completes
// it without its "http://". None: the character is typed as usual.
std::optional<TInlineCompletion> CompleteInline(const QStringList& history, const QString& typed);
