#pragma once

#include <QList>
#include <QPixmap>
#include <QString>

class QPainter;
class QRect;

// The status bar's panels.
enum TStatusPanel {
  spText = 0,      // status text or hint; fills what the others leave
  spBlocked = 1,   // blocked-popup mark
  spSecure = 2,    // secure-page lock and encryption text
  spPrivacy = 3,   // privacy-impacted mark
  spProgress = 4,  // load progress
  spZone = 5,      // security zone picture and name
};

// The panels' widths in order; -1 fills the rest.
QList<int> StatusPanelWidths();

// The encryption text of a secure-lock level (1 mixed, 2 unknown, 3 40-bit,
// 4 56-bit, 5 Fortezza, 6 128-bit); empty for 0 and any other level.
QString EncryptionText(int secureLockLevel);

// The progress panel's text: the percentage (at most 100) and "%"; empty
// while no progress is reported (a negative value).
QString ProgressText(int percent);

// The privacy panel's hint.
QString PrivacyPanelHint();

// What the owner-drawn panels show: picture indexes into the zone images
// (-1 none) and texts.
struct TStatusPanelState {
  int BlockedImage = -1;
  int SecureImage = -1;
  QString Encryption;
  int PrivacyImage = -1;
  int ZoneImage = -1;
  QString ZoneName;
};

// Draws an owner-drawn panel (1, 2, 3 or 5): its picture at the left, and
// for panels 2 and 5 the text 19 pixels to its right. Other panels draw
// nothing.
void DrawStatusPanel(int panel, QPainter& painter, const QRect& rect, const TStatusPanelState& state,
                     const QList<QPixmap>& zoneImages);
