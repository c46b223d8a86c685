#pragma once

#include <QStringList>

// The addresses typed into the address bar, kept as the values url1, url2, …
// of the current user's typed-addresses key, most recent first.

// At most `count` addresses, read in order until a value is missing or empty.
QStringList LoadTypedUrls(int count);

// Replaces the stored addresses with `urls` in one atomic change of the
// registry; an empty list leaves the key empty. Throws ERegistryWriteError
// when the hive cannot be saved.
void SaveTypedUrls(const QStringList& urls);
