#include "integration/html_editors.h"

#include <QFile>
#include <algorithm>

#include "integration/desktop_entry.h"
#include "platform/launcher.h"

namespace {
const QString kHtmlType = QStringLiteral("text/html");

std::optional<TDesktopEntry> ReadHtmlEditor(const TDesktopFile& file) {
  QFile input(file.Path);
  if (!input.open(QIODevice::ReadOnly)) return std::nullopt;
  auto entry = ParseDesktopEntry(input.readAll());
  if (!entry || !entry->IsOfferedApplication() || !entry->Handles(kHtmlType)) return std::nullopt;
  return entry;
}
}  // namespace

QList<THtmlEditor> ListHtmlEditors() {
  QList<THtmlEditor> editors;
  for (const TDesktopFile& file : InstalledDesktopFiles()) {
    if (const auto entry = ReadHtmlEditor(file))
      editors += {entry->Name.isEmpty() ? file.Id : entry->Name, file.Id};
  }
  std::stable_sort(editors.begin(), editors.end(), [](const THtmlEditor& a, const THtmlEditor& b) {
    return a.Caption.compare(b.Caption, Qt::CaseInsensitive) < 0;
  });
  return editors;
}

bool EditWith(const QString& id, const QString& filePath) {
  for (const TDesktopFile& file : InstalledDesktopFiles()) {
    if (file.Id != id) continue;
    const auto entry = ReadHtmlEditor(file);
    if (!entry) return false;
    QStringList arguments = DesktopExecArguments(entry->Exec, filePath);
    if (arguments.isEmpty()) return false;
    const QString program = arguments.takeFirst();
    return StartProgram(program, arguments);
  }
  return false;
}
