#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;

// A bar over the page for finding text in it: the text box searches as it
// is typed, Enter and the arrow buttons go to the next or previous match, Esc
// or the close button hides the bar and clears the highlight.
class TFindBar : public QWidget {
  Q_OBJECT

 public:
  // search(text, backward) runs one search and reports the number of matches
  // through the callback it is given.
  using TSearch = std::function<void(const QString& text, bool backward, std::function<void(int matches)> done)>;

  TFindBar(TSearch search, QWidget* parent);

  void Open();
  void Close();
  QString Text() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Search(bool backward);
  void ShowMatches(int matches);

  TSearch FSearch;
  QLineEdit* FEdit;
  QLabel* FStatus;
};
