#pragma once

#include <QString>

// The name of a security zone (0 local computer .. 4 restricted sites) in
// the words of the language file; empty for a number outside them.
QString ZoneName(int zone);
