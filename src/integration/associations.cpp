#include "integration/associations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QSaveFile>
#include <QStandardPaths>

#include "integration/desktop_entry.h"
#include "integration/mime_apps_list.h"
#include "util/errors.h"

namespace {
constexpr char kDefaultGroup[] = "Default Applications";
constexpr char kAddedGroup[] = "Added Associations";

const QList<QPair<QString, QString>>& KeyTypes() {
  static const QList<QPair<QString, QString>> types{
      {"htmlfile", "text/html"},
      {"http", "x-scheme-handler/http"},
      {"https", "x-scheme-handler/https"},
      {"file", "application/xhtml+xml"},
      {"InternetShortcut", "application/x-mswinurl"},
  };
  return types;
}

const QStringList kWebKeys{"htmlfile", "http", "https"};

QString ReadText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(file.readAll());
}

void WriteText(const QString& path, const QString& text) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  const QByteArray bytes = text.toUtf8();
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    throw EFileError(QStringLiteral("Cannot write ") + path + QStringLiteral(": ") + file.errorString());
}
}  // namespace

QStringList AssociationKeys() {
  QStringList keys;
  for (const auto& [key, type] : KeyTypes()) keys << key;
  return keys;
}

QString AssociationMimeType(const QString& key) {
  for (const auto& [name, type] : KeyTypes())
    if (name == key) return type;
  return QString();
}

QStringList KeysTakenTogether(const QString& key) { return kWebKeys.contains(key) ? kWebKeys : QStringList{key}; }

TAssociations::TAssociations(QString mimeAppsPath, QString applicationsFolder, QString executable)
    : FMimeAppsPath(std::move(mimeAppsPath)),
      FApplicationsFolder(std::move(applicationsFolder)),
      FExecutable(std::move(executable)) {}

TAssociations TAssociations::ForUser() {
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return TAssociations(config + QStringLiteral("/mimeapps.list"), data + QStringLiteral("/applications"),
                       QCoreApplication::applicationFilePath());
}

TAssociationRec TAssociations::ReadAssociation(const QString& key) const {
  const QString type = AssociationMimeType(key);
  TAssociationRec rec{key, TMimeAppsList(ReadText(FMimeAppsPath)).First(kDefaultGroup, type), QString()};
  const QMimeType mime = QMimeDatabase().mimeTypeForName(type);
  if (mime.isValid()) rec.Description = mime.comment();
  return rec;
}

bool TAssociations::IsDefaultBrowser() const {
  const TMimeAppsList list(ReadText(FMimeAppsPath));
  for (const QString& key : AssociationKeys())
    if (list.First(kDefaultGroup, AssociationMimeType(key)) != QLatin1String(kVarkelionDesktopId)) return false;
  return true;
}

void TAssociations::SetAssociation(const QString& key, bool on) {
  if (AssociationMimeType(key).isEmpty()) return;
  Change(on ? KeysTakenTogether(key) : QStringList{key}, on);
}

void TAssociations::MakeDefault() { Change(AssociationKeys(), true); }

void TAssociations::GiveBack() { Change(AssociationKeys(), false); }

// One write of the list for all the keys.
void TAssociations::Change(const QStringList& keys, bool on) {
  const QString id = QString::fromLatin1(kVarkelionDesktopId);
  const QString before = ReadText(FMimeAppsPath);
  TMimeAppsList list(before);
  for (const QString& key : keys) {
    const QString type = AssociationMimeType(key);
    if (on) {
      list.Prefer(kDefaultGroup, type, id);
    } else if (list.First(kDefaultGroup, type) == id) {
      // Listed as an added handler the desktop would still pick it when the
      // next default is not installed.
      list.Remove(kDefaultGroup, type, id);
      list.Remove(kAddedGroup, type, id);
    }
  }
  if (on) InstallDesktopFile();
  if (list.Text() != TMimeAppsList(before).Text()) WriteText(FMimeAppsPath, list.Text());
}

QString TAssociations::DesktopFilePath() const {
  return FApplicationsFolder + u'/' + QString::fromLatin1(kVarkelionDesktopId);
}

QString TAssociations::DesktopFileText() const {
  if (FExecutable.contains(u'\n') || FExecutable.contains(u'\r'))
    throw EFileError(QStringLiteral("The program path cannot be written to a desktop file: ") + FExecutable);
  QStringList types;
  for (const QString& key : AssociationKeys()) types << AssociationMimeType(key);
  return QStringLiteral(
             "[Desktop Entry]\n"
             "Type=Application\n"
             "Name=Varkelion\n"
             "GenericName=Web Browser\n"
             "Exec=%1 %u\n"
             "Terminal=false\n"
             "Categories=Network;WebBrowser;\n"
             "MimeType=%2;\n"
             "StartupWMClass=varkelion\n")
      .arg(QuotedExecArgument(FExecutable), types.join(u';'));
}

// Written when missing or when it names another program path (the program
// was moved), so that the defaults always start this program.
void TAssociations::InstallDesktopFile() const {
  const QString text = DesktopFileText();
  if (ReadText(DesktopFilePath()) != text) WriteText(DesktopFilePath(), text);
}

void TAssociations::RemoveDesktopFile() const {
  if (QFile::exists(DesktopFilePath()) && !QFile::remove(DesktopFilePath()))
    throw EFileError(QStringLiteral("Cannot remove ") + DesktopFilePath());
}
