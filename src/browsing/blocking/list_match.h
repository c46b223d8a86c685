#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The list syntax shared by the popup list and the block list.
//
// An entry is a pattern over a lower-cased address: "*" matches any run of
// characters (none too), "?" exactly one, every other character itself. A
// leading "$" makes the entry an exception (a match allows); a trailing "$"
// anchors the end, otherwise a "*" is appended unless the entry ends with
// one. An entry without "://" is matched after the address's scheme: it gets
// "http://" in front for an address that begins so, else "https://". An
// entry that is empty after its leading "$" matches every address of its
// scheme.

// The verdicts of a list.
enum class TListVerdict { NoMatch = 0, Allowed = 1, Blocked = 2 };

// Text against a pattern of "*" and "?". Iterative, so a pattern with many
// stars costs at most the product of the lengths, never exponential time.
// Text must be exhausted exactly when the rest of the pattern is empty or a
// single "*".
bool MatchPattern(QStringView text, QStringView pattern);

// An entry as the matcher uses it.
struct TListEntry {
  // How the pattern can be matched: most entries are a literal text before
  // or between stars, which needs no walk of the pattern.
  enum class TShape { General, Prefix, Contains, Exact };
  bool Exception = false;
  // Matched after the scheme ("http://" or "https://") of the address.
  bool SchemeRelative = false;
  QString Pattern;
  TShape Shape = TShape::General;
  // The pattern's literal text for the shapes other than General.
  QString Literal;
};
TListEntry ParseListEntry(QStringView entry);

// The part of an address a scheme-relative entry is matched against; null
// for an address that is neither http:// nor https:// (a scheme-relative
// entry then gets "https://" and cannot match).
QStringView AfterWebScheme(QStringView address);

// Whether the parsed entry matches the (lower-cased) address.
bool EntryMatches(const TListEntry& entry, QStringView address);

// The address as the lists match it: lower-cased. An address without
// upper-case letters (as the engine's usually are) is not copied.
QString LowerCasedAddress(const QString& address);

// The first entry in list order that matches the address decides; empty
// entries are skipped. The address is expected lower-cased already.
TListVerdict MatchList(const QStringList& list, QStringView address);
