#pragma once

#include <QList>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QToolButton;

// An edit, a Find button and a list of results, each a caption and the
// address it opens. Find (or Enter in the edit) asks the owner's search; no
// result shows the one row "No items", which opens nothing.
class TFindPanel : public QWidget {
  Q_OBJECT

 public:
  struct TResult {
    QString Caption;
    QString Address;
  };

  explicit TFindPanel(QWidget* parent = nullptr);

  QLineEdit* Edit() const { return edtFind; }
  QListWidget* Results() const { return lvFind; }
  // Replaces the rows; an empty list gives the "No items" row.
  void ShowResults(const QList<TResult>& results);
  // The address of a row; empty for the "No items" row.
  static QString AddressOf(const QListWidgetItem* item);

 Q_SIGNALS:
  // Find was asked with a text that is not empty.
  void FindRequested(const QString& text);
  // A row was clicked, or Enter or Space pressed on it; never for an empty address.
  void Chosen(const QString& address);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Find();
  void Choose(const QListWidgetItem* item);

  QLineEdit* edtFind;
  QToolButton* spdFind;
  QListWidget* lvFind;
};
