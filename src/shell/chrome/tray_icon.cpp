/*
 * Shows a tray icon with a menu and turns clicks into two signals; it hides or ends nothing
 * itself. The receiver reports the window's new state through SetHidden, which alone changes the
 * flag and the first item's text.
 */
#include "shell/chrome/tray_icon.h"

#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>

#include "settings/language.h"

TTrayIcon::TTrayIcon(QObject* parent)
    : QObject(parent), FMenu(new QMenu), FIcon(new QSystemTrayIcon(QApplication::windowIcon(), this)) {
  FIcon->setToolTip(QStringLiteral("Varkelion"));
  FIcon->setContextMenu(FMenu);
  // Created without text; the SetHidden call at the end of the constructor fills it in.
  FToggle = FMenu->addAction(QString());
  FMenu->addSeparator();
  QAction* exit = FMenu->addAction(Language().GetText("MAIN", "TrayExit"));
  connect(FToggle, &QAction::triggered, this, &TTrayIcon::ToggleRequested);
  connect(exit, &QAction::triggered, this, &TTrayIcon::ExitRequested);
  connect(FIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
    // Other activations, such as the right click that opens the menu, must not toggle the window.
    if (reason == QSystemTrayIcon::Trigger) Q_EMIT ToggleRequested();
  });
  SetHidden(false);
}

// The menu has no parent widget (a tray menu belongs to no window).
TTrayIcon::~TTrayIcon() { delete FMenu; }

void TTrayIcon::Show() { FIcon->show(); }

void TTrayIcon::SetHidden(bool hidden) {
  FHidden = hidden;
  FToggle->setText(hidden ? Language().GetText("MAIN", "TrayRestore") : Language().GetText("MAIN", "TrayMinimize"));
}
