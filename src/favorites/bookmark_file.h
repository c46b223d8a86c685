#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The bookmark file format that browsers import and export ("Netscape
// bookmark file"): HTML whose nested <DL> lists hold folders (<DT><H3>) and
// bookmarks (<DT><A HREF>), with <HR> for separators.

struct TBookmarkNode {
  enum class TKind { Folder, Bookmark, Separator };
  TKind Kind = TKind::Bookmark;
  QString Title;
  QString Url;                  // bookmarks only
  qint64 AddDate = 0;           // seconds since 1970; 0 = unknown
  bool ToolbarFolder = false;   // the folder a browser shows as its toolbar
  QList<TBookmarkNode> Children;  // folders only
};

// Folders nested deeper than this are read into the deepest allowed one, so
// a hostile file cannot make paths without end.
inline constexpr int kMaxBookmarkDepth = 32;

// The root folder's children. The reader is lenient as browsers are: tags in
// any letter case, missing closing tags, entities (&amp; &#233; &#x263A;)
// decoded; text that is not valid UTF-8 is read as Windows-1252. Anything it
// does not understand is passed over.
QList<TBookmarkNode> ReadBookmarkFile(const QByteArray& html);

// The file for a tree of bookmarks, in UTF-8, as browsers read it.
QByteArray WriteBookmarkFile(const QList<TBookmarkNode>& nodes);
