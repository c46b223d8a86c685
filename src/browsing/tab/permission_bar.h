#pragma once

#include <QFrame>
#include <QList>

#include "browsing/engine/page_permissions.h"

class QLabel;

// The notice over a tab's page that asks whether a site may use a feature
// (location, notifications, camera, ...). Requests queue and are asked one at
// a time; one that an earlier answer of this run covers is answered without
// asking. Hidden while nothing is asked.
class TPermissionBar : public QFrame {
  Q_OBJECT

 public:
  explicit TPermissionBar(QWidget* parent = nullptr);

  void Add(const TPermissionRequest& request);
  // Answers the request shown (the Allow and Deny buttons).
  void Answer(bool allowed);
  // The page went away: its requests are no longer asked, and each is
  // dismissed (denied for the page, not remembered).
  void DropAll();
  int PendingCount() const { return FQueue.size(); }
  // The question shown; empty when none is.
  QString Question() const;

 Q_SIGNALS:
  // The bar was shown or hidden: the tab lays out its page again.
  void ShownChanged();

 private:
  void ShowNext();

  QList<TPermissionRequest> FQueue;
  QLabel* FText;
};
