#pragma once

#include <QDialog>

class QLabel;

// What the page-information dialog shows.
struct TPageInfo {
  QString Title;
  QString Address;
  int Zone = 3;
  QString Protocol;
  qint64 Size = -1;  // bytes of the document's markup; -1 while unknown
};

// The page's properties: title, address, security zone, protocol and size.
// Non-modal; the size is filled in when the engine has measured it.
class TPageInfoDialog : public QDialog {
  Q_OBJECT

 public:
  TPageInfoDialog(const TPageInfo& info, QWidget* parent);
  void SetSize(qint64 bytes);

  // The protocol line for an address ("HyperText Transfer Protocol" and so on).
  static QString ProtocolName(const QString& address);

 private:
  QLabel* FSize;
};
