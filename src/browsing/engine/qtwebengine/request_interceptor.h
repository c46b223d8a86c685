#pragma once

class QWebEngineProfile;

// Puts every request of the profile's pages before the process' request
// filters (TRequestFilters).
void InstallRequestInterceptor(QWebEngineProfile* profile);
