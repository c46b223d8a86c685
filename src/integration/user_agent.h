#pragma once

#include <QString>
#include <QStringList>

class TRegHive;

// The program's token in the machine's list of user-agent tokens.
inline constexpr char kUserAgentToken[] = "Varkelion 7.2.2";

// Clears the list of the tokens this program and its predecessor left behind
// (names longer than 8 characters that begin with "WendoBrowse" or
// "Varkelion"), then, with add, registers this version's token. Run with add
// at start (when the option is on) and without it at the end.
void SetUserAgentToken(TRegHive& machine, bool add);

// The product tokens ("Varkelion/7.2.2") of the names in the list, in its
// order; a name's last blank becomes the "/" of the product and version,
// and characters a product token cannot hold are dropped.
QStringList UserAgentProducts(const TRegHive& machine);

// The engine's own user agent with the products appended.
QString UserAgentWithProducts(const QString& engineDefault, const QStringList& products);
