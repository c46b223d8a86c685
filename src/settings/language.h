#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>

class QObject;

// The texts of one language file, held in memory. Every visible text of the
// program comes from here: windows carry keys instead of texts ("__Key" for a
// key of the section the window is translated with, "~~Key" for a key of
// GLOBAL), and code looks texts up directly.
//
// The file is INI text: lines are trimmed; empty lines and lines starting with
// ";" are skipped; "[name]" starts a section (lines before the first one are
// skipped); other lines are "key = text", split at the first "=". Sections and
// keys match without regard to letter case, the first occurrence of either
// wins, and the text is used exactly as written.
class TStringLoader {
 public:
  // A missing or unreadable file gives an empty set: every lookup then
  // answers its default.
  explicit TStringLoader(const QString& path = QString());
  // The texts of a language file's bytes.
  static TStringLoader FromBytes(const QByteArray& bytes);

  QString GetString(const QString& section, const QString& key, const QString& defaultText) const;
  QString GetGlobal(const QString& key, const QString& defaultText) const;
  bool Contains(const QString& section, const QString& key) const;

  // Lookups whose default shows what is missing: "UNDEFINED: MAIN > Key".
  QString GetText(const QString& section, const QString& key) const;
  QString GetGlobalText(const QString& key) const;

  // The section that "__" keys belong to; each translation of a window or
  // menu sets it first.
  const QString& CurrentSection() const { return FCurrentSection; }
  void SetCurrentSection(const QString& section) { FCurrentSection = section; }

  // The text a window's value stands for: for "__Key" the key of the current
  // section, for "~~Key" the key of GLOBAL. Empty when the value is a literal
  // text or the key has no text, so that the value stays as it is.
  QString TranslatedText(const QString& value) const;

  // Applies TranslatedText to a text property of an object. Objects without
  // that property, or whose value is empty or a literal, are left alone.
  // Answers whether the property changed.
  bool TranslateProperty(QObject* component, const char* propertyName) const;

 private:
  using TSection = QHash<QString, QString>;  // case-folded key -> text

  void Parse(const QString& text);

  QHash<QString, TSection> FSections;  // case-folded section name -> entries
  QString FCurrentSection;
};

// The process-wide loader. Until one is installed (and after nullptr is
// installed) lookups answer from an empty set, so early code and tests never
// need a language file.
TStringLoader& Language();
void InstallLanguage(std::unique_ptr<TStringLoader> loader);

// The file the program loads at start: the file named by the option
// LanguageFile in the languages folder, or "vkeng.ini" there when that names
// no file.
QString ChooseLanguageFile(const QString& languagesFolder, const QString& optionValue);

inline const QString kDefaultLanguageFile = QStringLiteral("vkeng.ini");

// Hints in language files may read "short|long": the short part is the tool
// tip, the long part the status-bar text. Without "|" both are the whole text.
QString ShortHint(const QString& hint);
QString LongHint(const QString& hint);
