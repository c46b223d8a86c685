#pragma once

#include <QString>
#include <functional>

// The name a wiped file is renamed to before it is deleted, so that the
// folder's directory entries no longer tell what it held: every ASCII letter
// becomes a random lower-case letter, every other character stays
// ("Abc_12.txt" becomes something like "qwe_12.rty"). randomBelow(n) gives a
// number in 0..n-1.
QString ScrambleName(const QString& name, const std::function<int(int)>& randomBelow);
QString ScrambleName(const QString& name);
