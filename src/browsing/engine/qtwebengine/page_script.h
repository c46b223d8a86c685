#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "browsing/engine/web_document.h"

// A script of ours runs in every frame of every page, in a world of its own
// that the page's scripts cannot see. It reports what the engine does not
// tell the program by itself: that a frame's document was created (the
// navigation committed), that it finished loading (with the top document's
// frame count and links), and where the keyboard focus is. Reports travel as
// console messages carrying a random key known only to this process, so a
// page that writes look-alike messages to its console is not heard.

struct TPageReport {
  enum class TKind { Commit, Load, Focus };
  TKind Kind = TKind::Commit;
  bool TopFrame = false;
  QString Url;
  QString FrameName;
  // Load.
  int FrameCount = 0;
  QList<TDocumentLink> Links;
  QString IconUrl;  // the top document's declared icon
  // Focus and Load.
  bool DesignMode = false;
  // Focus.
  QString FocusedTag;
  bool FocusedEditable = false;
};

// Text as a JavaScript string literal (JSON quoting).
QString JsStringLiteral(const QString& text);

class TPageScript {
 public:
  TPageScript();  // with a fresh random key
  explicit TPageScript(QString key);

  QString Name() const { return QStringLiteral("varkelion-page-reports"); }
  QString Source() const;
  // The report a console message carries; nullopt for any other message.
  std::optional<TPageReport> Parse(const QString& message) const;

 private:
  QString Prefix() const;
  QString FKey;
};
