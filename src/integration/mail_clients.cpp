/*
 * Turns installed desktop files into programs that can be started for a MIME type. Both lookups
 * walk InstalledDesktopFiles and pass candidates through ClientOf, which parses the file and
 * yields nullopt for what cannot be offered. StartClient later runs the argument vector that
 * ClientOf stored.
 */
#include "integration/mail_clients.h"

#include <QFile>
#include <algorithm>

#include "integration/desktop_entry.h"
#include "integration/mail.h"
#include "platform/launcher.h"

namespace {
// An empty mimeType skips the test of declared types; DefaultClientFor relies on this.
std::optional<TMailClient> ClientOf(const TDesktopFile& file, const QString& mimeType) {
  QFile source(file.Path);
  if (!source.open(QIODevice::ReadOnly)) return std::nullopt;
  const std::optional<TDesktopEntry> entry = ParseDesktopEntry(source.readAll());
  if (!entry || !entry->IsOfferedApplication() || (!mimeType.isEmpty() && !entry->Handles(mimeType)))
    return std::nullopt;
  const QStringList arguments = DesktopExecArguments(entry->Exec, QString());
  if (arguments.isEmpty()) return std::nullopt;
  return TMailClient{file.Id, entry->Name.isEmpty() ? file.Id : entry->Name, arguments};
}
}  // namespace

QList<TMailClient> ClientsFor(const QString& mimeType) {
  QList<TMailClient> clients;
  for (const TDesktopFile& file : InstalledDesktopFiles())
    if (std::optional<TMailClient> client = ClientOf(file, mimeType)) clients << *client;
  std::sort(clients.begin(), clients.end(), [](const TMailClient& a, const TMailClient& b) {
    return QString::localeAwareCompare(a.Name, b.Name) < 0;
  });
  return clients;
}

// The default is started whatever types its file lists: the user chose it.
std::optional<TMailClient> DefaultClientFor(const QString& mimeType) {
  const QString id = DefaultHandlerOf(mimeType);
  if (id.isEmpty()) return std::nullopt;
  // The first file with the ID decides: if ClientOf rejects it, no later one is tried.
  for (const TDesktopFile& file : InstalledDesktopFiles())
    if (file.Id == id) return ClientOf(file, QString());
  return std::nullopt;
}

bool StartClient(const TMailClient& client) {
  // The emptiness test must come first, because first() needs a list with an element.
  return !client.Arguments.isEmpty() && StartProgram(client.Arguments.first(), client.Arguments.mid(1));
}
