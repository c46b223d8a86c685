/*
 * Stores the error pages of a run and translates between them and their addresses. Add files a
 * page under a new id and returns its address, from which Html builds the markup; the buttons in
 * it carry the same token and id under a different host. When a button's address is opened, Action
 * turns it back into the button and its stored page. Find, Html and Action all go through IdOf,
 * which checks scheme, host, token and id. Allowed certificate errors are a separate set, keyed by
 * HostKey.
 */
#include "browsing/engine/error_pages.h"

#include <QRandomGenerator>

#include "settings/language.h"

namespace {
const QString kSection = QStringLiteral("PAGE_ERRORS");
// These four words are the host part of an address and tell a page from its buttons. They have to
// stay lower case: QUrl lowers a host, and IdOf compares exactly.
const QString kPage = QStringLiteral("page");
const QString kBack = QStringLiteral("back");
const QString kContinue = QStringLiteral("continue");
const QString kReload = QStringLiteral("reload");

QString Text(const QString& key) { return Language().GetText(kSection, key); }

std::pair<QString, QString> TextKeys(TErrorPage::TKind kind) {
  switch (kind) {
    case TErrorPage::TKind::Certificate: return {"CertificateTitle", "CertificateText"};
    case TErrorPage::TKind::Offline: return {"OfflineTitle", "OfflineText"};
    case TErrorPage::TKind::Crashed: break;
  }
  return {"CrashedTitle", "CrashedText"};
}

// Two 64-bit numbers in base 36 give only digits and lower-case letters, so the token never
// contains the "/" at which IdOf splits the path.
QString RandomToken() {
  return QString::number(QRandomGenerator::system()->generate64(), 36) +
         QString::number(QRandomGenerator::system()->generate64(), 36);
}

const QString kStyle = QStringLiteral(
    "body{font-family:sans-serif;background:#f4f4f4;color:#222;margin:0}"
    "div{max-width:40em;margin:4em auto;padding:1.5em 2em;background:#fff;border:1px solid #ccc}"
    "h1{font-size:1.3em}p.address{word-break:break-all;font-family:monospace}"
    "a.button{display:inline-block;margin:1em 1em 0 0;padding:.4em 1em;border:1px solid #888;"
    "background:#eee;color:#000;text-decoration:none}");
}  // namespace

TErrorPages::TErrorPages(QString token) : FToken(std::move(token)) {}

bool TErrorPages::IsErrorPageAddress(const QUrl& address) {
  return address.scheme() == QLatin1String(kErrorPageScheme);
}

// Addresses: varkelion-error://<what>/<token>/<id>
QUrl TErrorPages::AddressOf(const QString& what, int id) const {
  QUrl url;
  url.setScheme(QString::fromLatin1(kErrorPageScheme));
  url.setHost(what);
  url.setPath(QStringLiteral("/%1/%2").arg(FToken).arg(id));
  return url;
}

std::optional<int> TErrorPages::IdOf(const QUrl& address, const QString& what) const {
  if (!IsErrorPageAddress(address) || address.host() != what) return std::nullopt;
  // The empty part before the leading slash is skipped: "/abc/3" gives "abc" and "3".
  const QStringList parts = address.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
  if (parts.size() != 2 || parts[0] != FToken) return std::nullopt;
  bool ok = false;
  const int id = parts[1].toInt(&ok);
  // Because unknown ids stop here, the callers' FPages.value(*id) finds a stored page and never a
  // default one.
  if (!ok || !FPages.contains(id)) return std::nullopt;
  return id;
}

QUrl TErrorPages::Add(const TErrorPage& page) {
  // Ids only count up and no page is removed, so an address keeps showing the same page as long as
  // this object lives.
  const int id = FNextId++;
  FPages.insert(id, page);
  return AddressOf(kPage, id);
}

std::optional<TErrorPage> TErrorPages::Find(const QUrl& address) const {
  const std::optional<int> id = IdOf(address, kPage);
  if (!id) return std::nullopt;
  return FPages.value(*id);
}

std::optional<TErrorPageAction> TErrorPages::Action(const QUrl& address) const {
  const std::pair<QString, TErrorPageAction::TKind> kinds[] = {{kBack, TErrorPageAction::TKind::Back},
                                                               {kContinue, TErrorPageAction::TKind::Continue},
                                                               {kReload, TErrorPageAction::TKind::Reload}};
  for (const auto& [what, kind] : kinds) {
    const std::optional<int> id = IdOf(address, what);
    if (!id) continue;
    const TErrorPage page = FPages.value(*id);
    // Html leaves the button out for such an error, but its address can still be put together from
    // the page's own token and id, so the rule is enforced here as well.
    if (kind == TErrorPageAction::TKind::Continue && !page.Overridable) return std::nullopt;
    return TErrorPageAction{kind, page};
  }
  return std::nullopt;
}

QString TErrorPages::Button(const QString& what, int id, const QString& key) const {
  return QStringLiteral("<a class=\"button\" href=\"%1\">%2</a>")
      .arg(AddressOf(what, id).toString().toHtmlEscaped(), Text(key).toHtmlEscaped());
}

QString TErrorPages::Html(const QUrl& address) const {
  const std::optional<int> id = IdOf(address, kPage);
  if (!id) return QString();
  const TErrorPage page = FPages.value(*id);
  const bool certificate = page.Kind == TErrorPage::TKind::Certificate;
  const auto [titleKey, textKey] = TextKeys(page.Kind);
  const QString title = Text(titleKey);
  // One arg call with all three texts fills the markers in a single pass. Chained calls would
  // search text already inserted, and an address holding "%20" would be taken for a marker.
  QString body = QStringLiteral("<h1>%1</h1><p>%2</p><p class=\"address\">%3</p>")
                     .arg(title.toHtmlEscaped(), Text(textKey).toHtmlEscaped(), page.Address.toHtmlEscaped());
  if (certificate) {
    body += QStringLiteral("<p>%1 %2</p>").arg(Text("Reason").toHtmlEscaped(), page.Reason.toHtmlEscaped());
    body += Button(kBack, *id, "GoBack");
    if (page.Overridable) body += Button(kContinue, *id, "Continue");
  } else {
    body += Button(kReload, *id, "Reload");
  }
  // Again a single call, since the body may contain a percent-encoded address.
  return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title><style>%2</style>"
                        "</head><body><div>%3</div></body></html>")
      .arg(title.toHtmlEscaped(), kStyle, body);
}

// The port defaults to 443, so an address with and without ":443" share one key. The error is part
// of the key: passing error 7 for a host does not pass error 8 there.
QString TErrorPages::HostKey(const QUrl& address, int error) {
  return QStringLiteral("%1:%2 %3").arg(address.host()).arg(address.port(443)).arg(error);
}

void TErrorPages::AllowCertificate(const QUrl& address, int error) { FAllowedCertificates.insert(HostKey(address, error)); }

bool TErrorPages::CertificateAllowed(const QUrl& address, int error) const {
  return FAllowedCertificates.contains(HostKey(address, error));
}

TErrorPages& ErrorPages() {
  // Made at the first call and shared from then on, so the whole process uses one token; addresses
  // built with another token are not recognised.
  static TErrorPages pages(RandomToken());
  return pages;
}

QString AddressShownFor(const QString& url) {
  // The prefix test spares ordinary addresses the parsing and lookup. It decides nothing by
  // itself: an address with a wrong token or id fails in Find and is returned unchanged.
  if (!url.startsWith(QLatin1String(kErrorPageScheme))) return url;
  const std::optional<TErrorPage> page = ErrorPages().Find(QUrl(url));
  return page ? page->Address : url;
}
