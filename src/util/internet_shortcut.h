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

// The shortcut text with its target set to `url`: the URL value of the
// [InternetShortcut] section is replaced (or the section added) and every
// other line of `existing` is kept. Line breaks in the address are escaped,
// so an address can never add values of its own to the file.
QByteArray ShortcutTextWithTarget(const QByteArray& existing, const QString& url);

// Writes the shortcut file whole (a temporary file, then a rename), keeping
// the other values of a shortcut already there. Throws EFileError when it
// cannot be written.
void WriteInternetShortcut(const QString& path, const QString& url);
