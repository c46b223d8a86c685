#pragma once

#include <QList>
#include <QString>

class TRegHive;

// Entries other programs register for the Tools menu, one subkey each of
// the machine's extensions key: a program to start or a script to run in
// the active page.
struct TVKToolsMenuItem {
  QString Exec;     // program or document; wins over the script
  QString Script;   // the script text, loaded and cut
  QString HotIcon;  // icon file, optionally ",index"
  QString Hint;
  QString Caption;

  bool Valid() const { return (!Exec.isEmpty() || !Script.isEmpty()) && !Caption.isEmpty(); }
};

// The entry of one subkey; invalid when the key is missing. Text values are
// taken as they are, expandable ones with their environment variables
// expanded, other types are empty. A value naming a string of a platform
// library ("@library,-id") is empty: there are no such libraries here.
TVKToolsMenuItem ReadToolsMenuItem(const TRegHive& machine, const QString& subkey);

// The valid entries in menu order: the reverse of the subkeys' order.
QList<TVKToolsMenuItem> ToolsMenuItems(const TRegHive& machine);

// The script of a "Script" value: a file's text, cut; a "res://" address of
// a platform library's resource is empty (there are none here), and any
// other value is the script itself.
QString LoadExtensionScript(const QString& value);

// The code of a script file's text: what a <script> element holds (the rest
// unchanged when the element does not end), without blank lines, HTML
// comment marks and "//" lines, with every "external.menuArguments" (the
// page the menu was used on) turned into "window".
QString CutExtensionScript(const QString& text);

// The icon file of a HotIcon value (before its first comma).
QString ExtensionIconFile(const QString& hotIcon);
