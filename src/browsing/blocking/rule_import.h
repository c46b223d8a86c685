#pragma once

#include <QString>
#include <QStringList>

// Block-list entries taken from the lists other blockers use: a hosts file
// ("0.0.0.0 host" or "127.0.0.1 host", several hosts a line allowed) or the
// plain domain rules of an adblock-style filter list ("||host^" and
// "||host/path"). A hosts line blocks the host itself ("host/"); a domain
// rule also its subdomains ("host/" and "*.host/", with the path when there
// is one). Comments and blank lines are no rules. Every other rule (options
// after "$", exceptions, element hiding, wildcards, regular expressions) is
// skipped whole, never half understood.
struct TRuleImport {
  QStringList Entries;  // in the order met, without duplicates
  int SkippedLines = 0;
};

TRuleImport ImportBlockRules(const QString& text);
