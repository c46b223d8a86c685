#pragma once

#include <QByteArray>
#include <QString>

// Internet shortcut files (".url"): INI text whose [InternetShortcut]
// section names the target in its URL value.

// True when the path's extension, in capitals, is ".URL".
bool IsInternetShortcut(const QString& path);

// The target address of the shortcut file, trimmed; empty when the file
// cannot be read or names none.
QString ShortcutTarget(const QString& path);
// The same for the file's bytes.
QString ShortcutTargetInText(const QByteArray& bytes);

// What a text stands for: the target of the existing shortcut file it names,
// else the text itself.
QString WithShortcutResolved(const QString& text);
