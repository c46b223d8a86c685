#pragma once

#include <QHash>
#include <QMainWindow>
#include <functional>

#include "settings/band_layout.h"

class QMenu;
class QToolBar;

// The bands at the top of the main window: tool bars in rows, in an order
// the person can change by dragging their handles unless they are locked.
// Bands are known by their stored names; a band the window does not have
// (yet) keeps its place in the layout, so saving never loses it.
class TCoolBar : public QMainWindow {
  Q_OBJECT
 public:
  explicit TCoolBar(QWidget* parent = nullptr);

  // Puts a bar into the band of that name of the layout in use.
  void SetBand(const QString& name, QToolBar* bar);
  QToolBar* Band(const QString& name) const;

  // The layout as it stands: visible bands in their rows from top to bottom
  // and left to right; a hidden band in the place it had.
  TBandLayout Layout() const;
  // Arranges the bands in the layout's order and rows; each bar keeps its
  // visibility.
  void ApplyLayout(const TBandLayout& layout);

  void SetLocked(bool locked);
  bool Locked() const { return FLocked; }

  // Fills the menu the bars' context menu shows.
  void SetContextMenuFiller(std::function<void(QMenu*)> filler) { FFiller = std::move(filler); }

 protected:
  QMenu* createPopupMenu() override;

 private:
  TBandLayout FLayout = DefaultBands();
  QHash<QString, QToolBar*> FBars;  // by lower-case name
  bool FLocked = false;
  std::function<void(QMenu*)> FFiller;
};
