#pragma once

// Images of the main window's tab image list that a tab selects: the ten
// tab images come first, then the default page icon, then the favicons.
namespace TabImages {
constexpr int kNone = -1;
constexpr int kLoading = 0;
constexpr int kFirstProgress = 1;  // 1 .. 6: progress in steps of 20 %
constexpr int kFinished = 7;
constexpr int kLocked = 9;
constexpr int kDefaultPageIcon = 10;
}  // namespace TabImages
