#pragma once

#include <QString>

class TRegHive;

// A text value that the engine or another program keeps in the registry. Its
// absence, another type or an unreadable hive all give the empty text: what
// other programs store is never a reason to show an error.
QString ReadSharedString(TRegHive& hive, const QString& key, const QString& name);
