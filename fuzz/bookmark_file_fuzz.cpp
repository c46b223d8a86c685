// A bookmark file of another browser: the tree stays within its depth, and
// what is written of it reads back as the same tree.
#include "favorites/bookmark_file.h"
#include "fuzz_input.h"

#include <algorithm>

namespace {
int Depth(const QList<TBookmarkNode>& nodes) {
  int deepest = 0;
  for (const TBookmarkNode& node : nodes)
    if (node.Kind == TBookmarkNode::TKind::Folder) deepest = std::max(deepest, 1 + Depth(node.Children));
  return deepest;
}

bool Same(const QList<TBookmarkNode>& a, const QList<TBookmarkNode>& b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    const TBookmarkNode& x = a[i];
    const TBookmarkNode& y = b[i];
    if (x.Kind != y.Kind || x.Title != y.Title || x.Url != y.Url || x.ToolbarFolder != y.ToolbarFolder) return false;
    if (std::max<qint64>(x.AddDate, 0) != std::max<qint64>(y.AddDate, 0)) return false;
    if (!Same(x.Children, y.Children)) return false;
  }
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QList<TBookmarkNode> tree = ReadBookmarkFile(InputBytes(data, size));
  FUZZ_CHECK(Depth(tree) <= kMaxBookmarkDepth);
  FUZZ_CHECK(Same(tree, ReadBookmarkFile(WriteBookmarkFile(tree))));
  return 0;
}
