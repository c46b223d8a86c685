#include "shell/chrome/toolbar_catalogue.h"

#include <QAction>
#include <algorithm>
#include <QToolBar>
#include <QToolButton>

#include "settings/language.h"
#include "shell/chrome/button_menu.h"
#include "shell/chrome/main_text.h"

// Language section: MAIN

namespace {
constexpr char kTag[] = "tag";

using S = TButtonStyle;
using T = TCommand;
using P = QStyle::StandardPixmap;

constexpr TToolbarButtonDef kButtons[kToolbarButtonCount] = {
    {0, "tbNew", "__TBNew", "__MenuFileNewHint", T::NewTab, S::DropDown, "document-new", P::SP_FileIcon},
    {1, "tbOpen", "__TBOpen", "__MenuFileOpenHint", T::Open, S::Button, "document-open", P::SP_DialogOpenButton},
    {2, "tbBack", "__TBBack", "__MenuGoBackHint", T::Back, S::DropDown, "go-previous", P::SP_ArrowBack},
    {3, "tbForward", "__TBForward", "__MenuGoForwardHint", T::Forward, S::DropDown, "go-next", P::SP_ArrowForward},
    {4, "tbStop", "__TBStop", "__MenuViewStopHint", T::Stop, S::Button, "process-stop", P::SP_BrowserStop},
    {5, "tbRefresh", "__TBRefresh", "__MenuViewRefreshHint", T::Refresh, S::Button, "view-refresh",
     P::SP_BrowserReload},
    {6, "tbHome", "__TBHome", "__MenuGoHomeHint", T::Home, S::Button, "go-home", P::SP_DirHomeIcon},
    {7, "tbSearch", "__TBSearch", "__MenuGoSearchHint", T::Search, S::DropDown, "edit-find",
     P::SP_FileDialogContentsView},
    {8, "tbFavorites", "__TBFavorites", "__ShowFavoritesHint", T::ShowFavorites, S::Button, "user-bookmarks",
     P::SP_DirLinkIcon},
    {9, "tbAddFavorite", "__TBAddFav", "__MenuFavoritesAddHint", T::AddFavorite, S::Button, "bookmark-new",
     P::SP_FileDialogNewFolder},
    {10, "tbKelionBar", "__TBKelionBar", "__MenuViewKelionBarHint", T::KelionBar, S::Check, "view-list-tree",
     P::SP_FileDialogListView},
    {11, "tbMail", "__TBMail", "__MailReadHint", T::ReadMail, S::DropDown, "mail-read", P::SP_DriveNetIcon},
    {12, "tbFontSize", "__TBSize", "__FontSizeHint", T::TextSize2, S::DropDown, "zoom-in", P::SP_TitleBarMaxButton},
    {13, "tbPrint", "__TBPrint", "__MenuFilePrintHint", T::Print, S::Button, "document-print", P::SP_ComputerIcon},
    {14, "tbViewSource", "__TBEdit", "__MenuViewSourceHint", T::ViewSource, S::DropDown, "text-x-generic",
     P::SP_FileDialogDetailedView},
    {15, "tbLoadImages", "__TBImages", "__MenuOptionsLoadImagesHint", T::LoadImages, S::Check, "image-x-generic",
     P::SP_DesktopIcon},
    {16, "tbFullScreen", "__TBFullScreen", "__MenuViewFullscreenHint", T::FullScreen, S::Check, "view-fullscreen",
     P::SP_TitleBarNormalButton},
    {17, "tbFind", "__TBFind", "__MenuEditFindHint", T::Find, S::Button, "edit-find", P::SP_FileDialogContentsView},
    {18, "tbSaveAs", "__TBSave", "__MenuFileSaveAsHint", T::SaveAs, S::Button, "document-save",
     P::SP_DialogSaveButton},
    {19, "tbStopAll", "__TBStopAll", "__MenuViewStopAllHint", T::StopAll, S::Button, "process-stop",
     P::SP_BrowserStop},
    {20, "tbRefreshAll", "__TBRefreshAll", "__MenuViewRefreshAllHint", T::RefreshAll, S::Button, "view-refresh",
     P::SP_BrowserReload},
    {21, "tbSecurity", "__TBSecurity", "__SecurityHint", T::SecurityMenu, S::MenuButton, "security-high",
     P::SP_MessageBoxWarning},
};

constexpr int kDividersAfter[] = {3, 7, 9, 12};
constexpr int kHiddenByDefault[] = {1, 17, 18, 19, 20};

// The bar's own action for a button: the button's caption and hint (they
// differ from the menu's), running the command's action and following its
// enabled and checked state.
QAction* ButtonAction(const TToolbarButtonDef& def, TCommandTable& commands, QToolBar* toolbar) {
  QAction* command = commands.Action(def.Command);
  auto* action = new QAction(ToolbarIcon(def.Number, toolbar->style()), MainText(def.Caption), toolbar);
  const QString hint = MainText(def.Hint);
  action->setToolTip(ShortHint(hint));
  action->setStatusTip(LongHint(hint));
  action->setCheckable(def.Style == S::Check);
  action->setProperty(kTag, def.Number);
  const auto follow = [action, command] {
    action->setEnabled(command->isEnabled());
    action->setChecked(command->isChecked());
  };
  follow();
  QObject::connect(command, &QAction::changed, action, follow);
  QObject::connect(command, &QAction::toggled, action, follow);
  // A click toggles a check button itself; the command then decides.
  QObject::connect(action, &QAction::triggered, command, [command, follow] {
    command->trigger();
    follow();
  });
  return action;
}

void SetUpButton(QToolButton* button, const TToolbarButtonDef& def) {
  button->setObjectName(QString::fromLatin1(def.Name));
  button->setProperty(kTag, def.Number);
  if (def.Style == S::DropDown) button->setPopupMode(QToolButton::MenuButtonPopup);
  if (def.Style == S::MenuButton) button->setPopupMode(QToolButton::InstantPopup);
}
}  // namespace

const TToolbarButtonDef* ToolbarButtonDef(int number) {
  if (number < 0 || number >= kToolbarButtonCount) return nullptr;
  return &kButtons[number];
}

QList<int> DefaultToolbarLayout() {
  QList<int> layout;
  for (int number = 0; number < kToolbarButtonCount; ++number) {
    layout.append(number);
    if (std::find(std::begin(kDividersAfter), std::end(kDividersAfter), number) != std::end(kDividersAfter))
      layout.append(kToolbarDivider);
  }
  return layout;
}

QSet<int> DefaultHiddenButtons() { return QSet<int>(std::begin(kHiddenByDefault), std::end(kHiddenByDefault)); }

QIcon ToolbarIcon(int number, const QStyle* style) {
  const TToolbarButtonDef* def = ToolbarButtonDef(number);
  if (def == nullptr) return QIcon();
  return QIcon::fromTheme(QString::fromLatin1(def->IconName), style->standardIcon(def->FallbackIcon));
}

QToolBar* BuildMainToolbar(const QList<int>& layout, const QSet<int>& hidden, TCommandTable& commands,
                           QWidget* parent) {
  auto* toolbar = new QToolBar(parent);
  toolbar->setObjectName(QStringLiteral("tbMain"));
  QSet<int> placed;
  for (int number : layout) {
    if (number == kToolbarDivider) {
      toolbar->addSeparator()->setProperty(kTag, kToolbarDivider);
      continue;
    }
    const TToolbarButtonDef* def = ToolbarButtonDef(number);
    if (def == nullptr || placed.contains(number)) continue;
    placed.insert(number);
    QAction* action = ButtonAction(*def, commands, toolbar);
    toolbar->addAction(action);
    SetUpButton(qobject_cast<QToolButton*>(toolbar->widgetForAction(action)), *def);
    action->setVisible(!hidden.contains(number));
  }
  return toolbar;
}

QToolButton* ToolbarButton(const QToolBar* toolbar, int number) {
  const TToolbarButtonDef* def = ToolbarButtonDef(number);
  if (def == nullptr) return nullptr;
  return toolbar->findChild<QToolButton*>(QString::fromLatin1(def->Name), Qt::FindDirectChildrenOnly);
}

void SetButtonMenu(const QToolBar* toolbar, int number, QMenu* menu) {
  if (QToolButton* button = ToolbarButton(toolbar, number)) AttachButtonMenu(button, menu);
}
