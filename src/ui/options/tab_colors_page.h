#pragma once

#include <QColor>
#include <QWidget>

#include "ui/options/options_form.h"

class QButtonGroup;
class QLabel;
class TVKPageControl;

// The inactive tabs' colours: reverse, standard or two custom colours, with
// a preview drawn by the real tab strip control (an active and an inactive
// tab, whose captions follow the active one).
class TTabColorsPage : public QWidget {
  Q_OBJECT

 public:
  explicit TTabColorsPage(QWidget* parent);

  void SetColors(TColorChoice choice, const QColor& tab, const QColor& font);
  TColorChoice Choice() const;
  QColor TabColor() const { return FTabColor; }
  QColor FontColor() const { return FFontColor; }

  TVKPageControl* Preview() const { return FPreview; }

  // The preview's active tab in bold, as the strip would draw it.
  void SetBoldActiveTab(bool bold);

 private:
  void BrowseColor(QColor& color, const QString& title);
  void ShowColors();
  void CaptionPreviewTabs();

  QButtonGroup* FChoices;
  QWidget* FCustom;
  QLabel* FTabSwatch;
  QLabel* FFontSwatch;
  TVKPageControl* FPreview;
  QWidget* FFirstSample;  // the preview's two tabs
  QWidget* FSecondSample;
  QColor FTabColor;
  QColor FFontColor;
};
