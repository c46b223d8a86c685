#pragma once

class QWebEngineProfile;
class TPageScript;

// Call before the QApplication is made: the engine shares OpenGL contexts
// with the widgets, and its sandbox cannot run for the root user, so it is
// switched off then (and only then).
void PrepareQtWebEngine();

// Installs the Qt WebEngine controls as the program's page engine and records
// the engine's version. Call once the QApplication exists.
void InstallQtWebEngine();

// The one profile of the process: cookies and local storage in the
// application's data location, the HTTP cache in the cache folder, our page
// script in every frame, cookies under the cookie rules, and the pages'
// notifications shown on the desktop. Made on first use.
QWebEngineProfile* EngineProfile();
const TPageScript& EnginePageScript();
