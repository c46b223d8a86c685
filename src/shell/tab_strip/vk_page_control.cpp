#include "shell/tab_strip/vk_page_control.h"

#include <QBoxLayout>
#include <QStackedWidget>

#include "shell/tab_strip/bold_filler.h"
#include "shell/tab_strip/tab_colors.h"
#include "shell/tab_strip/vk_tab_bar.h"

TVKPageControl::TVKPageControl(QWidget* parent)
    : QWidget(parent),
      FLayout(new QBoxLayout(QBoxLayout::TopToBottom, this)),
      FTabBar(new TVKTabBar(*this)),
      FStack(new QStackedWidget(this)),
      FInactiveTabColor(InactiveCaptionColor(palette())),
      FInactiveFontColor(HighlightTextColor(palette())) {
  // The control fills its host without a frame of its own.
  FLayout->setContentsMargins(0, 0, 0, 0);
  FLayout->setSpacing(0);
  FLayout->addWidget(FTabBar);
  FLayout->addWidget(FStack, 1);
  connect(FTabBar, &QTabBar::currentChanged, this, &TVKPageControl::ChooseTabByUser);
  connect(FTabBar, &TVKTabBar::TabMousePressed, this, &TVKPageControl::TabMousePressed);
  connect(FTabBar, &TVKTabBar::TabDoubleClicked, this, &TVKPageControl::TabDoubleClicked);
  connect(FTabBar, &TVKTabBar::TabRightReleased, this, &TVKPageControl::TabRightReleased);
  connect(FTabBar, &TVKTabBar::TabDragDropped, this, &TVKPageControl::OnTabDragDropped);
  connect(FTabBar, &TVKTabBar::TextDraggedOver, this, &TVKPageControl::TextDraggedOver);
  connect(FTabBar, &TVKTabBar::TextDropped, this, &TVKPageControl::TextDropped);
}

TVKPageControl::~TVKPageControl() {
  // The pages still in the stack are deleted with it, after this object.
  for (const TPageEntry& entry : FPages) disconnect(entry.Page, nullptr, this, nullptr);
}

int TVKPageControl::PageCount() const { return int(FPages.size()); }

QWidget* TVKPageControl::Page(int pageIndex) const {
  return pageIndex >= 0 && pageIndex < FPages.size() ? FPages[pageIndex].Page : nullptr;
}

int TVKPageControl::PageIndexOf(const QWidget* page) const { return EntryIndex(page); }

void TVKPageControl::InsertPage(QWidget* page, int pageIndex, bool visible) {
  if (!page || EntryIndex(page) >= 0) return;
  if (pageIndex < 0 || pageIndex > FPages.size()) pageIndex = int(FPages.size());
  TPageEntry entry;
  entry.Page = page;
  entry.Visible = visible;
  FPages.insert(pageIndex, entry);
  FStack->addWidget(page);
  // A page deleted without being removed must not leave a tab behind.
  connect(page, &QObject::destroyed, this, &TVKPageControl::ForgetPage);
  SyncTabs();
}

void TVKPageControl::RemovePage(QWidget* page) {
  const int index = EntryIndex(page);
  if (index < 0) return;
  disconnect(page, &QObject::destroyed, this, &TVKPageControl::ForgetPage);
  FStack->removeWidget(page);
  RemoveEntry(index);
}

void TVKPageControl::ForgetPage(QObject* page) {
  // The widget is being destroyed: its stack slot goes by itself.
  for (int i = 0; i < FPages.size(); ++i)
    if (FPages[i].Page == page) {
      RemoveEntry(i);
      return;
    }
}

// Which page follows a removed active page is its owner's choice.
void TVKPageControl::RemoveEntry(int index) {
  if (FPages[index].Page == FActivePage) FActivePage = nullptr;
  FPages.removeAt(index);
  SyncTabs();
}

void TVKPageControl::MovePage(QWidget* page, int newPageIndex) {
  const int from = EntryIndex(page);
  if (from < 0 || FPages.isEmpty()) return;
  const int to = qBound(0, newPageIndex, int(FPages.size()) - 1);
  if (from == to) return;
  FPages.move(from, to);
  SyncTabs();
}

void TVKPageControl::SetPageVisible(QWidget* page, bool visible) {
  TPageEntry* entry = Entry(page);
  if (!entry || entry->Visible == visible) return;
  entry->Visible = visible;
  SyncTabs();
}

bool TVKPageControl::PageVisible(const QWidget* page) const {
  const TPageEntry* entry = Entry(page);
  return entry && entry->Visible;
}

void TVKPageControl::SetPageCaption(QWidget* page, const QString& caption) {
  TPageEntry* entry = Entry(page);
  if (!entry || entry->Caption == caption) return;
  entry->Caption = caption;
  SyncTabs();
}

QString TVKPageControl::PageCaption(const QWidget* page) const {
  const TPageEntry* entry = Entry(page);
  return entry ? ShownCaption(*entry) : QString();
}

void TVKPageControl::SetPageHint(QWidget* page, const QString& hint) {
  if (TPageEntry* entry = Entry(page)) entry->Hint = hint;
}

QString TVKPageControl::PageHint(const QWidget* page) const {
  const TPageEntry* entry = Entry(page);
  return entry ? entry->Hint : QString();
}

void TVKPageControl::SetPageImageIndex(QWidget* page, int index) {
  TPageEntry* entry = Entry(page);
  if (!entry || entry->ImageIndex == index) return;
  // Gaining or losing the icon changes the tab's width.
  const bool resize = TabShowsImage(entry->ImageIndex, int(FImages.size())) !=
                      TabShowsImage(index, int(FImages.size()));
  entry->ImageIndex = index;
  if (resize) FTabBar->Relayout();
  FTabBar->update();
}

int TVKPageControl::PageImageIndex(const QWidget* page) const {
  const TPageEntry* entry = Entry(page);
  return entry ? entry->ImageIndex : -1;
}

void TVKPageControl::SetPageTag(QWidget* page, int tag) {
  TPageEntry* entry = Entry(page);
  if (!entry || entry->Tag == tag) return;
  entry->Tag = tag;
  FTabBar->update();
}

int TVKPageControl::PageTag(const QWidget* page) const {
  const TPageEntry* entry = Entry(page);
  return entry ? entry->Tag : 0;
}

QWidget* TVKPageControl::ActivePage() const { return FActivePage; }

void TVKPageControl::SetActivePage(QWidget* page) {
  if (EntryIndex(page) < 0) return;
  FActivePage = page;
  FStack->setCurrentWidget(page);
  SyncTabs();
}

int TVKPageControl::TabIndexOfPage(const QWidget* page) const {
  int tabIndex = 0;
  for (const TPageEntry& entry : FPages) {
    if (entry.Page == page) return entry.Visible ? tabIndex : -1;
    if (entry.Visible) ++tabIndex;
  }
  return -1;
}

int TVKPageControl::TabAtPoint(const QPoint& pointInControl) const {
  return FTabBar->TabAt(FTabBar->mapFrom(this, pointInControl));
}

int TVKPageControl::PageOfTab(int tabIndex) const {
  // A page's tab index never exceeds its page index, so the first page with
  // that tab index is the one the tab shows.
  if (tabIndex < 0) return -1;
  int tabs = 0;
  for (int pageIndex = 0; pageIndex < FPages.size(); ++pageIndex) {
    if (!FPages[pageIndex].Visible) continue;
    if (tabs == tabIndex) return pageIndex;
    ++tabs;
  }
  return -1;
}

QWidget* TVKPageControl::PageAtTab(int tabIndex) const { return Page(PageOfTab(tabIndex)); }

QRect TVKPageControl::TabRect(int tabIndex) const {
  const QRect rect = FTabBar->TabRect(tabIndex);
  return rect.isValid() ? rect.translated(FTabBar->pos()) : QRect();
}

int TVKPageControl::TabCount() const { return FTabBar->count(); }

void TVKPageControl::RefreshActiveFiller() { SyncTabs(); }

void TVKPageControl::SetImages(const QList<QPixmap>& images) {
  FImages = images;
  FTabBar->Relayout();
}

int TVKPageControl::AddImage(const QPixmap& image) {
  FImages.append(image);
  return FImages.size() - 1;
}

void TVKPageControl::SetMultipleLines(bool value) {
  FMultipleLines = value;
  FTabBar->SetMultiRow(value);
}

int TVKPageControl::TabRowCount() const { return FTabBar->RowCount(); }

void TVKPageControl::SetTabRowVisible(bool visible) { FTabBar->setVisible(visible); }

void TVKPageControl::SetTabPosition(TTabPosition position) {
  FTabBar->SetPosition(position);
  FLayout->removeWidget(FTabBar);
  FLayout->removeWidget(FStack);
  const bool vertical = position == TTabPosition::Left || position == TTabPosition::Right;
  FLayout->setDirection(vertical ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  const bool barFirst = position == TTabPosition::Top || position == TTabPosition::Left;
  FLayout->addWidget(barFirst ? static_cast<QWidget*>(FTabBar) : FStack, barFirst ? 0 : 1);
  FLayout->addWidget(barFirst ? static_cast<QWidget*>(FStack) : FTabBar, barFirst ? 1 : 0);
  // Tabs beside the pages start at the top edge, as tabs above them start
  // at the left.
  FLayout->setAlignment(FTabBar, vertical ? Qt::AlignTop : Qt::Alignment());
}

TTabPosition TVKPageControl::TabPosition() const { return FTabBar->Position(); }

void TVKPageControl::SetInactiveTabColor(const QColor& color) {
  if (FInactiveTabColor == color) return;
  FInactiveTabColor = color;
  FTabBar->update();
}

void TVKPageControl::SetInactiveFontColor(const QColor& color) {
  if (FInactiveFontColor == color) return;
  FInactiveFontColor = color;
  FTabBar->update();
}

void TVKPageControl::SetShowUnseenMark(bool value) {
  if (FShowUnseenMark == value) return;
  FShowUnseenMark = value;
  FTabBar->update();
}

void TVKPageControl::enterEvent(QEnterEvent* event) {
  QWidget::enterEvent(event);
  Q_EMIT MouseEntered();
}

void TVKPageControl::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  Q_EMIT MouseLeft();
}

int TVKPageControl::EntryIndex(const QWidget* page) const {
  for (int i = 0; i < FPages.size(); ++i)
    if (FPages[i].Page == page) return i;
  return -1;
}

TVKPageControl::TPageEntry* TVKPageControl::Entry(const QWidget* page) {
  const int index = EntryIndex(page);
  return index >= 0 ? &FPages[index] : nullptr;
}

const TVKPageControl::TPageEntry* TVKPageControl::Entry(const QWidget* page) const {
  const int index = EntryIndex(page);
  return index >= 0 ? &FPages[index] : nullptr;
}

QString TVKPageControl::ShownCaption(const TPageEntry& entry) const {
  if (!FBoldActiveTab) return entry.Caption;
  if (entry.Page != FActivePage) return entry.Caption.trimmed();
  return WithBoldFiller(entry.Caption, FTabBar->font());
}

void TVKPageControl::SyncTabs() {
  FSyncing = true;
  QList<const TPageEntry*> shown;
  for (const TPageEntry& entry : FPages)
    if (entry.Visible) shown.append(&entry);
  while (FTabBar->count() > shown.size()) FTabBar->removeTab(FTabBar->count() - 1);
  while (FTabBar->count() < shown.size()) FTabBar->addTab(QString());
  for (int tab = 0; tab < shown.size(); ++tab) {
    // Setting a tab's text lays the row out again: only when it changed.
    const QString caption = ShownCaption(*shown[tab]);
    if (FTabBar->tabText(tab) != caption) FTabBar->setTabText(tab, caption);
  }
  const int activeTab = TabIndexOfPage(FActivePage);
  if (activeTab >= 0 && FTabBar->currentIndex() != activeTab) FTabBar->setCurrentIndex(activeTab);
  FTabBar->update();
  FSyncing = false;
}

void TVKPageControl::ChooseTabByUser(int tabIndex) {
  if (FSyncing) return;
  QWidget* page = PageAtTab(tabIndex);
  if (!page || page == FActivePage) return;
  SetActivePage(page);
  Q_EMIT ActivePageChangedByUser(page);
}

void TVKPageControl::OnTabDragDropped(int draggedTab, int targetTab) {
  // Hit tests count tabs; map both to pages so hidden pages keep their places.
  const int from = PageOfTab(draggedTab);
  const int to = PageOfTab(targetTab);
  if (from < 0 || to < 0 || from == to) return;
  QWidget* page = FPages[from].Page;
  MovePage(page, to);
  Q_EMIT PageShifted(page, to);
}
