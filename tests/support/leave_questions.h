#pragma once

#include <QList>
#include <QStringList>

#include "browsing/engine/page_dialogs.h"

// A page dialogs service for closing: it records the site of each leave
// question and answers them in turn from Answers (true: leave; "leave" once
// none is left). Every other dialog is cancelled.
class TLeaveQuestions : public TPageDialogs {
 public:
  QStringList Asked;
  QList<bool> Answers;

  bool ConfirmLeave(const TPageDialogContext& context) override {
    Asked << context.Site;
    return Answers.isEmpty() || Answers.takeFirst();
  }
  TPageDialogResult Alert(const TPageDialogContext&, const QString&) override { return {}; }
  TPageDialogResult Confirm(const TPageDialogContext&, const QString&) override { return {}; }
  TPageDialogResult Prompt(const TPageDialogContext&, const QString&, QString&) override { return {}; }
  QStringList ChooseFiles(const TPageDialogContext&, TFileChooserMode, const QStringList&,
                          const QStringList&) override {
    return {};
  }
  std::optional<TCredentials> Authenticate(QWidget*, const TAuthRequest&) override { return std::nullopt; }
};
