// The site's icon of a tab: looked up when the top frame navigates, fetched
// in the background when this run has not seen it yet. When the site has no
// /favicon.ico, the icon the page declares is tried the same way.
#include "browsing/favicons/favicon_cache.h"
#include "browsing/tab/browser_tab.h"
#include "browsing/tab/tab_images.h"
#include "browsing/tab/tab_owner.h"
#include "core/getter.h"

TFavIconLookup TBrowserTab::FavIconLookup() {
  return TFavIconLookup(
      FavIconCache(), TabImages::kDefaultPageIcon, [this](const QImage& picture) { return FOwner.AddTabImage(picture); },
      [](const QString& address) { return CacheFileOf(address); });
}

void TBrowserTab::LookUpFavIcon(const QString& url) {
  ShowFavIcon(-1);
  FFavIconAddress = FavIconAddress(url);
  FDeclaredIconAddress.clear();
  if (const std::optional<int> known = FavIconLookup().Lookup(FFavIconAddress)) {
    ShowFavIcon(*known);
    return;
  }
  FetchFavIcon(FFavIconAddress);
}

// The page's declared icon arrives after its navigation completed; it is
// tried when the site's own /favicon.ico gave nothing.
void TBrowserTab::OnIconAddressChange(const QString& address) {
  FDeclaredIconAddress = address;
  if (FavIconIndex == TabImages::kDefaultPageIcon) TryDeclaredIcon();
}

void TBrowserTab::TryDeclaredIcon() {
  const QString declared = FDeclaredIconAddress;
  if (declared.isEmpty() || declared == FFavIconAddress || (IconGetter && IconGetter->URL() == declared)) return;
  if (const std::optional<int> known = FavIconLookup().Lookup(declared)) {
    ShowFavIcon(*known);
    return;
  }
  FetchFavIcon(declared);
}

void TBrowserTab::FetchFavIcon(const QString& iconAddress) {
  delete IconGetter;
  IconGetter = new TGetter(this);
  connect(IconGetter, &TGetter::OnDone, this, [this, getter = IconGetter] {
    const int index = FavIconLookup().SetFavIcon(getter->URL(), getter->Data());
    getter->deleteLater();
    IconGetter = nullptr;
    ShowFavIcon(index);
    if (index == TabImages::kDefaultPageIcon) TryDeclaredIcon();
  });
  IconGetter->Start(iconAddress, true);
}

// A tab already showing its finished page shows the icon at once.
void TBrowserTab::ShowFavIcon(int index) {
  const bool showingFinished = !FLocked && FImageIndex == ImageFor(TIconState::Finished);
  FavIconIndex = index;
  if (showingFinished) ApplyIcon(TIconState::Finished);
}
