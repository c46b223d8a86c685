#include "favorites/bookmark_file.h"

#include <QRegularExpression>

#include "util/text_codec.h"

namespace {
// A tag of the file: its name in capitals, "/" first for a closing tag, and
// its attribute text.
struct TTag {
  QString Name;
  QString Attributes;
};

QString DecodeEntities(const QString& text) {
  if (!text.contains(QLatin1Char('&'))) return text;
  static const QRegularExpression entity(QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[a-zA-Z]{2,6});"));
  QString out;
  qsizetype last = 0;
  for (auto it = entity.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    out += text.mid(last, match.capturedStart() - last);
    last = match.capturedEnd();
    const QString name = match.captured(1);
    char32_t code = 0;
    if (name.startsWith(QLatin1String("#x")) || name.startsWith(QLatin1String("#X"))) code = name.mid(2).toUInt(nullptr, 16);
    else if (name.startsWith(QLatin1Char('#'))) code = name.mid(1).toUInt();
    else if (name == QLatin1String("amp")) code = '&';
    else if (name == QLatin1String("lt")) code = '<';
    else if (name == QLatin1String("gt")) code = '>';
    else if (name == QLatin1String("quot")) code = '"';
    else if (name == QLatin1String("apos")) code = '\'';
    else if (name == QLatin1String("nbsp")) code = 0xA0;
    const bool valid = code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
    out += valid ? QString::fromUcs4(&code, 1) : match.captured(0);
  }
  return out + text.mid(last);
}

// The value of one attribute of a tag's attribute text, read pair by pair
// so that a quoted value never passes for an attribute of its own.
QString Attribute(const QString& attributes, const QString& name) {
  qsizetype i = 0;
  const qsizetype n = attributes.size();
  while (i < n) {
    while (i < n && (attributes[i].isSpace() || attributes[i] == QLatin1Char('/'))) ++i;
    const qsizetype nameStart = i;
    while (i < n && !attributes[i].isSpace() && attributes[i] != QLatin1Char('=')) ++i;
    const QString found = attributes.mid(nameStart, i - nameStart);
    while (i < n && attributes[i].isSpace()) ++i;
    QString value;
    if (i < n && attributes[i] == QLatin1Char('=')) {
      ++i;
      while (i < n && attributes[i].isSpace()) ++i;
      if (i < n && (attributes[i] == QLatin1Char('"') || attributes[i] == QLatin1Char('\''))) {
        const QChar quote = attributes[i++];
        const qsizetype end = attributes.indexOf(quote, i);
        value = attributes.mid(i, (end < 0 ? n : end) - i);
        i = end < 0 ? n : end + 1;
      } else {
        const qsizetype start = i;
        while (i < n && !attributes[i].isSpace()) ++i;
        value = attributes.mid(start, i - start);
      }
    }
    if (found.compare(name, Qt::CaseInsensitive) == 0) return DecodeEntities(value);
    if (found.isEmpty() && i == nameStart) ++i;
  }
  return {};
}

// Reads the file as a flat run of tags and texts and builds the tree as the
// lists open and close.
class TBookmarkReader {
 public:
  explicit TBookmarkReader(const QString& text) : FText(text) {}

  QList<TBookmarkNode> Read() {
    FStack.append(&FRoot);
    while (FPos < FText.size()) {
      const qsizetype open = FText.indexOf(QLatin1Char('<'), FPos);
      if (open < 0) break;
      FPos = open;
      if (FText.mid(open, 4) == QLatin1String("<!--")) {
        const qsizetype end = FText.indexOf(QLatin1String("-->"), open + 4);
        FPos = end < 0 ? FText.size() : end + 3;
        continue;
      }
      const qsizetype close = FText.indexOf(QLatin1Char('>'), open);
      if (close < 0) break;
      FPos = close + 1;
      HandleTag(ParseTag(FText.mid(open + 1, close - open - 1)));
    }
    return FRoot.Children;
  }

 private:
  static TTag ParseTag(const QString& inside) {
    const QString trimmed = inside.trimmed();
    qsizetype end = 0;
    while (end < trimmed.size() && !trimmed[end].isSpace()) ++end;
    return {trimmed.left(end).toUpper(), trimmed.mid(end)};
  }

  // The text up to the closing tag, without inner tags, entities decoded. A
  // tag that starts another entry ends it too, so a missing closing tag
  // loses nothing after it and the file is read in one pass.
  QString TextUntil(const QString& closing) {
    QString inner;
    while (FPos < FText.size()) {
      const qsizetype open = FText.indexOf(QLatin1Char('<'), FPos);
      if (open < 0) break;
      inner += FText.mid(FPos, open - FPos);
      const qsizetype close = FText.indexOf(QLatin1Char('>'), open);
      if (close < 0) {
        FPos = open;
        break;
      }
      const TTag tag = ParseTag(FText.mid(open + 1, close - open - 1));
      if (tag.Name == QLatin1Char('/') + closing) {
        FPos = close + 1;
        return DecodeEntities(inner).simplified();
      }
      if (StartsEntry(tag.Name)) {
        FPos = open;
        return DecodeEntities(inner).simplified();
      }
      FPos = close + 1;
    }
    inner += FText.mid(FPos);
    FPos = FText.size();
    return DecodeEntities(inner).simplified();
  }

  static bool StartsEntry(const QString& name) {
    static const QStringList kEntryTags = {"DT", "DL", "/DL", "H3", "A", "HR", "DD"};
    return kEntryTags.contains(name);
  }

  TBookmarkNode& Current() { return *FStack.last(); }

  void HandleTag(const TTag& tag) {
    if (tag.Name == QLatin1String("H3")) {
      TBookmarkNode folder;
      folder.Kind = TBookmarkNode::TKind::Folder;
      folder.AddDate = Attribute(tag.Attributes, QStringLiteral("ADD_DATE")).toLongLong();
      folder.ToolbarFolder = Attribute(tag.Attributes, QStringLiteral("PERSONAL_TOOLBAR_FOLDER")).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
      folder.Title = TextUntil(QStringLiteral("H3"));
      Current().Children.append(folder);
      FPendingFolder = true;
    } else if (tag.Name == QLatin1String("A")) {
      TBookmarkNode bookmark;
      bookmark.Url = Attribute(tag.Attributes, QStringLiteral("HREF")).trimmed();
      bookmark.AddDate = Attribute(tag.Attributes, QStringLiteral("ADD_DATE")).toLongLong();
      bookmark.Title = TextUntil(QStringLiteral("A"));
      Current().Children.append(bookmark);
      FPendingFolder = false;
    } else if (tag.Name == QLatin1String("HR")) {
      TBookmarkNode separator;
      separator.Kind = TBookmarkNode::TKind::Separator;
      Current().Children.append(separator);
    } else if (tag.Name == QLatin1String("DL")) {
      OpenList();
    } else if (tag.Name == QLatin1String("/DL")) {
      CloseList();
    }
  }

  // A list after a folder's heading holds that folder's content; the first
  // list of the file is the root's own.
  void OpenList() {
    if (!FRootListSeen) {
      FRootListSeen = true;
      FPendingFolder = false;
      FDepths.append(false);
      return;
    }
    const bool entersFolder = FPendingFolder && !Current().Children.isEmpty() &&
                              Current().Children.last().Kind == TBookmarkNode::TKind::Folder &&
                              FStack.size() <= kMaxBookmarkDepth;
    FPendingFolder = false;
    if (entersFolder) FStack.append(&Current().Children.last());
    FDepths.append(entersFolder);
  }

  void CloseList() {
    FPendingFolder = false;
    if (FDepths.isEmpty()) return;
    if (FDepths.takeLast() && FStack.size() > 1) FStack.removeLast();
  }

  const QString FText;
  qsizetype FPos = 0;
  TBookmarkNode FRoot;
  // Pointers into the tree: a folder's children are only appended to while
  // it is the deepest open folder, so the pointers above it stay valid.
  QList<TBookmarkNode*> FStack;
  QList<bool> FDepths;  // per open list: whether it entered a folder
  bool FPendingFolder = false;
  bool FRootListSeen = false;
};

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

void WriteNodes(const QList<TBookmarkNode>& nodes, int depth, QString& out) {
  const QString indent(depth * 4, QLatin1Char(' '));
  for (const TBookmarkNode& node : nodes) {
    switch (node.Kind) {
      case TBookmarkNode::TKind::Separator:
        out += indent + QStringLiteral("<HR>\n");
        break;
      case TBookmarkNode::TKind::Bookmark:
        out += indent + QStringLiteral("<DT><A HREF=\"%1\"").arg(Escaped(node.Url));
        if (node.AddDate > 0) out += QStringLiteral(" ADD_DATE=\"%1\"").arg(node.AddDate);
        out += QStringLiteral(">%1</A>\n").arg(Escaped(node.Title));
        break;
      case TBookmarkNode::TKind::Folder:
        out += indent + QStringLiteral("<DT><H3");
        if (node.AddDate > 0) out += QStringLiteral(" ADD_DATE=\"%1\"").arg(node.AddDate);
        if (node.ToolbarFolder) out += QStringLiteral(" PERSONAL_TOOLBAR_FOLDER=\"true\"");
        out += QStringLiteral(">%1</H3>\n").arg(Escaped(node.Title));
        out += indent + QStringLiteral("<DL><p>\n");
        WriteNodes(node.Children, depth + 1, out);
        out += indent + QStringLiteral("</DL><p>\n");
        break;
    }
  }
}
}  // namespace

QList<TBookmarkNode> ReadBookmarkFile(const QByteArray& html) { return TBookmarkReader(DecodeText(html)).Read(); }

QByteArray WriteBookmarkFile(const QList<TBookmarkNode>& nodes) {
  QString out = QStringLiteral(
      "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
      "<!-- Bookmarks exported by Varkelion. -->\n"
      "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
      "<TITLE>Bookmarks</TITLE>\n"
      "<H1>Bookmarks</H1>\n"
      "<DL><p>\n");
  WriteNodes(nodes, 1, out);
  out += QStringLiteral("</DL><p>\n");
  return out.toUtf8();
}
