#pragma once

#include <QString>
#include <QStringList>

// The program's folders on disk and the names of the files in the data folder.

namespace ListFiles {
inline constexpr char kLastOpenSites[] = "last.dat";
// The titles of the tabs in last.dat, for tabs restored without loading.
inline constexpr char kLastOpenTitles[] = "lasttitles.dat";
inline constexpr char kPopup[] = "popup.dat";
inline constexpr char kBlock[] = "block.dat";
inline constexpr char kSearchEngines[] = "search.dat";
inline constexpr char kQuickSearch[] = "qsearch.dat";
inline constexpr char kAliases[] = "aliases.dat";
inline constexpr char kTranslators[] = "translate.dat";
inline constexpr char kAddressTools[] = "addrtool.dat";
inline constexpr char kSearchBar[] = "kbsearch.dat";
inline constexpr char kToolbar[] = "toolbar.dat";
// The toolbar layout that earlier versions kept in the program folder.
inline constexpr char kLegacyToolbar[] = "tbmain2.dat";
}  // namespace ListFiles

// path with a "/" appended unless it already ends with one.
QString WithTrailingSeparator(const QString& path);

// The per-user data folder, with a trailing "/": "Quandrell/Varkelion/" under
// the shell's Local AppData folder, or under the roaming application-data
// folder when that is not an existing directory. Created when missing; a
// folder that cannot be created is not reported here (the next file
// operation in it fails). Evaluated on every call.
QString DataFolder();
// DataFolder() + "KelionGroups/" (not created here).
QString KelionGroupsFolder();
// The seeds installed with the program; never written.
QString DefaultDataFolder();
QString LanguagesFolder();
// The program's own pages (home, help, news, uninstall, side-bar search),
// shipped in the program folder so they work offline.
QString PagesFolder();
// The file address of one of those pages, e.g. MakerPageUrl("home.html").
QString MakerPageUrl(const QString& fileName);
// The shell's Favorites / History folder, or the program's own folder of that
// name in the data folder when the shell names no existing directory.
QString FavoritesFolder();
QString HistoryFolder();

// Before the address blocker loads block.dat: when the data folder has none,
// one left in the program folder by earlier versions is moved there, else the
// default data's copy is copied. Never replaces an existing file. Returns
// the data folder's block.dat path.
QString PrepareBlockList();
// PrepareBlockList(), then the list (empty when there is still no file).
QStringList LoadBlockList();

// Before the toolbar builder reads toolbar.dat: when the data folder has
// none, the program folder's tbmain2.dat of earlier versions is moved there
// under that name. Never replaces an existing file. Returns the path.
QString PrepareToolbarFile();
