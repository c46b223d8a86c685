#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// After starts that ended uncleanly twice in a row, the window opens with one
// page of ours instead of the saved tabs: it lists them with check boxes and
// answers "Restore selected" or "Start fresh". The page (Pages/restore.html)
// gets its texts and the addresses in its address's fragment, and answers by
// loading itself again with the answer in the query: "?open=0,2" (the
// numbers of the ticked tabs, in the order listed) or "?fresh".
struct TTabsAnswer {
  bool Fresh = false;
  QStringList Addresses;  // the chosen tabs, left to right
};

class TTabsQuestion {
 public:
  // The lines of last.dat (right-most tab first); lines without an address
  // are left out.
  explicit TTabsQuestion(const QStringList& openTabLines);

  // The page's address, fragment included; pageUrl is the page's file address.
  QString PageAddress(const QString& pageUrl) const;
  // Whether url is the page's answer, and which. A number that names no
  // listed tab is ignored.
  std::optional<TTabsAnswer> AnswerIn(const QString& pageUrl, const QString& url) const;

 private:
  QStringList FAddresses;  // the saved addresses, left to right, as the page lists them
};
