#pragma once

#include <QDialog>

#include "integration/associations.h"
#include "settings/option_values.h"
#include "ui/options/options_form.h"
#include "ui/options/options_pages.h"

class QStackedWidget;
class QTreeWidget;
class TOptionsHost;

// The program's options on pages chosen from a tree. It opens on the
// window's current options, edits a copy and, on OK, checks the start-up
// group, hands the default-browser list to the desktop, stores the chosen
// options and lets the window apply them. Cancel changes nothing.
class TfrmOptions : public QDialog {
  Q_OBJECT

 public:
  // The pages by their position in the tree.
  enum TPage {
    kGeneral, kBrowserTabs, kTabColors, kNewTabs, kCloseTabs, kStartup, kDomainCompletion,
    kAddressBar, kConfirmations, kFavorites, kDefaultBrowser, kGestures, kSecurity, kPageCount
  };

  TfrmOptions(QWidget* owner, TOptionsHost& host);

  // The page shown, and its tree node selected.
  int CurrentPage() const;
  void ShowPage(int page);

  const TOptionsControls& Controls() const { return FControls; }

  void accept() override;

 private:
  void BuildTree();
  void BuildPages();
  QLayout* BuildBottomRow();
  void KeepAddressItemInStep();
  void TranslateTexts();
  void FitTreeToTexts();
  void FillControls(const TOptionsForm& form);
  TOptionsForm ReadControls() const;

  TOptionsHost& FHost;
  TAssociations FAssociations;
  TOptionValues FBefore;
  QList<TAssociationItem> FAssociationItems;  // as the dialog opened
  TOptionsControls FControls;
  QTreeWidget* tvOptions;
  QStackedWidget* pgOptions;
};

// Runs the dialog modally over owner; answers whether OK closed it (the
// options are then stored and applied).
bool ShowOptionsDialog(QWidget* owner, TOptionsHost& host);
