#pragma once

#include <QList>
#include <QString>

class TRegHive;

// The layout of the bands at the top of the main window: their order, which
// of them starts a new row, and their widths. Stored under the bands key
// (RegistryPaths::kBandsKey) as one subkey "Band<position>" per band that
// has content, with the values Name, Width and Break.

inline constexpr char kBandMenu[] = "Menu";
inline constexpr char kBandLinks[] = "Links";
inline constexpr char kBandTool[] = "Tool";
inline constexpr char kBandAddress[] = "Address";

struct TBand {
  QString Name;  // one of the names above; empty for a band without content
  int Width = 0;
  bool Break = false;  // starts a new row
  bool operator==(const TBand&) const = default;
};
using TBandLayout = QList<TBand>;

// The order when nothing is stored: the menu band with the links band in
// the same row, the toolbar band and the address band each on a row of its
// own, and a band without content last.
TBandLayout DefaultBands();

// Replaces the stored layout by the bands with content, each under its
// position (so the numbers can have gaps). Throws ERegistryWriteError.
void SaveBands(TRegHive& hive, const TBandLayout& bands);

// The bands reordered by the stored layout: each stored position, from the
// last to the first, moves the band it names there, takes its row break
// (missing: none) and then its width (missing: unchanged). A layout that
// names an unknown band, names a band twice or holds a value of the wrong
// type is damaged: the default order is used and nothing is changed on disk.
TBandLayout LoadBands(const TRegHive& hive, const TBandLayout& bands);
