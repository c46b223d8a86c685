#pragma once

class QWebEngineProfile;

// The scheme that answers blocked requests with the empty image: registered
// before the engine starts (with PrepareQtWebEngine), served by a handler on
// the profile.
void RegisterEmptyImageScheme();
void InstallEmptyImageScheme(QWebEngineProfile* profile);
