#pragma once

#include <QMap>
#include <memory>

#include "shell/tab_strip/vk_page_control.h"
#include "shell/tab_strip/vk_tab_bar.h"

// A tab strip written as text: "A *B C(hidden)" makes three pages named A,
// B and C, B active (the first page when none is marked), C without a tab.
// Captions are the names.
class TStripFixture {
 public:
  explicit TStripFixture(const QString& layout);

  TVKPageControl& Strip() { return *FStrip; }
  TVKTabBar& Bar() { return *FStrip->findChild<TVKTabBar*>(); }
  QWidget* Page(const QString& name) const { return FPages.value(name); }
  QString Name(const QWidget* page) const;
  // The pages in page order, written like the layout (without the active mark).
  QString Order() const;
  // Mouse events on the tab row, at points of the row.
  void Press(const QPoint& pos, Qt::MouseButton button = Qt::LeftButton);
  void Move(const QPoint& pos, Qt::MouseButtons buttons = Qt::LeftButton);
  void Release(const QPoint& pos, Qt::MouseButton button = Qt::LeftButton);
  void Drag(const QPoint& from, const QPoint& to);
  QPoint TabCentre(int tabIndex) { return Bar().TabRect(tabIndex).center(); }

 private:
  std::unique_ptr<TVKPageControl> FStrip;
  QMap<QString, QWidget*> FPages;
};
