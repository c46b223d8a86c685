#pragma once

#include <QList>
#include <QPixmap>

// Indexes of the zone image list beyond the five zones.
namespace ZoneImages {
constexpr int kLocal = 0;
constexpr int kIntranet = 1;
constexpr int kTrusted = 2;
constexpr int kInternet = 3;
constexpr int kRestricted = 4;
constexpr int kSecureLock = 5;
constexpr int kPrivacy = 6;
constexpr int kBlockedPopup = 7;
}  // namespace ZoneImages

// Index of the unseen-content mark drawn over a tab's icon.
constexpr int kUnseenMarkImage = 8;

// The tab pictures, 16 x 16: loading 0, progress 1..6 (0 % to 100 % in
// steps of 20 %), finished 7, unseen mark 8, locked 9, default page icon 10,
// waiting (a restored tab not shown yet) 11.
// Favicons are appended after them by the caller.
QList<QPixmap> TabImageList();

// The status bar pictures, 16 x 16, by the indexes of ZoneImages.
QList<QPixmap> ZoneImageList();
