// The Tools menu's entries that other programs registered: each starts a
// program or runs a script in the active page.
#include <QAction>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>

#include "browsing/tab/browser_tab.h"
#include "integration/tools_extensions.h"
#include "platform/launcher.h"
#include "platform/registry.h"
#include "shell/chrome/hand_off.h"
#include "shell/chrome/menu_bar.h"
#include "shell/chrome/menus.h"
#include "shell/main_window/main_window.h"

namespace {
// The entries go after Clean up and its separator, before the options.
int ExtensionsPosition(const QMenu& tools, const QAction* cleanup) {
  const int cleanupAt = int(tools.actions().indexOf(cleanup));
  return cleanupAt < 0 ? 0 : std::min(cleanupAt + 2, int(tools.actions().size()));
}

QIcon ExtensionIcon(const QString& hotIcon) {
  const QString file = ExtensionIconFile(hotIcon);
  return !file.isEmpty() && QFileInfo(file).isFile() ? QIcon(file) : QIcon();
}
}  // namespace

// Built the first time the menu opens, as the registrations are read then.
void TfrmMain::BuildToolsExtensions() {
  QMenu* tools = FMenuBar->Menu(TMenuId::Tools);
  connect(tools, &QMenu::aboutToShow, this, [this, tools] {
    if (tools->property("vkExtensionsBuilt").toBool()) return;
    tools->setProperty("vkExtensionsBuilt", true);
    int position = ExtensionsPosition(*tools, FCommands->Action(TCommand::Cleanup));
    const int first = position;
    for (const TVKToolsMenuItem& entry : ToolsMenuItems(Registry().LocalMachine())) {
      auto* item = new QAction(entry.Caption, tools);
      item->setStatusTip(entry.Hint);
      item->setIcon(ExtensionIcon(entry.HotIcon));
      connect(item, &QAction::triggered, this, [this, entry] { RunToolsExtension(entry); });
      tools->insertAction(tools->actions().value(position), item);
      ++position;
    }
    if (position > first && position < tools->actions().size())
      tools->insertSeparator(tools->actions().value(position));
  });
}

void TfrmMain::RunToolsExtension(const TVKToolsMenuItem& entry) {
  if (!entry.Exec.isEmpty()) {
    const QFileInfo target(entry.Exec);
    const bool started = target.isFile() && !target.isExecutable() ? OpenDocument(entry.Exec)
                                                                   : StartProgram(entry.Exec, {});
    TellIfHandOffFailed(this, started, THandOff::Start, entry.Exec);
    return;
  }
  if (TBrowserTab* tab = GetActivePage(); tab && tab->Browser()) tab->Browser()->RunScript(entry.Script, "JScript");
}
