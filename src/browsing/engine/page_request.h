#pragma once

#include <QString>
#include <QUrl>
#include <vector>

// What a page's request is for, as far as the filters care.
enum class TResourceKind { Document, SubDocument, Image, Media, Script, Stylesheet, Font, Xhr, Other };

// A request of a page, turned by the engine layer into a plain value before
// any filter sees it. Address is Url as text, made once per request.
struct TPageRequest {
  QUrl Url;
  QString Address;
  QUrl FirstParty;
  TResourceKind Kind = TResourceKind::Other;
};

enum class TRequestVerdict {
  Allow,
  Refuse,      // fails as blocked by the browser
  EmptyImage,  // answered with a transparent image of one pixel (empty_image.h)
};

// One rule over every request of every page (the address blocker, the zone
// and offline rules). Verdict is called on the UI thread for each request,
// so it must cost next to nothing and must not throw.
class TRequestFilter {
 public:
  virtual ~TRequestFilter() = default;
  virtual TRequestVerdict Verdict(const TPageRequest& request) const = 0;
};

// The filters of the process, asked in the order they were added; the
// first verdict other than Allow decides. A filter removes itself before
// it goes.
class TRequestFilters {
 public:
  static void Add(const TRequestFilter* filter);
  static void Remove(const TRequestFilter* filter);
  static TRequestVerdict Verdict(const TPageRequest& request);

 private:
  static std::vector<const TRequestFilter*>& Filters();
};
