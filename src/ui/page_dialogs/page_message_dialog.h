#pragma once

#include <QDialog>

#include "browsing/engine/page_dialogs.h"

class QCheckBox;
class QLineEdit;

// The dialog of a page's alert, confirm, prompt or leave question, titled
// with the site it speaks for. The page's text is shown as plain text.
class TPageMessageDialog : public QDialog {
  Q_OBJECT

 public:
  enum class TKind { Alert, Confirm, Prompt, Leave };

  TPageMessageDialog(TKind kind, const TPageDialogContext& context, const QString& message,
                     const QString& defaultText = QString());

  // The prompt's text; empty for the other kinds.
  QString Text() const;
  bool StopTicked() const;
  TPageDialogResult Result() const { return {result() == Accepted, StopTicked()}; }

  // "http://example.com says", or "This page says" without a site.
  static QString Caption(const QString& site);

 private:
  void AddButtons(TKind kind);

  QLineEdit* FText = nullptr;
  QCheckBox* FStop = nullptr;
};
