#include "favorites/bookmark_file.h"

#include <gtest/gtest.h>

#include <QDir>

#include "favorites/bookmark_transfer.h"
#include "favorites_fixture.h"
#include "util/internet_shortcut.h"

namespace {
QString Describe(const QList<TBookmarkNode>& nodes, int depth = 0) {
  QString out;
  for (const TBookmarkNode& node : nodes) {
    out += QString(depth * 2, ' ');
    switch (node.Kind) {
      case TBookmarkNode::TKind::Separator: out += "-\n"; break;
      case TBookmarkNode::TKind::Bookmark: out += node.Title + " = " + node.Url + "\n"; break;
      case TBookmarkNode::TKind::Folder:
        out += "[" + node.Title + (node.ToolbarFolder ? "] toolbar\n" : "]\n") + Describe(node.Children, depth + 1);
        break;
    }
  }
  return out;
}

// Written by hand as a peer browser writes its export: upper-case tags
// without closing DT, a description, a separator, the toolbar folder,
// entities and non-ASCII titles, an icon attribute.
const char kPeerExport[] = R"(<!DOCTYPE NETSCAPE-Bookmark-file-1>
<!-- This file was made by hand in the format browsers export. -->
<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=UTF-8">
<TITLE>Bookmarks</TITLE>
<H1>Bookmarks Menu</H1>

<DL><p>
    <DT><H3 ADD_DATE="1700000000" LAST_MODIFIED="1700000100" PERSONAL_TOOLBAR_FOLDER="true">Bookmarks Toolbar</H3>
    <DL><p>
        <DT><A HREF="https://www.example.org/" ADD_DATE="1700000001" ICON="data:image/png;base64,AAAA">Example &amp; Co</A>
    </DL><p>
    <DT><H3 ADD_DATE="1700000002">Reisen &#8211; Städte</H3>
    <DL><p>
        <DT><A HREF="https://ja.wikipedia.org/wiki/%E6%9D%B1%E4%BA%AC">東京</A>
        <DD>A description that belongs to the bookmark above
        <HR>
        <DT><H3>Nested/Deep</H3>
        <DL><p>
            <DT><a href='http://deep.example/?a=1&amp;b=2'>Deep <b>bold</b> page</a>
        </DL><p>
    </DL><p>
    <DT><A HREF="place:sort=8&maxResults=10">Most Visited</A>
    <DT><A HREF="http://notitle.example/path"></A>
    <DT><A>No address</A>
</DL>
)";
}  // namespace

TEST(BookmarkFileTest, ReadsAFileWrittenByAPeerBrowser) {
  const QList<TBookmarkNode> tree = ReadBookmarkFile(kPeerExport);
  EXPECT_EQ(Describe(tree).toStdString(), QString::fromUtf8(R"([Bookmarks Toolbar] toolbar
  Example & Co = https://www.example.org/
[Reisen – Städte]
  東京 = https://ja.wikipedia.org/wiki/%E6%9D%B1%E4%BA%AC
  -
  [Nested/Deep]
    Deep bold page = http://deep.example/?a=1&b=2
Most Visited = place:sort=8&maxResults=10
 = http://notitle.example/path
No address = 
)").toStdString());
  EXPECT_EQ(tree[0].Children[0].AddDate, 1700000001);
}

TEST(BookmarkFileTest, BrokenAndHostileFilesReadWhatTheyCan) {
  struct TCase {
    const char* Name;
    QByteArray Html;
    const char* Expected;
  };
  const TCase cases[] = {
      {"empty", "", ""},
      {"not a bookmark file", "PK\x03\x04 binary \xff\xfe", ""},
      {"unclosed anchor", "<DL><DT><A HREF=\"http://a/\">A<DT><A HREF=\"http://b/\">B", "A = http://a/\nB = http://b/\n"},
      {"stray closing lists", "</DL></DL><DL><DT><A HREF=\"http://a/\">A</A></DL></DL>", "A = http://a/\n"},
      {"windows-1252 text", "<DL><DT><A HREF=\"http://a/\">Caf\xe9</A></DL>", "Café = http://a/\n"},
      {"bad entity kept", "<DL><DT><A HREF=\"http://a/\">&#xD800; &bogus; &#0;</A></DL>", "&#xD800; &bogus; &#0; = http://a/\n"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(Describe(ReadBookmarkFile(c.Html)).toStdString(), QString::fromUtf8(c.Expected).toStdString()) << c.Name;

  // Nesting without end stops at the depth limit; nothing is lost.
  QByteArray deep = "<DL>";
  for (int i = 0; i < 200; ++i) deep += "<DT><H3>F</H3><DL>";
  deep += "<DT><A HREF=\"http://bottom/\">Bottom</A>";
  const QList<TBookmarkNode> tree = ReadBookmarkFile(deep);
  int depth = 0;
  const TBookmarkNode* node = &tree[0];
  while (node->Kind == TBookmarkNode::TKind::Folder && !node->Children.isEmpty()) {
    node = &node->Children.last();
    ++depth;
  }
  EXPECT_EQ(depth, kMaxBookmarkDepth);
  EXPECT_EQ(node->Url, "http://bottom/");
}

// Favorites out to a file and back into an empty folder give the same
// folder; the toolbar folder is the Links folder both ways.
TEST(BookmarkFileTest, FavoritesRoundTripThroughABookmarkFile) {
  TFavoritesFixture fav;
  fav.Shortcut("Links/Home.url", "http://home.example/");
  fav.Shortcut("Reisen – Städte/東京.url", "https://tokyo.example/?a=1&b=<2>");
  fav.Shortcut("Reisen – Städte/Deep/Page.url", "http://deep.example/");
  fav.Folder("Empty");
  fav.Shortcut("AT&T.url", "http://att.example/");
  QTemporaryDir out;
  const QString bookmarks = out.filePath("bookmarks.html");
  EXPECT_EQ(ExportFavorites(fav.Root(), fav.Path("Links"), bookmarks), 4);

  TFavoritesFixture other;
  QFile file(bookmarks);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray html = file.readAll();
  EXPECT_TRUE(html.startsWith("<!DOCTYPE NETSCAPE-Bookmark-file-1>"));
  const TImportCount count = ImportBookmarks(ReadBookmarkFile(html), other.Root(), other.Path("Links"));
  EXPECT_EQ(count.Imported, 4);
  EXPECT_EQ(count.Folders, 4);  // Links, Empty, Reisen – Städte, Deep
  EXPECT_EQ(count.Skipped, 0);
  EXPECT_EQ(Describe(ReadFavoritesTree(other.Root(), other.Path("Links"))).toStdString(),
            Describe(ReadFavoritesTree(fav.Root(), fav.Path("Links"))).toStdString());
  EXPECT_EQ(ShortcutTarget(other.Path("Reisen – Städte/東京.url")), "https://tokyo.example/?a=1&b=<2>");

  // A second import of the same file adds nothing.
  const TImportCount again = ImportBookmarks(ReadBookmarkFile(html), other.Root(), other.Path("Links"));
  EXPECT_EQ(again.Imported, 0);
  EXPECT_EQ(again.Skipped, 4);
}

TEST(BookmarkFileTest, ImportMakesSafeNamesAndCountsWhatItSkips) {
  TFavoritesFixture fav;
  fav.Shortcut("Same.url", "http://other.example/");
  const TImportCount count = ImportBookmarks(ReadBookmarkFile(kPeerExport), fav.Root(), fav.Path("Links"));
  EXPECT_EQ(count.Imported, 4);
  EXPECT_EQ(count.Skipped, 2);  // the place: query and the entry without an address
  EXPECT_EQ(ShortcutTarget(fav.Path("Links/Example & Co.url")), "https://www.example.org/");
  EXPECT_EQ(ShortcutTarget(fav.Path("Reisen – Städte/Nested Deep/Deep bold page.url")), "http://deep.example/?a=1&b=2");
  EXPECT_EQ(ShortcutTarget(fav.Path("notitle.example.url")), "http://notitle.example/path");

  TBookmarkNode same;
  same.Title = "Same";
  same.Url = "http://same.example/";
  TBookmarkNode climbing;
  climbing.Kind = TBookmarkNode::TKind::Folder;
  climbing.Title = "../../outside";
  climbing.Children = {same};
  EXPECT_EQ(ImportBookmarks({same, climbing}, fav.Root(), QString()).Imported, 2);
  EXPECT_EQ(ShortcutTarget(fav.Path("Same (2).url")), "http://same.example/") << "a name in use by another favorite";
  EXPECT_EQ(ShortcutTarget(fav.Path("outside/Same.url")), "http://same.example/");
}
