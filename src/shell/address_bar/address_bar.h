#pragma once

#include <QToolBar>
#include <functional>
#include <memory>

#include "address/typed_history.h"
#include "address/typed_input.h"
#include "settings/options.h"

class QCompleter;
class QMenu;
class QStandardItemModel;
class QToolButton;
class TAddressBox;
class TCompletionSource;
class TLinkIcon;

// What the address bar needs of its window.
class TAddressBarHost {
 public:
  virtual ~TAddressBarHost() = default;
  // The window's OpenLocation.
  virtual void OpenTypedLocation(const QString& address, bool newTab) = 0;
  // The next OpenLocation does not take the Shift key held for a new tab.
  virtual void IgnoreShiftOnce() = 0;
  virtual QString ActivePageAddress() const = 0;
  virtual QString ActivePageTitle() const = 0;
};

// The address band: the link icon, the address box with the typed-address
// list, the Go button and the address-tools button. It decides what typed
// text becomes (the Enter affixes, aliases, quick-search keywords), keeps the
// typed-address list, completes while typing and guards the box against
// being overwritten while the person types.
class TAddressBar : public QToolBar {
  Q_OBJECT

 public:
  static constexpr qint64 kTypingGuardMs = 5000;

  // Reads the typed-address list, the affixes, the alias and quick-search
  // lists (their first load writes them from the default data), the
  // new-tab choices, the buttons' visibility and the completion style.
  TAddressBar(TAddressBarHost& host, QWidget* parent = nullptr);
  ~TAddressBar() override;

  TAddressBox* Box() const { return cboAddress; }
  // The address-tools button's menu, for the window to fill.
  QMenu* AddressToolsMenu() const { return pmAddrTools; }

  void LoadAddressCompletion();
  void ReloadAliases();
  void ReloadQuickSearch();

  // Resolves the box's text and opens it.
  void GoAddress();
  // A top-level navigation of the active tab is about to start.
  void AddressNavigated(const QString& url);
  // Shows an address unless the person typed in the last five seconds.
  void ShowAddress(const QString& url);
  // Another tab became active: what was typed no longer holds the box.
  void ForgetTyping() { FLastTypingMs = -1; }
  // Esc while the list is open: the box shows the active page again and
  // closing the list opens nothing.
  void CancelDropDown();

  void ApplyCompletionStyle(TAutoCompleteStyle style);
  TAutoCompleteStyle CompletionStyle() const { return FCompletionStyle; }
  // The first show of the window switches the drop-down completion on.
  void WindowShown();
  // Where the drop-down completion finds pages; the typed addresses are
  // always offered first.
  void SetCompletionSource(std::shared_ptr<const TCompletionSource> source);

  QStringList History() const { return FHistory.Items(); }
  void SaveAddressHistory();
  // Asks first; on Yes the list is emptied and saved.
  void ClearAddressHistory();
  // Empties the list without asking or saving: the privacy cleanup wipes
  // the stored list itself.
  void ForgetAddressHistory();

  void SetShowGo(bool show);
  void SetShowAddrTools(bool show);

  // Which kinds of typed text open in a new tab (AddressNewWin,
  // AliasesNewWin, QuickSearchNewWin).
  struct TNewTabChoices {
    bool Address = false;
    bool Alias = true;
    bool QuickSearch = true;
  };
  TNewTabChoices NewTabChoices() const { return FNewTab; }
  void SetNewTabChoices(const TNewTabChoices& choices) { FNewTab = choices; }

  // For tests: the clock of the typing guard.
  void SetClock(std::function<qint64()> nowMs) { FNowMs = std::move(nowMs); }

 private:
  void EnterPressed(Qt::KeyboardModifiers modifiers);
  void EntryChosen(const QString& entry);
  void ListClosed(bool cancelled);
  void TextDropped(const QString& text);
  void TypedByUser();
  void SetDropDownCompletionOn(bool on);
  void RefreshCompletions();
  void ShowHistory();

  TAddressBarHost& FHost;
  TLinkIcon* tbLink = nullptr;
  TAddressBox* cboAddress = nullptr;
  QAction* FGoAction = nullptr;
  QAction* FAddrToolsAction = nullptr;
  QToolButton* tbGo = nullptr;
  QToolButton* tbAddrTools = nullptr;
  QMenu* pmAddrTools = nullptr;
  QCompleter* FCompleter = nullptr;
  QStandardItemModel* FCompletions = nullptr;
  std::shared_ptr<const TCompletionSource> FCompletionSource;

  TTypedHistory FHistory;
  TEnterAffixes FAffixes;
  TNameValueList FAliases;
  TNameValueList FQuickSearch;
  TNewTabChoices FNewTab;
  TAutoCompleteStyle FCompletionStyle = TAutoCompleteStyle::acNone;
  bool FOldBrowser = false;
  bool FWindowShown = false;
  bool FAddToHistory = false;
  bool FDropDownCancelled = false;
  std::function<qint64()> FNowMs;
  // When the person last changed the box's text (FNowMs); -1: long ago.
  qint64 FLastTypingMs = -1;
};
