/*
 * Makes the script that reports from inside pages and turns its console messages back into
 * TPageReport values. Source writes the prefix with the random key into the script, the script
 * logs that prefix followed by a JSON object, and Parse accepts a message only if it starts with
 * the same prefix. Source and Parse must therefore work with the same key, and the field names in
 * the script must match those Parse reads.
 */
#include "browsing/engine/qtwebengine/page_script.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

namespace {
// %1 is the message prefix. The focus report skips a focused frame element:
// the frame's own document reports its focused element instead.
const char kSource[] = R"JS((function () {
  const prefix = %1;
  const topFrame = window === window.top;
  function send(kind, extra) {
    const report = Object.assign({k: kind, top: topFrame, url: location.href, name: window.name}, extra);
    console.log(prefix + JSON.stringify(report));
  }
  function designMode() { return document.designMode === "on"; }
  function reportFocus() {
    let el = document.activeElement || document.body;
    if (el && (el.tagName === "IFRAME" || el.tagName === "FRAME")) return;
    send("focus", {tag: el ? el.tagName.toUpperCase() : "", editable: designMode() || !!(el && el.isContentEditable),
                   design: designMode()});
  }
  send("commit", {});
  window.addEventListener("focusin", reportFocus, true);
  window.addEventListener("focusout", function () { setTimeout(reportFocus, 0); }, true);
  window.addEventListener("load", function () {
    const links = topFrame ? Array.from(document.querySelectorAll("a[href]"),
                                        a => ({t: a.innerText || a.textContent || "", h: a.href})) : [];
    const icon = topFrame ? document.querySelector('link[rel~="icon" i][href]') : null;
    send("load", {frames: window.frames.length, design: designMode(), links: links, icon: icon ? icon.href : ""});
  });
})();)JS";

// A 64-bit number takes at most 13 digits in base 36, so the key is up to 26 digits and lower-case
// letters, none of which needs quoting.
QString RandomKey() {
  return QString::number(QRandomGenerator::system()->generate64(), 36) +
         QString::number(QRandomGenerator::system()->generate64(), 36);
}

std::optional<TPageReport::TKind> KindOf(const QString& name) {
  if (name == "commit") return TPageReport::TKind::Commit;
  if (name == "load") return TPageReport::TKind::Load;
  if (name == "focus") return TPageReport::TKind::Focus;
  return std::nullopt;
}
}  // namespace

TPageScript::TPageScript() : FKey(RandomKey()) {}

TPageScript::TPageScript(QString key) : FKey(std::move(key)) {}

// The hex escape ends before the v, which is no hex digit. The closing space marks the end of the
// key, so a longer key that begins with this one does not match.
QString TPageScript::Prefix() const { return "\x01vk:" + FKey + " "; }

QString JsStringLiteral(const QString& text) {
  // The literal is the one element of a JSON array: strip the brackets.
  const QString array = QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact));
  // For a"b the array is ["a\"b"], 8 characters; taking 6 from position 1 leaves "a\"b" with its
  // quotes.
  return array.mid(1, array.size() - 2);
}

// arg replaces each %1 in the script, so the text must not use %1 for anything else, and it must
// stay within Latin-1. The literal brings its own quotes, which is why the script has none around
// %1.
QString TPageScript::Source() const { return QString::fromLatin1(kSource).arg(JsStringLiteral(Prefix())); }

std::optional<TPageReport> TPageScript::Parse(const QString& message) const {
  if (!message.startsWith(Prefix())) return std::nullopt;
  // Broken JSON gives an empty object here, whose missing kind then ends in nullopt as an unknown
  // one does.
  const QJsonObject object = QJsonDocument::fromJson(message.mid(Prefix().size()).toUtf8()).object();
  const auto kind = KindOf(object.value("k").toString());
  if (!kind) return std::nullopt;
  TPageReport report;
  // All kinds are read the same way: a field the script did not send comes out as false, 0 or
  // empty, so a commit report has a FrameCount of 0 and no links.
  report.Kind = *kind;
  report.TopFrame = object.value("top").toBool();
  report.Url = object.value("url").toString();
  report.FrameName = object.value("name").toString();
  report.FrameCount = object.value("frames").toInt();
  report.DesignMode = object.value("design").toBool();
  report.FocusedTag = object.value("tag").toString();
  report.FocusedEditable = object.value("editable").toBool();
  report.IconUrl = object.value("icon").toString();
  for (const QJsonValue& link : object.value("links").toArray())
    report.Links.append({link["t"].toString().trimmed(), link["h"].toString()});
  return report;
}
