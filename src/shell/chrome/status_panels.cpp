/*
 * Supplies the texts and the painting of the status bar's panels. DrawStatusPanel picks by panel
 * number what to take from the state: a picture by its index in the shared image list, and for two
 * of the panels a text beside it. The text functions return an empty string when there is nothing
 * to show.
 */
#include "shell/chrome/status_panels.h"

#include <QPainter>
#include <QRect>

#include "settings/language.h"

namespace {
constexpr int kTextOffset = 19;  // from the picture's left edge to the text

void DrawPicture(QPainter& painter, const QRect& rect, const QList<QPixmap>& images, int index) {
  // An index outside the list, such as -1, means no picture.
  if (index < 0 || index >= images.size()) return;
  const QPixmap& picture = images.at(index);
  // Centres the picture vertically: 16 pixels high in a panel of 20 leaves 2 above it.
  const int top = rect.top() + (rect.height() - picture.height()) / 2;
  painter.drawPixmap(rect.left() + 1, top, picture);
}

void DrawText(QPainter& painter, const QRect& rect, const QString& text) {
  // The picture starts 1 pixel in, so the text starts at 20. That space is kept even when no
  // picture is drawn.
  const QRect textRect = rect.adjusted(kTextOffset + 1, 0, 0, 0);
  const QString shown = painter.fontMetrics().elidedText(text, Qt::ElideRight, textRect.width());
  painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, shown);
}
}  // namespace

QList<int> StatusPanelWidths() { return {-1, 23, 75, 22, 50, 150}; }

// Levels outside 1 to 6 give no text, so the panel shows at most its picture.
QString EncryptionText(int secureLockLevel) {
  const TStringLoader& language = Language();
  switch (secureLockLevel) {
    case 1: return language.GetText("MAIN", "EncryptionMixed");
    case 2: return language.GetText("MAIN", "EncryptionUnknown");
    case 3: return language.GetText("MAIN", "Encryption40Bit");
    case 4: return language.GetText("MAIN", "Encryption56Bit");
    case 5: return language.GetText("MAIN", "EncryptionFortezza");
    case 6: return language.GetText("MAIN", "Encryption128Bit");
    default: return QString();
  }
}

QString ProgressText(int percent) {
  // A negative value means no progress to show; values above 100 are capped, so 130 reads "100%".
  if (percent < 0) return QString();
  return QString::number(qMin(percent, 100)) + u'%';
}

QString PrivacyPanelHint() { return ShortHint(Language().GetText("MAIN", "PrivacyReportHint")); }

void DrawStatusPanel(int panel, QPainter& painter, const QRect& rect, const TStatusPanelState& state,
                     const QList<QPixmap>& zoneImages) {
  switch (panel) {
    case spBlocked: DrawPicture(painter, rect, zoneImages, state.BlockedImage); break;
    case spSecure:
      DrawPicture(painter, rect, zoneImages, state.SecureImage);
      DrawText(painter, rect, state.Encryption);
      break;
    case spPrivacy: DrawPicture(painter, rect, zoneImages, state.PrivacyImage); break;
    case spZone:
      DrawPicture(painter, rect, zoneImages, state.ZoneImage);
      DrawText(painter, rect, state.ZoneName);
      break;
    // Other panels get nothing painted here.
    default: break;
  }
}
