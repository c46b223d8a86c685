#pragma once

class QWebEngineProfile;

// Our error pages' scheme: registered before the engine starts (with
// PrepareQtWebEngine), served by a handler on the profile.
void RegisterErrorPageScheme();
void InstallErrorPageScheme(QWebEngineProfile* profile);
