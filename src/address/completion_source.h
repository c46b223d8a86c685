#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// What the address box's drop-down completion offers for a text being typed:
// pages with their titles. The box asks its source on every change of the
// text; any store of visited pages can be one by answering Complete.
struct TCompletionEntry {
  QString Address;
  QString Title;

  friend bool operator==(const TCompletionEntry&, const TCompletionEntry&) = default;
};

class TCompletionSource {
 public:
  virtual ~TCompletionSource() = default;
  // At most `limit` entries that match `typed`, best first.
  virtual QList<TCompletionEntry> Complete(const QString& typed, int limit) const = 0;
};

// Whether an entry matches what is typed: its address, with or without its
// scheme and a leading "www.", begins with the text, or its title holds it
// (letter case ignored either way).
bool MatchesTyped(const TCompletionEntry& entry, const QString& typed);

// A source over fixed lists: the typed addresses (no titles) and the lines
// "title=address" of the recently closed tabs, read each time it is asked.
class TListCompletionSource : public TCompletionSource {
 public:
  using TLines = std::function<QStringList()>;
  TListCompletionSource(TLines typedAddresses, TLines closedTabs)
      : FTyped(std::move(typedAddresses)), FClosed(std::move(closedTabs)) {}
  QList<TCompletionEntry> Complete(const QString& typed, int limit) const override;

 private:
  TLines FTyped;
  TLines FClosed;
};

// Several sources asked in turn; an address offered by an earlier source is
// not offered again.
class TCompletionSources : public TCompletionSource {
 public:
  void Add(std::shared_ptr<const TCompletionSource> source) { FSources.append(std::move(source)); }
  QList<TCompletionEntry> Complete(const QString& typed, int limit) const override;

 private:
  QList<std::shared_ptr<const TCompletionSource>> FSources;
};
