#pragma once

#include <QString>
#include <QStringList>

// The program as the desktop's handler of web pages and addresses: a
// desktop file of ours and the user's MIME defaults ("mimeapps.list" in
// $XDG_CONFIG_HOME), edited so that no line of another program is lost.

// The keys the program can take, in their order, and the MIME type each
// stands for on this desktop.
QStringList AssociationKeys();
QString AssociationMimeType(const QString& key);
// The keys that taking this one takes with it (the key included): the web
// keys go together, so that another browser never keeps one of them.
QStringList KeysTakenTogether(const QString& key);

// The desktop file ID of the program.
inline constexpr char kVarkelionDesktopId[] = "varkelion.desktop";

// One key's state: the desktop file that opens it (empty when the user's
// defaults name none) and what the desktop calls its type.
struct TAssociationRec {
  QString Key;
  QString Verb;
  QString Description;
};

class TAssociations {
 public:
  // mimeAppsPath: the user's mimeapps.list; applicationsFolder: where our
  // desktop file goes; executable: the program's full path for its Exec.
  TAssociations(QString mimeAppsPath, QString applicationsFolder, QString executable);
  // The user's own files and this program.
  static TAssociations ForUser();

  TAssociationRec ReadAssociation(const QString& key) const;
  // Every key opens with this program.
  bool IsDefaultBrowser() const;
  // on: the key and the keys taken with it open with this program (their
  // other handlers stay behind it). off: when this
  // program opens the key, it lets go, and the desktop's next handler is
  // the default again; a key another program holds is left alone. Throws
  // EFileError when a file cannot be written.
  void SetAssociation(const QString& key, bool on);
  void MakeDefault();
  void GiveBack();
  // Removes our desktop file (the uninstall run): the desktop would
  // otherwise still find the program as a handler of the types it lists.
  void RemoveDesktopFile() const;

  // The text of our desktop file.
  QString DesktopFileText() const;
  QString DesktopFilePath() const;

 private:
  void Change(const QStringList& keys, bool on);
  void InstallDesktopFile() const;

  QString FMimeAppsPath;
  QString FApplicationsFolder;
  QString FExecutable;
};
