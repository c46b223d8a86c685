#pragma once

#include <QString>
#include <map>
#include <span>

#include "settings/option_tables.h"
#include "ui/options/options_form.h"

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;
class TOptionsHost;
class TTabColorsPage;

// The controls of the options dialog's pages whose state makes up a
// TOptionsForm. The pages make them; the dialog fills and reads them.
struct TOptionsControls {
  std::map<TBoolOption, QCheckBox*> Checks;  // every check box of an option
  QCheckBox* chkVersionCheck = nullptr;
  QCheckBox* chkLimitTitles = nullptr;
  QSpinBox* spnMaxTitle = nullptr;
  QButtonGroup* NewAction = nullptr;   // button ids 0..2
  QListWidget* clbNewTabs = nullptr;   // rows in NewTabItems() order
  QButtonGroup* Startup = nullptr;     // button ids TStartupChoice
  QLineEdit* edtStartupWendoGroup = nullptr;
  QPushButton* cmdStartWendoGroup = nullptr;
  TTabColorsPage* Colors = nullptr;
  std::map<TStrOption, QLineEdit*> Texts;
  QButtonGroup* Completion = nullptr;  // button ids TAutoCompleteStyle
  QListWidget* clbDefaultBrowser = nullptr;
  QSpinBox* GestureSpin = nullptr;
};

// A page with its heading (the tree node's key) and a column for its
// controls, each added below the last; the space left stays at the bottom.
class TOptionsPage {
 public:
  TOptionsPage(const char* headingKey, QWidget* parent);
  QWidget* Widget() const { return FWidget; }
  QCheckBox* AddCheck(const TOptionCheck& check, TOptionsControls& controls);
  void AddChecks(std::span<const TOptionCheck> checks, TOptionsControls& controls);
  // A check box of no boolean option.
  QCheckBox* AddCheck(const char* name, const char* caption);
  void Add(QWidget* widget);
  void Add(QLayout* layout);
  void AddSpacing(int pixels);

 private:
  QWidget* FWidget;
  QBoxLayout* FColumn;
};

// A check box of an option, named and captioned from its table entry.
QCheckBox* MakeOptionCheck(const TOptionCheck& check, TOptionsControls& controls, QWidget* parent);
// A label of explaining text, wrapped to the page's width.
QLabel* MakeNote(const char* key, QWidget* parent);
// A radio button of a group, added to a column.
QRadioButton* AddRadio(QButtonGroup* group, int id, const char* name, const char* caption, QBoxLayout* column,
                       QWidget* parent);
// The check box of SingleChecks() that edits option.
const TOptionCheck& SingleCheck(TBoolOption option);

// The pages in the order of the tree.
QWidget* BuildGeneralPage(TOptionsControls& controls, QWidget* parent);
QWidget* BuildBrowserTabsPage(TOptionsControls& controls, QWidget* parent);
QWidget* BuildTabColorsPage(TOptionsControls& controls, QWidget* parent);
QWidget* BuildNewTabsPage(TOptionsControls& controls, QWidget* parent);
QWidget* BuildCloseTabsPage(TOptionsControls& controls, QWidget* parent);
QWidget* BuildStartupPage(TOptionsControls& controls, QWidget* parent);
QWidget* BuildDomainCompletionPage(TOptionsControls& controls, QWidget* parent);
QWidget* BuildAddressBarPage(TOptionsControls& controls, QWidget* parent);
QWidget* BuildConfirmationsPage(TOptionsControls& controls, QWidget* parent);
QWidget* BuildFavoritesPage(TOptionsControls& controls, QWidget* parent);
QWidget* BuildDefaultBrowserPage(TOptionsControls& controls, QWidget* parent);
QWidget* BuildGesturesPage(TOptionsControls& controls, QWidget* parent);
QWidget* BuildSecurityPage(TOptionsHost& host, QWidget* parent);

// The default-browser list shown, and read back into the items it was
// filled from.
void FillAssociationList(QListWidget* list, const QList<TAssociationItem>& items);
QList<TAssociationItem> AssociationListItems(const QListWidget* list, QList<TAssociationItem> items);
