#include "ui/options/tab_colors_page.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "settings/language.h"
#include "shell/tab_strip/tab_colors.h"
#include "shell/tab_strip/vk_page_control.h"
#include "ui/options/options_pages.h"

// Language section: OPTIONS

namespace {
QLabel* MakeSwatch(const char* name, QWidget* parent) {
  auto* swatch = new QLabel(parent);
  swatch->setObjectName(QString::fromLatin1(name));
  swatch->setFixedSize(48, 22);
  swatch->setFrameShape(QFrame::Box);
  swatch->setAutoFillBackground(true);
  return swatch;
}

void Paint(QLabel* swatch, const QColor& color) {
  QPalette palette = swatch->palette();
  palette.setColor(QPalette::Window, color);
  swatch->setPalette(palette);
}
}  // namespace

TTabColorsPage::TTabColorsPage(QWidget* parent)
    : QWidget(parent), FChoices(new QButtonGroup(this)), FCustom(new QWidget(this)),
      FTabSwatch(MakeSwatch("pnlTabColor", FCustom)), FFontSwatch(MakeSwatch("pnlFontColor", FCustom)),
      FPreview(new TVKPageControl(this)), FFirstSample(new QWidget(this)), FSecondSample(new QWidget(this)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(new QLabel(QStringLiteral("__InactiveTabsColors"), this));
  AddRadio(FChoices, int(TColorChoice::Reverse), "radColorReverse", "__ColorReverse", column, this);
  AddRadio(FChoices, int(TColorChoice::Standard), "radColorStandard", "__ColorStandard", column, this);
  AddRadio(FChoices, int(TColorChoice::Custom), "radColorCustom", "__ColorCustom", column, this);

  auto* browseTab = new QPushButton(QStringLiteral("__Browse"), FCustom);
  browseTab->setObjectName(QStringLiteral("cmdTabColor"));
  auto* browseFont = new QPushButton(QStringLiteral("__Browse"), FCustom);
  browseFont->setObjectName(QStringLiteral("cmdFontColor"));
  for (QPushButton* button : {browseTab, browseFont}) button->setAutoDefault(false);
  auto* grid = new QGridLayout(FCustom);
  grid->setContentsMargins(20, 0, 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("__TabColor"), FCustom), 0, 0);
  grid->addWidget(FTabSwatch, 0, 1);
  grid->addWidget(browseTab, 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("__FontColor"), FCustom), 1, 0);
  grid->addWidget(FFontSwatch, 1, 1);
  grid->addWidget(browseFont, 1, 2);
  grid->setColumnStretch(3, 1);
  // Hidden with the other schemes, keeping its place so nothing below moves.
  QSizePolicy keepPlace = FCustom->sizePolicy();
  keepPlace.setRetainSizeWhenHidden(true);
  FCustom->setSizePolicy(keepPlace);
  column->addWidget(FCustom);

  column->addSpacing(8);
  column->addWidget(new QLabel(QStringLiteral("__Preview"), this));
  FPreview->setObjectName(QStringLiteral("pg"));
  FPreview->SetTabPosition(TTabPosition::Top);
  FPreview->InsertPage(FFirstSample, -1, true);
  FPreview->InsertPage(FSecondSample, -1, true);
  FPreview->SetActivePage(FFirstSample);
  // The strip over a strip of page, framed, as it sits in the window.
  for (QWidget* sample : {FFirstSample, FSecondSample}) {
    sample->setBackgroundRole(QPalette::Base);
    sample->setAutoFillBackground(true);
    sample->setFixedHeight(24);
  }
  auto* frame = new QFrame(this);
  frame->setFrameShape(QFrame::StyledPanel);
  frame->setMaximumWidth(360);
  auto* framed = new QVBoxLayout(frame);
  framed->setContentsMargins(1, 1, 1, 1);
  framed->addWidget(FPreview);
  column->addWidget(frame);
  CaptionPreviewTabs();

  connect(FChoices, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (checked) ShowColors();
  });
  connect(browseTab, &QPushButton::clicked, this,
          [this] { BrowseColor(FTabColor, Language().GetText("OPTIONS", "ChooseTabColor")); });
  connect(browseFont, &QPushButton::clicked, this,
          [this] { BrowseColor(FFontColor, Language().GetText("OPTIONS", "ChooseFontColor")); });
  connect(FPreview, &TVKPageControl::ActivePageChangedByUser, this, &TTabColorsPage::CaptionPreviewTabs);
}

void TTabColorsPage::SetColors(TColorChoice choice, const QColor& tab, const QColor& font) {
  FTabColor = tab;
  FFontColor = font;
  FChoices->button(int(choice))->setChecked(true);
  ShowColors();
}

TColorChoice TTabColorsPage::Choice() const { return static_cast<TColorChoice>(FChoices->checkedId()); }

void TTabColorsPage::SetBoldActiveTab(bool bold) {
  FPreview->SetBoldActiveTab(bold);
  FPreview->RefreshActiveFiller();
}

void TTabColorsPage::BrowseColor(QColor& color, const QString& title) {
  const QColor chosen = QColorDialog::getColor(color, this, title);
  if (!chosen.isValid()) return;
  color = chosen;
  ShowColors();
}

// The preview and the swatches show the colours of the chosen scheme; the
// custom colours are offered only with the custom scheme.
void TTabColorsPage::ShowColors() {
  const TColorChoice choice = Choice();
  FCustom->setVisible(choice == TColorChoice::Custom);
  Paint(FTabSwatch, FTabColor);
  Paint(FFontSwatch, FFontColor);
  const TTabColors colors = InactiveTabColors(ColorSchemeText(choice), FTabColor, FFontColor, palette());
  FPreview->SetInactiveTabColor(colors.Tab);
  FPreview->SetInactiveFontColor(colors.Font);
}

// Whichever tab is active reads as the active one.
void TTabColorsPage::CaptionPreviewTabs() {
  const QString active = Language().GetText("OPTIONS", "ActiveTab");
  const QString inactive = Language().GetText("OPTIONS", "InactiveTab");
  const bool firstActive = FPreview->ActivePage() == FFirstSample;
  FPreview->SetPageCaption(FFirstSample, firstActive ? active : inactive);
  FPreview->SetPageCaption(FSecondSample, firstActive ? inactive : active);
}
