#include "shell/address_bar/address_bar.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QElapsedTimer>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QStandardItemModel>
#include <QStyle>
#include <QToolButton>

#include "address/completion_source.h"
#include "core/error_boundary.h"
#include "integration/engine_info.h"
#include "integration/typed_urls.h"
#include "settings/language.h"
#include "shell/address_bar/address_box.h"
#include "shell/address_bar/link_icon.h"
#include "shell/chrome/confirm_dialog.h"
#include "util/internet_shortcut.h"
#include "util/url_strings.h"

// Language section: ADDRESS_BAR

namespace {
constexpr int kCompletionLimit = 12;
constexpr int kAddressRole = Qt::UserRole + 1;

qint64 MonotonicMs() {
  static QElapsedTimer clock;
  if (!clock.isValid()) clock.start();
  return clock.elapsed();
}
}  // namespace

TAddressBar::TAddressBar(TAddressBarHost& host, QWidget* parent)
    : QToolBar(parent), FHost(host), FNowMs(MonotonicMs) {
  setObjectName(QStringLiteral("tbAddressBar"));
  setMovable(false);
  tbLink = new TLinkIcon([this] { return TLinkIcon::TPage{FHost.ActivePageAddress(), FHost.ActivePageTitle()}; }, this);
  tbLink->setToolTip(Language().GetText("ADDRESS_BAR", "LinkHint"));
  connect(tbLink, &TLinkIcon::SystemBrowserFailed, this, [this](const QString& address) {
    ShowError(this, Language().GetText("ADDRESS_BAR", "SystemBrowserFailed").replace("%1", address));
  });
  addWidget(tbLink);

  cboAddress = new TAddressBox(this);
  addWidget(cboAddress);
  connect(cboAddress, &TAddressBox::EnterPressed, this,
          [this](Qt::KeyboardModifiers modifiers) { RunReportingErrors([&] { EnterPressed(modifiers); }); });
  connect(cboAddress, &TAddressBox::EntryChosen, this,
          [this](const QString& entry) { RunReportingErrors([&] { EntryChosen(entry); }); });
  connect(cboAddress, &TAddressBox::TextDropped, this,
          [this](const QString& text) { RunReportingErrors([&] { TextDropped(text); }); });
  connect(cboAddress, &TAddressBox::TextEditedByUser, this, &TAddressBar::TypedByUser);
  connect(cboAddress, &TAddressBox::ListOpened, this, [this] { SetDropDownCompletionOn(false); });
  connect(cboAddress, &TAddressBox::ListClosed, this, &TAddressBar::ListClosed);

  FGoAction = addAction(style()->standardIcon(QStyle::SP_ArrowRight), Language().GetText("ADDRESS_BAR", "Go"));
  tbGo = qobject_cast<QToolButton*>(widgetForAction(FGoAction));
  tbGo->setObjectName(QStringLiteral("tbGo"));
  FGoAction->setToolTip(Language().GetText("ADDRESS_BAR", "GoHint"));
  connect(FGoAction, &QAction::triggered, this, [this] {
    FAddToHistory = true;
    RunReportingErrors([this] { GoAddress(); });
  });

  pmAddrTools = new QMenu(this);
  pmAddrTools->setObjectName(QStringLiteral("pmAddrTools"));
  FAddrToolsAction = addAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                               Language().GetText("ADDRESS_BAR", "AddrTools"));
  FAddrToolsAction->setMenu(pmAddrTools);
  tbAddrTools = qobject_cast<QToolButton*>(widgetForAction(FAddrToolsAction));
  tbAddrTools->setObjectName(QStringLiteral("tbAddrTools"));
  tbAddrTools->setPopupMode(QToolButton::InstantPopup);
  FAddrToolsAction->setToolTip(Language().GetText("ADDRESS_BAR", "AddrToolsHint"));

  FCompletions = new QStandardItemModel(this);
  FCompleter = new QCompleter(FCompletions, this);
  FCompleter->setObjectName(QStringLiteral("FCompleter"));
  FCompleter->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
  FCompleter->setCompletionRole(kAddressRole);
  FCompleter->setMaxVisibleItems(kCompletionLimit);

  RunReportingErrors([this] { FHistory = TTypedHistory(LoadTypedUrls(TTypedHistory::kLength)); });
  ShowHistory();
  LoadAddressCompletion();
  RunReportingErrors([this] { ReloadAliases(); });
  RunReportingErrors([this] { ReloadQuickSearch(); });
  const TVKOptions& options = Options();
  FNewTab = {options.GetBool(TBoolOption::AddressNewWin), options.GetBool(TBoolOption::AliasesNewWin),
             options.GetBool(TBoolOption::QuickSearchNewWin)};
  FOldBrowser = EngineVersion().startsWith('4');
  SetShowGo(options.GetBool(TBoolOption::ShowGo));
  SetShowAddrTools(options.GetBool(TBoolOption::ShowAddrTools));
  SetCompletionSource(nullptr);
  ApplyCompletionStyle(options.GetAutoCompleteStyle());
}

TAddressBar::~TAddressBar() = default;

void TAddressBar::LoadAddressCompletion() { FAffixes = TEnterAffixes::FromOptions(); }

void TAddressBar::ReloadAliases() { FAliases = TNameValueList(Options().LoadAliases()); }

void TAddressBar::ReloadQuickSearch() { FQuickSearch = TNameValueList(Options().LoadQuickSearch()); }

void TAddressBar::EnterPressed(Qt::KeyboardModifiers modifiers) {
  if (modifiers.testFlag(Qt::ShiftModifier)) FHost.IgnoreShiftOnce();
  const QString text = cboAddress->currentText();
  const QString completed = WithEnterAffixes(text, modifiers, FAffixes);
  if (completed != text) cboAddress->ShowAddress(completed);
  FAddToHistory = true;
  GoAddress();
}

void TAddressBar::GoAddress() {
  FLastTypingMs = -1;
  const TTypedTarget target = ResolveTyped(cboAddress->currentText(), FAliases, FQuickSearch);
  switch (target.Kind) {
    case TTypedKind::Nothing:
      FAddToHistory = false;
      return;
    case TTypedKind::Alias:
      return FHost.OpenTypedLocation(target.Address, FNewTab.Alias);
    case TTypedKind::Address:
      return FHost.OpenTypedLocation(target.Address, FNewTab.Address);
    case TTypedKind::QuickSearch:
      return FHost.OpenTypedLocation(target.Address, FNewTab.QuickSearch);
  }
}

void TAddressBar::AddressNavigated(const QString& url) {
  const bool typed = std::exchange(FAddToHistory, false);
  FHistory.Navigated(url, typed);
  if (typed) {
    ShowHistory();
    ShowAddress(url);
  }
}

void TAddressBar::ShowAddress(const QString& url) {
  if (FLastTypingMs >= 0 && FNowMs() - FLastTypingMs <= kTypingGuardMs) return;
  const QString shown = url == kBlankAddress ? QString() : url;
  if (cboAddress->currentText() != shown) cboAddress->ShowAddress(shown);
}

void TAddressBar::TypedByUser() {
  FLastTypingMs = FNowMs();
  if (FCompletionStyle == TAutoCompleteStyle::acIE5 && cboAddress->lineEdit()->completer()) RefreshCompletions();
}

void TAddressBar::CancelDropDown() {
  FDropDownCancelled = true;
  cboAddress->ShowAddress(FHost.ActivePageAddress() == kBlankAddress ? QString() : FHost.ActivePageAddress());
  cboAddress->hidePopup();
}

// Closing the list brings the completion back; an entry chosen from it
// opens (EntryChosen), but not after Esc.
void TAddressBar::ListClosed(bool cancelled) {
  if (FCompletionStyle == TAutoCompleteStyle::acIE5 && !FOldBrowser) SetDropDownCompletionOn(true);
  if (cancelled && !FDropDownCancelled) CancelDropDown();
  FDropDownCancelled = false;
}

// An entry chosen opens without being moved up the list, and the page
// already shown is not loaded again.
void TAddressBar::EntryChosen(const QString& entry) {
  if (entry.isEmpty() || entry.compare(FHost.ActivePageAddress(), Qt::CaseInsensitive) == 0) return;
  cboAddress->ShowAddress(entry);
  GoAddress();
}

void TAddressBar::TextDropped(const QString& text) {
  cboAddress->ShowAddress(WithShortcutResolved(text));
  GoAddress();
}

void TAddressBar::ApplyCompletionStyle(TAutoCompleteStyle style) {
  if (style == TAutoCompleteStyle::acIE5 && FOldBrowser) style = TAutoCompleteStyle::acIE4;
  if (FWindowShown && FCompletionStyle == TAutoCompleteStyle::acIE5 && style != TAutoCompleteStyle::acIE5)
    SetDropDownCompletionOn(false);
  if (FWindowShown && style == TAutoCompleteStyle::acIE5) SetDropDownCompletionOn(true);
  FCompletionStyle = style;
  cboAddress->SetInlineCompletion(style == TAutoCompleteStyle::acIE4);
}

void TAddressBar::WindowShown() {
  if (FWindowShown) return;
  FWindowShown = true;
  if (FCompletionStyle == TAutoCompleteStyle::acIE5) SetDropDownCompletionOn(true);
}

void TAddressBar::SetCompletionSource(std::shared_ptr<const TCompletionSource> source) {
  auto sources = std::make_shared<TCompletionSources>();
  sources->Add(std::make_shared<TListCompletionSource>([this] { return FHistory.Items(); }, nullptr));
  if (source) sources->Add(std::move(source));
  FCompletionSource = std::move(sources);
}

void TAddressBar::SetDropDownCompletionOn(bool on) { cboAddress->SetDropDownCompletion(on ? FCompleter : nullptr); }

// The completion list shows each page's address and title; choosing one
// puts its address in the box.
void TAddressBar::RefreshCompletions() {
  FCompletions->clear();
  const QString typed = cboAddress->lineEdit()->text();
  for (const TCompletionEntry& entry : FCompletionSource->Complete(typed, kCompletionLimit)) {
    auto* item = new QStandardItem(entry.Title.isEmpty() ? entry.Address : entry.Address + QStringLiteral("  —  ") + entry.Title);
    item->setData(entry.Address, kAddressRole);
    item->setToolTip(entry.Title);
    FCompletions->appendRow(item);
  }
  FCompleter->setCompletionPrefix(typed);
  if (FCompletions->rowCount() > 0 && !typed.isEmpty()) {
    FCompleter->complete();
  } else {
    FCompleter->popup()->hide();
  }
}

void TAddressBar::ShowHistory() { cboAddress->SetHistory(FHistory.Items()); }

void TAddressBar::SaveAddressHistory() { SaveTypedUrls(FHistory.Items()); }

void TAddressBar::ClearAddressHistory() {
  const TStringLoader& texts = Language();
  const QString caption = ShortHint(texts.GetText("MAIN", "MenuToolsClearAddressesHint"));
  const bool newStyle = FCompletionStyle == TAutoCompleteStyle::acIE5;
  const QString title = newStyle ? texts.GetGlobalText("ClearAddressHistory") : QString();
  const QString message = texts.GetGlobalText(newStyle ? "ClearAddressHistoryNote" : "ClearAddressHistory");
  if (!Confirm(window(), caption, title, message, texts.GetGlobalText("Yes"), texts.GetGlobalText("No"), QString())
           .Accepted)
    return;
  ForgetAddressHistory();
  SaveAddressHistory();
}

void TAddressBar::ForgetAddressHistory() {
  FHistory.Clear();
  ShowHistory();
  FLastTypingMs = -1;
  ShowAddress(FHost.ActivePageAddress());
}

// The band is laid out again at once, so the box takes the room the
// button leaves or gives way to it.
void TAddressBar::SetShowGo(bool show) {
  FGoAction->setVisible(show);
  layout()->activate();
}

void TAddressBar::SetShowAddrTools(bool show) {
  FAddrToolsAction->setVisible(show);
  layout()->activate();
}
