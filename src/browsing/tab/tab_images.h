#pragma once

// Images of the main window's tab image list that a tab selects: the ten
// tab images come first, then the default page icon and the waiting tab's
// image, then the favicons.
namespace TabImages {
constexpr int kNone = -1;
constexpr int kLoading = 0;
constexpr int kFirstProgress = 1;  // 1 .. 6: progress in steps of 20 %
constexpr int kFinished = 7;
constexpr int kLocked = 9;
constexpr int kDefaultPageIcon = 10;
constexpr int kWaiting = 11;  // a restored tab not shown yet
}  // namespace TabImages
