#pragma once

class QWebEngineProfile;

// Puts the profile's cookies under the process' cookie rules (CookieRules):
// a site that may keep no cookie at all neither gets nor sends one; a cookie
// of a kind its site may not keep is taken out again as soon as it arrives,
// a stored one kept for the session instead where the session allows it.
void InstallCookieRules(QWebEngineProfile* profile);
