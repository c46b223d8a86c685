#pragma once

#include <QList>
#include <QString>

// The installed applications that can edit a page, for the edit-page menu.
struct THtmlEditor {
  QString Caption;  // the application's name
  QString Id;       // its desktop-file ID, kept in the menu entry's hint
};

// Every offered application that declares text/html, by caption.
QList<THtmlEditor> ListHtmlEditors();

// Starts the editor with the desktop-file ID `id` on the file. False when no
// listed editor has that ID or it could not be started.
bool EditWith(const QString& id, const QString& filePath);
