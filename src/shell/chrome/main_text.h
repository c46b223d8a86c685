#pragma once

#include <QString>

// The text of a "__Key" value of the main window's language section (MAIN),
// or of a "~~Key" value of GLOBAL. A key the language file lacks, and a value
// without a prefix, come back as they are, the way translated windows show
// them. Null stays null.
QString MainText(const char* value);
