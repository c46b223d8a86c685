#pragma once

#include <QDialog>
#include <QIcon>
#include <QList>
#include <QString>

#include "settings/toolbar_layout.h"

class QCheckBox;
class QListWidget;
class QListWidgetItem;

// A button as the customization dialog lists it: its number, its name (the
// short part of its hint) and its picture.
struct TCustomizeButton {
  int Id = kLayoutDivider;
  QString Name;
  QIcon Icon;
};

// The toolbar's customization dialog: the shown positions in "current", the
// hidden buttons in "available", whose first row is always a divider that
// can be added any number of times.
class TfrmCustomizeToolbar : public QDialog {
  Q_OBJECT
 public:
  enum class TResult { Cancel, Ok, Reset };

  TfrmCustomizeToolbar(QWidget* owner, const TToolbarLayout& layout, const QList<TCustomizeButton>& buttons,
                       bool smallIcons);

  TResult Result() const { return FResult; }
  bool SmallIcons() const;
  // The current rows shown, in order, then the available buttons hidden.
  TToolbarLayout ChosenLayout() const;

  void cmdAddClick();
  void cmdRemoveClick();
  void spdUpClick();
  void spdDownClick();

 private:
  QListWidgetItem* MakeRow(int id) const;
  void MoveCurrent(int step);
  void ShowIcons(bool small);
  void Finish(TResult result);

  QList<TCustomizeButton> FButtons;
  QListWidget* lvAvailable = nullptr;
  QListWidget* lvCurrent = nullptr;
  QCheckBox* chkUseSmallIcons = nullptr;
  TResult FResult = TResult::Cancel;
};
