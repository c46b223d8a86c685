#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QWidget>

#include "shell/tab_strip/tab_layout.h"

class QBoxLayout;
class QStackedWidget;
class TVKTabBar;

// A page control: a tab row above, below or beside a stack of pages. Pages
// are plain widgets the control shows but never deletes; a hidden page stays
// in the stack without a tab. Two numberings: the page index counts every
// page, hidden ones included; the tab index counts the tabs (visible pages)
// and is what hit tests report. The tabs are drawn by the control: inactive
// tabs in their own colours, the active tab optionally bold (with filler
// blanks so its text fits), an icon per page with an unseen-content mark.
class TVKPageControl : public QWidget {
  Q_OBJECT

 public:
  using TTabPosition = ::TTabPosition;

  explicit TVKPageControl(QWidget* parent = nullptr);
  ~TVKPageControl() override;

  // Pages in page order; -1 for a widget that is not a page.
  int PageCount() const;
  QWidget* Page(int pageIndex) const;
  int PageIndexOf(const QWidget* page) const;

  // Inserts page at pageIndex (-1 or beyond the end: appends), with or
  // without a tab. The active page stays as it was.
  void InsertPage(QWidget* page, int pageIndex, bool visible);
  // Takes the page out (not deleted). When it was active, no page is active
  // until the owner says which one follows.
  void RemovePage(QWidget* page);
  // Moves the page to newPageIndex; the pages between shift by one.
  void MovePage(QWidget* page, int newPageIndex);

  // Shows or hides the page's tab. A hidden active page stays active.
  void SetPageVisible(QWidget* page, bool visible);
  bool PageVisible(const QWidget* page) const;

  // The caption as the tab shows it (with filler blanks on the bold active tab).
  void SetPageCaption(QWidget* page, const QString& caption);
  QString PageCaption(const QWidget* page) const;
  // The tab's tool tip (a browser tab's full title).
  void SetPageHint(QWidget* page, const QString& hint);
  QString PageHint(const QWidget* page) const;
  // Index into Images(); -1 for none.
  void SetPageImageIndex(QWidget* page, int index);
  int PageImageIndex(const QWidget* page) const;
  // Not 0: the unseen-content mark over the icon (when ShowUnseenMark).
  void SetPageTag(QWidget* page, int tag);
  int PageTag(const QWidget* page) const;

  // The page shown. Setting it emits no signal.
  QWidget* ActivePage() const;
  void SetActivePage(QWidget* page);

  // The tab index of a page, -1 when hidden or unknown.
  int TabIndexOfPage(const QWidget* page) const;
  // The tab under a point of this control, -1 for none.
  int TabAtPoint(const QPoint& pointInControl) const;
  // The first page from page index tabIndex upwards whose tab index is
  // tabIndex; -1 for none.
  int PageOfTab(int tabIndex) const;
  QWidget* PageAtTab(int tabIndex) const;
  // A tab's rectangle in control coordinates (empty for none).
  QRect TabRect(int tabIndex) const;
  int TabCount() const;

  // Applies the bold caption's filler blanks again to every page.
  void RefreshActiveFiller();

  // The tab pictures (16 x 16) that image indexes refer to.
  void SetImages(const QList<QPixmap>& images);
  // Appends an image; answers its index.
  int AddImage(const QPixmap& image);
  const QList<QPixmap>& Images() const { return FImages; }

  void SetTabPosition(TTabPosition position);
  // Hides the tab row (a page shown full screen) or shows it again.
  void SetTabRowVisible(bool visible);
  TTabPosition TabPosition() const;

  // The left button drags a tab to another place.
  bool AllowTabShifting() const { return FAllowTabShifting; }
  void SetAllowTabShifting(bool value) { FAllowTabShifting = value; }
  // The active tab's caption is bold; takes effect at the next change of
  // the active page or RefreshActiveFiller.
  bool BoldActiveTab() const { return FBoldActiveTab; }
  void SetBoldActiveTab(bool value) { FBoldActiveTab = value; }
  // Background and text colour of inactive tabs.
  QColor InactiveTabColor() const { return FInactiveTabColor; }
  void SetInactiveTabColor(const QColor& color);
  QColor InactiveFontColor() const { return FInactiveFontColor; }
  void SetInactiveFontColor(const QColor& color);
  // Draw the unseen-content mark over icons of pages with a tag.
  bool ShowUnseenMark() const { return FShowUnseenMark; }
  void SetShowUnseenMark(bool value);
  // Tabs above or below the pages wrap into as many rows as they need
  // (the strip grows, the pages shrink); otherwise tabs that do not fit
  // one row scroll, with buttons at the end of the row. Tabs beside the
  // pages always stay in one column.
  bool MultipleLines() const { return FMultipleLines; }
  void SetMultipleLines(bool value);
  // Rows the tabs take now (1 in a single row or column).
  int TabRowCount() const;
  // Tool tips over the tabs.
  bool ShowHints() const { return FShowHints; }
  void SetShowHints(bool value) { FShowHints = value; }

 Q_SIGNALS:
  // A click or key on the tab row chose a page.
  void ActivePageChangedByUser(QWidget* page);
  // A mouse press on the tab row; tabIndex -1 beside the tabs.
  void TabMousePressed(int tabIndex, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  void TabDoubleClicked(int tabIndex);
  void TabRightReleased(int tabIndex, const QPoint& globalPos);
  // A drag moved the page (it is already at newPageIndex).
  void PageShifted(QWidget* page, int newPageIndex);
  // Text dragged over or dropped on the tab row; tabIndex -1 beside the tabs.
  void TextDraggedOver(int tabIndex);
  void TextDropped(int tabIndex, const QString& text);
  void MouseEntered();
  void MouseLeft();

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  friend class TVKTabBar;

  struct TPageEntry {
    QWidget* Page = nullptr;
    bool Visible = true;
    QString Caption;  // as given
    QString Hint;
    int ImageIndex = -1;
    int Tag = 0;
  };

  int EntryIndex(const QWidget* page) const;
  TPageEntry* Entry(const QWidget* page);
  const TPageEntry* Entry(const QWidget* page) const;
  QString ShownCaption(const TPageEntry& entry) const;
  // Makes the tab row match the visible pages (tab count, texts, current tab).
  void SyncTabs();
  // The user chose a tab (the row's current tab changed, or a click on it).
  void ChooseTabByUser(int tabIndex);
  void ForgetPage(QObject* page);
  void RemoveEntry(int index);
  void OnTabDragDropped(int draggedTab, int targetTab);

  QList<TPageEntry> FPages;
  QWidget* FActivePage = nullptr;
  QList<QPixmap> FImages;
  QBoxLayout* FLayout;
  TVKTabBar* FTabBar;
  QStackedWidget* FStack;
  bool FSyncing = false;
  bool FAllowTabShifting = false;
  bool FBoldActiveTab = false;
  bool FShowUnseenMark = true;
  bool FMultipleLines = false;
  bool FShowHints = true;
  QColor FInactiveTabColor;
  QColor FInactiveFontColor;
};
