#pragma once

#include <QByteArray>
#include <QDate>
#include <QObject>
#include <QString>
#include <optional>

class TGetter;
class TVKOptions;

// What the version page answers: lines of name=value.
struct TVersionReply {
  QString Version;
  QString VersionUrl;
  int VersionId = 0;
  bool Pong = false;
};

// The reply, when the bytes are what the version page sends: a short text
// of lines "name=value" (a line without "=" is left out). nullopt for
// anything else (too long, a NUL byte, not UTF-8), which leaves the
// options as they were. A download address that is not a web address is
// dropped, so a reply cannot make the program open a local file or a script.
std::optional<TVersionReply> ParseVersionReply(const QByteArray& bytes);

// Whole days since 30 December 1899.
int DayNumber(const QDate& date);

// The address asked: the version page with the program's version and a
// random number that keeps caches from answering.
QString VersionRequestAddress(const QString& versionPage, int bust);

// What a reply changes: LastPong, and when a newer version is offered, the
// CheckedVersion that remembers it was offered.
struct TVersionVerdict {
  int LastPong = 0;
  std::optional<int> CheckedVersion;
};
TVersionVerdict JudgeVersionReply(const TVersionReply& reply, int today, int checkedVersion);

// The once-a-day check for a newer version. It asks only when a version
// page is set (the option VersionPage; empty by default, and then no check
// runs), the check is on and it has not had its answer today.
class TVersionCheck : public QObject {
  Q_OBJECT

 public:
  TVersionCheck(TVKOptions& options, QObject* parent = nullptr);

  // Starts the check unless its conditions say no; answers whether it did.
  bool Start(const QDate& today = QDate::currentDate());

 Q_SIGNALS:
  // A newer version is offered: the window asks whether to open its page.
  void NewVersion(const QString& version, const QString& address);

 private:
  void Judge(int today);

  TVKOptions& FOptions;
  TGetter* FGetter = nullptr;
};
