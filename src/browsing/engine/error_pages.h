#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QUrl>
#include <optional>

// The scheme of the program's own error pages. Pages of the web cannot load
// its addresses, and every address carries a token made new for each run, so
// no page can show one of ours or press one of its buttons.
inline constexpr char kErrorPageScheme[] = "varkelion-error";

// What one of our error pages says.
struct TErrorPage {
  enum class TKind { Certificate, Crashed, Offline };
  TKind Kind = TKind::Crashed;
  QString Address;          // the page that failed
  QString Reason;           // the engine's words (certificate errors)
  bool Overridable = false; // the certificate error may be passed
  int CertificateError = 0; // the engine's error type
};

// A button of an error page, pressed.
struct TErrorPageAction {
  enum class TKind { Back, Continue, Reload };
  TKind Kind = TKind::Back;
  TErrorPage Page;
};

// The error pages of this run and the certificate errors the user chose to
// pass, kept in memory only.
class TErrorPages {
 public:
  explicit TErrorPages(QString token);

  // Keeps the page; answers the address that shows it.
  QUrl Add(const TErrorPage& page);
  // The page an address of ours shows (its token checked).
  std::optional<TErrorPage> Find(const QUrl& address) const;
  // The page's markup, translated, every outside text escaped.
  QString Html(const QUrl& address) const;
  // The button an address stands for; none when the address is not ours,
  // names no page of this run or carries another token. Continue is only
  // offered for an error that may be passed.
  std::optional<TErrorPageAction> Action(const QUrl& address) const;
  static bool IsErrorPageAddress(const QUrl& address);

  // Certificate errors passed for a host (host and port) in this run.
  void AllowCertificate(const QUrl& address, int error);
  bool CertificateAllowed(const QUrl& address, int error) const;

 private:
  QUrl AddressOf(const QString& what, int id) const;
  std::optional<int> IdOf(const QUrl& address, const QString& what) const;
  QString Button(const QString& what, int id, const QString& key) const;
  static QString HostKey(const QUrl& address, int error);

  QString FToken;
  QHash<int, TErrorPage> FPages;
  QSet<QString> FAllowedCertificates;
  int FNextId = 1;
};

// The process's error pages, with a random token.
TErrorPages& ErrorPages();

// The address a page stands for: for one of our error pages, the address that
// failed (which the user sees, saves and reloads); any other is itself.
QString AddressShownFor(const QString& url);
