#pragma once

#include <QByteArray>
#include <QString>

// The Internet shortcut a page is dragged as from the address bar's link
// icon.

// The file name (with ".url") made from the page's title: after its last
// "/" or "\" when the title holds "//" (a title that is an address),
// otherwise the title's letters A-Z and a-z, digits and blanks. A title
// that leaves nothing is named by the address's host, or "Shortcut".
QString ShortcutFileName(const QString& title, const QString& address);

// The file's contents: "[InternetShortcut]", CR LF, "URL=", the address,
// CR LF.
QByteArray ShortcutFileText(const QString& address);
