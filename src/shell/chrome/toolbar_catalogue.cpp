/*
 * Builds the main toolbar from a fixed table of buttons and a layout of button numbers, and reads
 * the bar back into such a layout. Each number is looked up in the table and gets an action owned
 * by the bar, which triggers the shared command action and copies its state. The number stays on
 * the action as a property, so reading back needs only the bar itself. The button carries its
 * table name as object name, which is how a menu finds its way to it later. A refill deletes the
 * bar's actions, while the command table's live on.
 */
#include "shell/chrome/toolbar_catalogue.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>

#include "settings/language.h"
#include "shell/chrome/button_menu.h"
#include "shell/chrome/command_icons.h"
#include "shell/chrome/main_text.h"

// Language section: MAIN

namespace {
constexpr char kTag[] = "tag";

using S = TButtonStyle;
using T = TCommand;

// A row's position must equal its number, because ToolbarButtonDef indexes the table directly:
// number 13 returns the fourteenth row, tbPrint. A row inserted in the middle would shift the
// buttons of saved layouts.
constexpr TToolbarButtonDef kButtons[kToolbarButtonCount] = {
    {0, "tbNew", "__TBNew", "__MenuFileNewHint", T::NewTab, S::DropDown},
    {1, "tbOpen", "__TBOpen", "__MenuFileOpenHint", T::Open, S::Button},
    {2, "tbBack", "__TBBack", "__MenuGoBackHint", T::Back, S::DropDown},
    {3, "tbForward", "__TBForward", "__MenuGoForwardHint", T::Forward, S::DropDown},
    {4, "tbStop", "__TBStop", "__MenuViewStopHint", T::Stop, S::Button},
    {5, "tbRefresh", "__TBRefresh", "__MenuViewRefreshHint", T::Refresh, S::Button},
    {6, "tbHome", "__TBHome", "__MenuGoHomeHint", T::Home, S::Button},
    {7, "tbSearch", "__TBSearch", "__MenuGoSearchHint", T::Search, S::DropDown},
    {8, "tbFavorites", "__TBFavorites", "__ShowFavoritesHint", T::ShowFavorites, S::Button},
    {9, "tbAddFavorite", "__TBAddFav", "__MenuFavoritesAddHint", T::AddFavorite, S::Button},
    {10, "tbKelionBar", "__TBKelionBar", "__MenuViewKelionBarHint", T::KelionBar, S::Check},
    {11, "tbMail", "__TBMail", "__MailReadHint", T::ReadMail, S::DropDown},
    {12, "tbFontSize", "__TBSize", "__FontSizeHint", T::TextSize2, S::DropDown},
    {13, "tbPrint", "__TBPrint", "__MenuFilePrintHint", T::Print, S::Button},
    {14, "tbViewSource", "__TBEdit", "__MenuViewSourceHint", T::ViewSource, S::DropDown},
    {15, "tbLoadImages", "__TBImages", "__MenuOptionsLoadImagesHint", T::LoadImages, S::Check},
    {16, "tbFullScreen", "__TBFullScreen", "__MenuViewFullscreenHint", T::FullScreen, S::Check},
    {17, "tbFind", "__TBFind", "__MenuEditFindHint", T::Find, S::Button},
    {18, "tbSaveAs", "__TBSave", "__MenuFileSaveAsHint", T::SaveAs, S::Button},
    {19, "tbStopAll", "__TBStopAll", "__MenuViewStopAllHint", T::StopAll, S::Button},
    {20, "tbRefreshAll", "__TBRefreshAll", "__MenuViewRefreshAllHint", T::RefreshAll, S::Button},
    {21, "tbSecurity", "__TBSecurity", "__SecurityHint", T::SecurityMenu, S::MenuButton},
};

// The bar's own action for a button: the button's caption and hint (they
// differ from the menu's), running the command's action and following its
// enabled and checked state.
QAction* ButtonAction(const TToolbarButtonDef& def, TCommandTable& commands, QToolBar* toolbar) {
  QAction* command = commands.Action(def.Command);
  auto* action = new QAction(ToolbarIcon(def.Number), MainText(def.Caption), toolbar);
  const QString hint = MainText(def.Hint);
  action->setToolTip(ShortHint(hint));
  action->setStatusTip(LongHint(hint));
  action->setCheckable(def.Style == S::Check);
  action->setProperty(kTag, def.Number);
  // Captures both pointers by value, so the copies held by the connections stay usable after this
  // function returns. setChecked emits toggled but not triggered, so copying the state never runs
  // the command again.
  const auto follow = [action, command] {
    action->setEnabled(command->isEnabled());
    action->setChecked(command->isChecked());
  };
  follow();
  // With the bar's action as context, the connection ends when a refill deletes that action; the
  // longer-lived command would otherwise call into a deleted object.
  QObject::connect(command, &QAction::changed, action, follow);
  QObject::connect(command, &QAction::toggled, action, follow);
  // A click toggles a check button itself; the command then decides.
  QObject::connect(action, &QAction::triggered, command, [command, follow] {
    command->trigger();
    // Needed even when the command changes nothing and so sends no signal: a click on a pressed
    // check button releases it, and if the command stays on, this presses it again.
    follow();
  });
  return action;
}

void SetUpButton(QToolButton* button, const TToolbarButtonDef& def) {
  button->setObjectName(QString::fromLatin1(def.Name));
  button->setProperty(kTag, def.Number);
  // The arrow becomes a separate part here, so a click on the rest still runs the command; with
  // InstantPopup below, a press opens the menu and the action is not triggered.
  if (def.Style == S::DropDown) button->setPopupMode(QToolButton::MenuButtonPopup);
  if (def.Style == S::MenuButton) button->setPopupMode(QToolButton::InstantPopup);
}
}  // namespace

const TToolbarButtonDef* ToolbarButtonDef(int number) {
  // Also turns away kToolbarDivider (-1), so a divider never reaches the table.
  if (number < 0 || number >= kToolbarButtonCount) return nullptr;
  return &kButtons[number];
}

QList<int> DefaultToolbarLayout() {
  QList<int> layout;
  for (const TToolbarPosition& item : DefaultToolbar()) layout.append(item.Id);
  return layout;
}

QSet<int> DefaultHiddenButtons() {
  QSet<int> hidden;
  for (const TToolbarPosition& item : DefaultToolbar())
    if (!item.Visible) hidden.insert(item.Id);
  return hidden;
}

QIcon ToolbarIcon(int number) {
  const TToolbarButtonDef* def = ToolbarButtonDef(number);
  return def == nullptr ? QIcon() : CommandIcon(def->Command);
}

QToolBar* BuildMainToolbar(const QList<int>& layout, const QSet<int>& hidden, TCommandTable& commands,
                           QWidget* parent) {
  auto* toolbar = new QToolBar(parent);
  toolbar->setObjectName(QStringLiteral("tbMain"));
  FillMainToolbar(toolbar, layout, hidden, commands);
  return toolbar;
}

// The bar's own actions go with their buttons; the command table's actions
// stay.
void FillMainToolbar(QToolBar* toolbar, const QList<int>& layout, const QSet<int>& hidden, TCommandTable& commands) {
  // The list is taken before clear(), which removes the actions from the bar without deleting
  // them. Separators are among them and are deleted too.
  const QList<QAction*> old = toolbar->actions();
  toolbar->clear();
  qDeleteAll(old);
  QSet<int> placed;
  for (int number : layout) {
    if (number == kToolbarDivider) {
      // Dividers skip the duplicate check below, so a layout may hold several.
      toolbar->addSeparator()->setProperty(kTag, kToolbarDivider);
      continue;
    }
    const TToolbarButtonDef* def = ToolbarButtonDef(number);
    // For example, the layout 0, 2, 0, 40, -1, 5 gives button 0, button 2, a divider and button 5.
    if (def == nullptr || placed.contains(number)) continue;
    placed.insert(number);
    QAction* action = ButtonAction(*def, commands, toolbar);
    toolbar->addAction(action);
    // The bar creates the tool button while adding the action, so the widget can be fetched only
    // after addAction.
    SetUpButton(qobject_cast<QToolButton*>(toolbar->widgetForAction(action)), *def);
    // A hidden button is still created, so MainToolbarLayout can report its place with the visible
    // flag off.
    action->setVisible(!hidden.contains(number));
  }
}

void FillMainToolbar(QToolBar* toolbar, const TToolbarLayout& layout, TCommandTable& commands) {
  QList<int> numbers;
  QSet<int> hidden;
  for (const TToolbarPosition& item : layout) {
    // A hidden divider is no position of the bar.
    if (item.Id == kToolbarDivider && !item.Visible) continue;
    numbers << item.Id;
    if (!item.Visible) hidden << item.Id;
  }
  FillMainToolbar(toolbar, numbers, hidden, commands);
}

TToolbarLayout MainToolbarLayout(const QToolBar* toolbar) {
  TToolbarLayout layout;
  for (const QAction* action : toolbar->actions()) {
    const QVariant tag = action->property(kTag);
    // An action without the tag was not placed by FillMainToolbar and is no part of the layout.
    if (!tag.isValid()) continue;
    layout.append({action->isSeparator() ? kToolbarDivider : tag.toInt(), action->isVisible()});
  }
  return layout;
}

QToolButton* ToolbarButton(const QToolBar* toolbar, int number) {
  const TToolbarButtonDef* def = ToolbarButtonDef(number);
  if (def == nullptr) return nullptr;
  // Relies on the object name given in SetUpButton, so the names in the table must be unique.
  return toolbar->findChild<QToolButton*>(QString::fromLatin1(def->Name), Qt::FindDirectChildrenOnly);
}

void SetButtonMenu(const QToolBar* toolbar, int number, QMenu* menu) {
  // A menu for a button that is not on the bar is ignored, so callers need not check the layout
  // first.
  if (QToolButton* button = ToolbarButton(toolbar, number)) AttachButtonMenu(button, menu);
}
