/*
 * Asks a version page for news and turns the reply into option changes and a signal. Start sends
 * the request when the options allow it, and the getter's OnDone leads to Judge. Judge parses the
 * bytes, lets JudgeVersionReply decide and stores the verdict. Parsing and judging touch no
 * options themselves, so the stored state changes only in Judge.
 */
#include "integration/version_check.h"

#include <QRandomGenerator>
#include <QStringConverter>
#include <QUrl>

#include "core/getter.h"
#include "settings/options.h"

namespace {
// The page sends a few short lines.
constexpr qsizetype kMostReplyBytes = 4096;
// Counting from this date makes 1 January 1900 day 2.
const QDate kDayZero(1899, 12, 30);

std::optional<QString> ReplyText(const QByteArray& bytes) {
  if (bytes.size() > kMostReplyBytes || bytes.contains('\0')) return std::nullopt;
  auto decode = QStringDecoder(QStringDecoder::Utf8);
  const QString text = decode(bytes);
  // The conversion runs when the decoder's result becomes a QString, so the error state can be
  // asked only after that.
  if (decode.hasError()) return std::nullopt;
  return text;
}

bool IsWebAddress(const QString& address) {
  const QUrl url(address, QUrl::StrictMode);
  return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
         !url.host().isEmpty();
}
}  // namespace

std::optional<TVersionReply> ParseVersionReply(const QByteArray& bytes) {
  const std::optional<QString> text = ReplyText(bytes);
  if (!text) return std::nullopt;
  TVersionReply reply;
  for (const QString& line : text->split(u'\n')) {
    // Splitting at the first "=" keeps later ones in the value, as in an address with a query.
    // Trimming also removes a carriage return, and a repeated name takes its last value.
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) continue;
    const QString name = line.left(equals).trimmed().toUpper();
    const QString value = line.mid(equals + 1).trimmed();
    if (name == QLatin1String("VERSION")) reply.Version = value;
    if (name == QLatin1String("VERURL")) reply.VersionUrl = IsWebAddress(value) ? value : QString();
    if (name == QLatin1String("VERID")) reply.VersionId = value.toInt();
    // Names match in any case, but this value does not: "pong=TRUE" sets Pong, "PONG=true" clears
    // it.
    if (name == QLatin1String("PONG")) reply.Pong = value == QLatin1String("TRUE");
  }
  return reply;
}

int DayNumber(const QDate& date) { return int(kDayZero.daysTo(date)); }

QString VersionRequestAddress(const QString& versionPage, int bust) {
  return versionPage + QStringLiteral("?ver=723&bust=") + QString::number(bust);
}

TVersionVerdict JudgeVersionReply(const TVersionReply& reply, int today, int checkedVersion) {
  TVersionVerdict verdict;
  // Without a pong the stored day becomes 0, so today does not count as answered.
  verdict.LastPong = reply.Pong ? today : 0;
  // With checkedVersion 723, an ID of 724 is an offer if version and address are both present; 723
  // is not.
  if (reply.VersionId > checkedVersion && !reply.Version.isEmpty() && !reply.VersionUrl.isEmpty())
    verdict.CheckedVersion = reply.VersionId;
  return verdict;
}

TVersionCheck::TVersionCheck(TVKOptions& options, QObject* parent) : QObject(parent), FOptions(options) {}

bool TVersionCheck::Start(const QDate& today) {
  const QString page = FOptions.GetStr(TStrOption::VersionPage).trimmed();
  const int day = DayNumber(today);
  // FGetter stays set after the first request, so a further call on the same object returns false.
  if (FGetter || page.isEmpty() || FOptions.GetInt(TIntOption::VersionCheck) == 0 ||
      FOptions.GetInt(TIntOption::LastPong) == day)
    return false;
  FGetter = new TGetter(this);
  // The day is captured at the start, so a reply arriving after midnight counts for the day of
  // asking.
  connect(FGetter, &TGetter::OnDone, this, [this, day] { Judge(day); });
  FGetter->Start(VersionRequestAddress(page, int(QRandomGenerator::global()->bounded(100000))), false);
  return true;
}

void TVersionCheck::Judge(int today) {
  const std::optional<TVersionReply> reply = FGetter->Succeeded() ? ParseVersionReply(FGetter->Data()) : std::nullopt;
  // A failed request or a rejected reply leaves both options as they were.
  if (!reply) return;
  const TVersionVerdict verdict = JudgeVersionReply(*reply, today, FOptions.GetInt(TIntOption::CheckedVersion));
  FOptions.SetInt(TIntOption::LastPong, verdict.LastPong);
  if (!verdict.CheckedVersion) return;
  FOptions.SetInt(TIntOption::CheckedVersion, *verdict.CheckedVersion);
  Q_EMIT NewVersion(reply->Version, reply->VersionUrl);
}
