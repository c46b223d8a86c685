#pragma once

#include <QWidget>

// What a tab shows while it holds no engine page: the blank page, drawn here
// in its own look (white, the product's name at the top right), or, for a
// tab that has not shown a page yet, plain white. Drawing it ourselves spares
// the blank page a renderer of its own.
class TBlankPage : public QWidget {
 public:
  explicit TBlankPage(QWidget* parent = nullptr);

  // With text off the page is plain white.
  void SetTextShown(bool shown);
  bool TextShown() const { return FTextShown; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool FTextShown = false;
};
