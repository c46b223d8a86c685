#pragma once

#include <QList>
#include <QString>

// The main toolbar's layout as stored in toolbar.dat: the positions of the
// bar in order, each a button (by its catalogue number) or a divider, shown
// or hidden. The file is INI text with one section [Toolbar]; each line is
// "<number>=1|0" for a button or "Sep<position>=1|0" for a divider.

inline constexpr int kLayoutButtonCount = 22;
inline constexpr int kLayoutDivider = -1;

struct TToolbarPosition {
  int Id = kLayoutDivider;  // a button's number, or kLayoutDivider
  bool Visible = true;
  bool operator==(const TToolbarPosition&) const = default;
};
using TToolbarLayout = QList<TToolbarPosition>;

// Every button in number order, a divider after 3, 7, 9 and 12; the open,
// find, save, stop-all and refresh-all buttons hidden.
TToolbarLayout DefaultToolbar();

// The layout of a [Toolbar] section's lines (name, value) in file order: the
// listed positions first, in file order (a button hidden when its value is
// "0"); then every button the lines did not name, in number order with its
// default divider and visibility, so no button is ever lost. Names that are
// neither "Sep..." nor a number 0..21 are skipped, as is a button listed a
// second time.
TToolbarLayout ToolbarFromLines(const QList<QPair<QString, QString>>& lines);
// The lines that store a layout: a divider as "Sep" + its position.
QList<QPair<QString, QString>> ToolbarLines(const TToolbarLayout& layout);

// The [Toolbar] section of a file's text, lines in file order.
QList<QPair<QString, QString>> ParseToolbarText(const QStringList& fileLines);

// The layout of the file: the default layout when the file is missing, lacks
// the section or cannot be read. A file that is there but holds no usable
// line is moved aside to "<path>.damaged", so that writing the bar at exit
// does not destroy it.
TToolbarLayout ReadToolbarFile(const QString& path);
// Replaces the file with the layout. Throws EFileError naming the file.
void WriteToolbarFile(const QString& path, const TToolbarLayout& layout);
