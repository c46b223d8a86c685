#include "address/url_templates.h"

#include "settings/language.h"
#include "util/url_host.h"
#include "util/url_strings.h"

// Language section: TRANSLATORS

namespace {
// Reads the digits at `at`, moving past them; -1 when there are none.
int ReadNumber(const QString& text, qsizetype& at) {
  int value = -1;
  while (at < text.size() && text[at].isDigit()) {
    value = (value < 0 ? 0 : value * 10) + text[at].digitValue();
    if (value > 100000) value = 100000;
    ++at;
  }
  return value;
}

[[noreturn]] void FailFormat(const QString& translationTemplate) {
  throw ETemplateFormatError(Language().GetText("TRANSLATORS", "FormatError").replace(QLatin1String("%1"), translationTemplate));
}

// One directive after its "%": [index ":"] ["-"] [width] ["." precision] "s".
QString FormatDirective(const QString& text, qsizetype& at, const QString& argument, int& nextArgument) {
  int index = ReadNumber(text, at);
  if (index >= 0 && at < text.size() && text[at] == ':') {
    ++at;
  } else if (index >= 0) {
    at -= QString::number(index).size();
    index = -1;
  }
  const bool leftAligned = at < text.size() && text[at] == '-';
  if (leftAligned) ++at;
  const int width = ReadNumber(text, at);
  int precision = -1;
  if (at < text.size() && text[at] == '.') {
    ++at;
    precision = std::max(ReadNumber(text, at), 0);
  }
  if (at >= text.size() || text[at].toLower() != 's') FailFormat(text);
  ++at;
  const int used = index >= 0 ? index : nextArgument;
  if (used != 0) FailFormat(text);
  nextArgument = used + 1;
  QString value = precision >= 0 ? argument.left(precision) : argument;
  if (width > value.size()) value = leftAligned ? value.leftJustified(width) : value.rightJustified(width);
  return value;
}
}  // namespace

QString FormatTranslation(const QString& translationTemplate, const QString& pageAddress) {
  const QString argument = UrlEncode(pageAddress);
  QString result;
  int nextArgument = 0;
  qsizetype at = 0;
  while (at < translationTemplate.size()) {
    const qsizetype percent = translationTemplate.indexOf('%', at);
    if (percent < 0) {
      result += translationTemplate.mid(at);
      break;
    }
    result += translationTemplate.mid(at, percent - at);
    at = percent + 1;
    if (at < translationTemplate.size() && translationTemplate[at] == '%') {
      result += '%';
      ++at;
      continue;
    }
    result += FormatDirective(translationTemplate, at, argument, nextArgument);
  }
  return result;
}

// One pass over the template, so that an address that itself holds
// "{domain}" is not filled in again.
QString FillToolTemplate(const QString& toolTemplate, const QString& pageAddress) {
  const QString url = QStringLiteral("{url}");
  const QString domain = QStringLiteral("{domain}");
  QString result;
  qsizetype at = 0;
  while (at < toolTemplate.size()) {
    const qsizetype nextUrl = toolTemplate.indexOf(url, at);
    const qsizetype nextDomain = toolTemplate.indexOf(domain, at);
    if (nextUrl < 0 && nextDomain < 0) break;
    const bool isUrl = nextDomain < 0 || (nextUrl >= 0 && nextUrl < nextDomain);
    const qsizetype found = isUrl ? nextUrl : nextDomain;
    result += toolTemplate.mid(at, found - at);
    result += isUrl ? pageAddress : DomainOf(pageAddress);
    at = found + (isUrl ? url : domain).size();
  }
  return result + toolTemplate.mid(at);
}

QString DomainOf(const QString& address) { return RegistrableDomain(address); }
