#pragma once

#include <QIcon>
#include <QRectF>

class QPainter;

// The program's mark: a "V" in a ring. The logo of the window and the
// application's icon (window lists, tray, dialogs) are drawn from it.
void PaintLogo(QPainter& painter, const QRectF& ring);
// The ring of the logo, in the colour of its light, from startAngle (1/16
// degree, as QPainter counts) over a quarter turn: the busy animation.
void PaintLogoLight(QPainter& painter, const QRectF& ring, int startAngle);
// The mark at the sizes desktops ask for.
QIcon ApplicationIcon();
