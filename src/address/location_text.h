#pragma once

#include <QString>
#include <QStringList>

// What the engine is asked to load for a text given to OpenLocation, so that
// any text becomes a navigation:
// - an address with a scheme ("https://…", "about:blank", "mailto:…") or a
//   file path ("/home/…") stays as it is;
// - a text that looks like a host name, with an optional port and path
//   ("example.com/a", "localhost:8080", "192.168.0.1", "[::1]:80") gets
//   "http://" in front;
// - anything else (words with blanks, one word that is no host) is a search
//   with the first entry of the search-engine list whose address holds "%s",
//   which is replaced by the form-encoded text.
// Without such an entry the text stays as it is. An empty text gives the
// empty text.
QString ResolveLocationText(const QString& text, const QStringList& searchEngines);

// A search page chosen from a menu: its first "%s" gets no words, which
// the search sites answer with their start page.
QString SearchPageAddress(const QString& address);

// The search address of the first search-engine entry (name=address) that
// has "%s" in its address, filled with the words; empty without one.
QString SearchAddress(const QStringList& searchEngines, const QString& words);
