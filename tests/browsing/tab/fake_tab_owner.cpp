#include "fake_tab_owner.h"

TBrowserTab* TFakeTabOwner::Add(bool hidden) {
  auto* tab = new TBrowserTab(*this, hidden, {}, &FStrip);
  Tabs << tab;
  Active = tab;
  return tab;
}

QStringList TFakeTabOwner::LogOf(const QStringList& requests) const {
  QStringList lines;
  for (const QString& line : Log) {
    if (requests.contains(line.section(' ', 0, 0))) lines << line;
  }
  return lines;
}

int TFakeTabOwner::VisibleTabCount() const {
  int count = 0;
  for (const TBrowserTab* tab : Tabs) count += tab->TabVisible() ? 1 : 0;
  return count;
}

void TFakeTabOwner::ActivateSuccessor(TBrowserTab* closing) {
  const int index = IndexOf(closing);
  Log << QString("ActivateSuccessor %1").arg(index);
  const int step = index == 0 ? 1 : -1;
  for (int i = index + step; i >= 0 && i < Tabs.size(); i += step) {
    if (Tabs[i]->TabVisible()) {
      Active = Tabs[i];
      return;
    }
  }
}

void TFakeTabOwner::DestroyTab(TBrowserTab* tab) {
  Log << QString("DestroyTab %1").arg(IndexOf(tab));
  Tabs.removeAll(tab);
  if (Active == tab) Active = nullptr;
  tab->deleteLater();
}

TBrowserTab* TFakeTabOwner::NewTab() {
  Log << "NewTab";
  return Add();
}

TBrowserTab* TFakeTabOwner::NewTabBehind() {
  Log << "NewTabBehind";
  TBrowserTab* active = Active;
  TBrowserTab* tab = Add();
  Active = active;
  return tab;
}

bool TFakeTabOwner::AcceptFirstNavigation(TBrowserTab*, const QString& url) {
  Log << "AcceptFirstNavigation " + url;
  return AcceptFirst;
}

TWebBrowser* TFakeTabOwner::NewWindowRequested(TBrowserTab*) {
  Log << "NewWindowRequested";
  return nullptr;
}
