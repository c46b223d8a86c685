/*
 * Builds a tool bar that acts as a menu bar, with one text button for each entry of a fixed table.
 * The buttons are kept in table order and a TMenuId is used directly as the index, so table and
 * enum must change together. Menus are hung on later through SetMenu; until then Popup does
 * nothing for that button.
 */
#include "shell/chrome/menu_bar.h"

#include <QApplication>
#include <QMenu>
#include <QToolButton>

#include "shell/chrome/button_menu.h"
#include "shell/chrome/main_text.h"

// Language section: MAIN

namespace {
struct TMenuButtonDef {
  const char* Name;
  const char* Caption;  // "__Key" of section MAIN
};

// In the order of TMenuId.
constexpr TMenuButtonDef kMenuButtons[] = {
    {"tbMenuFile", "__MenuFile"},   {"tbMenuEdit", "__MenuEdit"},
    {"tbMenuView", "__MenuView"},   {"tbMenuFavorites", "__MenuFavorites"},
    {"tbMenuKelionGroups", "__MenuKelionGroups"}, {"tbMenuTools", "__MenuTools"},
    {"tbMenuTabs", "__MenuTabs"},   {"tbMenuSecurity", "__MenuSecurity"},
    {"tbMenuHelp", "__MenuHelp"},
};
}  // namespace

TMenuBar::TMenuBar(QWidget* parent) : QToolBar(parent) {
  setObjectName(QStringLiteral("tbMenu"));
  setFont(QApplication::font("QMenuBar"));
  setPalette(QApplication::palette("QMenuBar"));
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  for (const TMenuButtonDef& def : kMenuButtons) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(def.Name));
    button->setText(MainText(def.Caption));
    // InstantPopup opens the menu on the press itself; the button has no action of its own.
    button->setPopupMode(QToolButton::InstantPopup);
    button->setAutoRaise(true);
    addWidget(button);
    FButtons.append(button);
  }
}

void TMenuBar::SetMenu(TMenuId id, QMenu* menu) { AttachButtonMenu(Button(id), menu); }

QMenu* TMenuBar::Menu(TMenuId id) const { return Button(id)->menu(); }

// The id is not checked beyond what QList::at asserts, so each TMenuId needs its row in
// kMenuButtons.
QToolButton* TMenuBar::Button(TMenuId id) const { return FButtons.at(static_cast<int>(id)); }

void TMenuBar::Popup(TMenuId id) {
  QToolButton* button = Button(id);
  if (button->menu() == nullptr) return;
  // A hidden button has no place on screen to drop from, so the menu opens at the window's corner.
  if (button->isVisible()) button->showMenu();
  else button->menu()->popup(window()->mapToGlobal(QPoint(0, 0)));
}

void TMenuBar::MakeFirstButtonHot() {
  if (!FButtons.isEmpty() && isVisible()) FButtons.first()->setFocus(Qt::ShortcutFocusReason);
}
