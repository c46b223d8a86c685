#include "shell/open_tabs/tabs_question.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

#include "settings/language.h"
#include "settings/list_file.h"

namespace {
QJsonObject PageTexts() {
  const auto& texts = Language();
  return {{"title", texts.GetText("RESTORE", "Title")},
          {"intro", texts.GetText("RESTORE", "Intro")},
          {"restore", texts.GetText("RESTORE", "RestoreSelected")},
          {"fresh", texts.GetText("RESTORE", "StartFresh")}};
}
}  // namespace

TTabsQuestion::TTabsQuestion(const QStringList& openTabLines) {
  for (qsizetype i = openTabLines.size() - 1; i >= 0; --i) {
    const QString address = TNameValueList::ValueIn(openTabLines[i]);
    if (!address.isEmpty()) FAddresses.append(address);
  }
}

// Base64url keeps the fragment free of characters that an address would
// have to escape, whatever the addresses hold.
QString TTabsQuestion::PageAddress(const QString& pageUrl) const {
  QJsonObject content = PageTexts();
  content.insert("tabs", QJsonArray::fromStringList(FAddresses));
  const QByteArray json = QJsonDocument(content).toJson(QJsonDocument::Compact);
  return pageUrl + u'#' + QString::fromLatin1(json.toBase64(QByteArray::Base64UrlEncoding));
}

std::optional<TTabsAnswer> TTabsQuestion::AnswerIn(const QString& pageUrl, const QString& url) const {
  const QUrl answer(url);
  if (answer.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment) != QUrl(pageUrl) || !answer.hasQuery())
    return std::nullopt;
  const QUrlQuery query(answer);
  if (query.hasQueryItem("fresh")) return TTabsAnswer{true, {}};
  if (!query.hasQueryItem("open")) return std::nullopt;
  TTabsAnswer chosen;
  for (const QString& number : query.queryItemValue("open").split(u',', Qt::SkipEmptyParts)) {
    bool ok = false;
    const int index = number.toInt(&ok);
    if (ok && index >= 0 && index < FAddresses.size()) chosen.Addresses.append(FAddresses[index]);
  }
  return chosen;
}
