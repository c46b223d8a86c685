#pragma once

#include <QString>

#include "groups/kelion_group.h"

class QWidget;

// The save questions of a group, over a window: a save dialog in the
// KelionGroups folder and the question before a file is replaced.
class TGroupFileDialogs : public TKelionGroupDialogs {
 public:
  explicit TGroupFileDialogs(QWidget* owner) : FOwner(owner) {}
  QString ChooseFileToSave() override;
  bool ConfirmReplace(const QString& path) override;

 private:
  QWidget* FOwner;
};

// An existing group file chosen in an open dialog that starts in the
// KelionGroups folder; empty when the person cancelled.
QString ChooseKelionGroupFile(QWidget* owner);
