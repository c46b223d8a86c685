#include "shell/startup/uninstall.h"

#include <QFileInfo>

#include "core/error_boundary.h"
#include "integration/associations.h"
#include "platform/folders.h"
#include "platform/launcher.h"

int RunUninstall() {
  OpenUninstallPage();
  RestoreWebAssociations();
  return 0;
}

bool OpenUninstallPage() {
  const QString page = ProgramFolder() + QStringLiteral("/Pages/uninstall.html");
  return QFileInfo(page).isFile() && OpenDocument(page);
}

void RestoreWebAssociations() {
  RunReportingErrors([] {
    TAssociations associations = TAssociations::ForUser();
    associations.GiveBack();
    associations.RemoveDesktopFile();
  });
}
