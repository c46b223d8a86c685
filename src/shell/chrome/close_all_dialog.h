#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class QListWidget;

// Close All Show List: every page listed by its label with a check box, all
// ticked at first; OK closes the ticked pages, Cancel none.
class TfrmCloseAll : public QDialog {
  Q_OBJECT
 public:
  TfrmCloseAll(QWidget* owner, const QStringList& labels);

  // The indexes of the ticked labels, in order.
  QList<int> TickedIndexes() const;
  // Ticks or clears every label.
  void SetAllTicked(bool ticked);

  QListWidget* List() const { return FList; }

 private:
  QListWidget* FList;
};

// The indexes of the labels to close, in order; empty when the user
// cancelled.
QList<int> AskPagesToClose(QWidget* owner, const QStringList& labels);
