#pragma once

#include <QString>

// The host name of an address as the URL parser gives it (international
// names in their ASCII form), trimmed; empty when the address cannot be
// parsed or has no host.
QString UrlHost(const QString& url);

// The part of the address's host a site is known by: the host itself when it
// has at most one "." or is a numeric address; otherwise its last three labels
// when the last label has two letters (a country code, as in "example.co.uk"),
// else its last two.
QString RegistrableDomain(const QString& url);
