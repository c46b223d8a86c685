#pragma once

#include <QFont>
#include <QString>

// Tabs are sized from their captions in the normal font, so a bold caption
// would not fit its tab. The trimmed caption with just enough blanks
// appended that the normal-weight text is as wide as the bold text, less
// one bold blank.
QString WithBoldFiller(const QString& caption, const QFont& font);
