#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "settings/option_tables.h"

class TRegHive;

enum class TAutoCompleteStyle { acNone, acIE4, acIE5 };

// The usable screen size, for the computed defaults of Height and Width. The
// application installs a provider at start (this layer sees no screens);
// without one the size is 1024 x 768.
using TScreenSizeProvider = std::function<QSize()>;
void SetScreenSizeProvider(TScreenSizeProvider provider);

// The store of the user's settings: text values in the settings key of the
// hive it is given, and the load and save operations of the list files in the
// data folder. Nothing is cached: every read goes to the hive, every write is
// stored at once. A value stored with a non-text type fails to read with the
// registry's type error, which names the value.
class TVKOptions {
 public:
  // Creates the program key in the hive when it is missing.
  explicit TVKOptions(TRegHive& hive);

  bool GetBool(TBoolOption option) const;
  void SetBool(TBoolOption option, bool value);
  qint32 GetInt(TIntOption option) const;
  void SetInt(TIntOption option, qint32 value);
  QString GetStr(TStrOption option) const;
  void SetStr(TStrOption option, const QString& value);

  // The same access by value name in the settings key.
  bool ReadBoolValue(const QString& name, bool defaultValue) const;
  void WriteBoolValue(const QString& name, bool value);
  qint32 ReadIntValue(const QString& name, qint32 defaultValue) const;
  void WriteIntValue(const QString& name, qint32 value);
  QString ReadStrValue(const QString& name, const QString& defaultValue) const;
  void WriteStrValue(const QString& name, const QString& value);
  // Several values (name, text) of the settings key as one registry write.
  void WriteStrValues(const QList<QPair<QString, QString>>& values);

  // The text a boolean ("1", "0") and an integer option are stored as
  // (NewAction is kept in 0..2).
  static QString BoolText(bool value);
  static QString IntText(TIntOption option, qint32 value);

  TAutoCompleteStyle GetAutoCompleteStyle() const;
  void SetAutoCompleteStyle(TAutoCompleteStyle style);

  void DeleteObsoleteId();
  QStringList ListBrowserHelperObjects() const;

  // List files of the data folder. A list missing from the data folder is
  // taken from the legacy registry list of earlier versions or from the
  // program's default data, as each list allows, and most are then saved.
  QStringList LoadLastOpenSites();
  void SaveLastOpenSites(const QStringList& list);
  QStringList LoadAddressTools() const;
  void SaveAddressTools(const QStringList& list);
  QStringList LoadPopupList();
  void SavePopupList(const QStringList& list);
  QStringList LoadSearchEngines();
  void SaveSearchEngines(const QStringList& list);
  QStringList LoadSearchBarList() const;
  void SaveSearchBarList(const QStringList& list);
  QStringList LoadQuickSearch();
  void SaveQuickSearch(const QStringList& list);
  QStringList LoadAliases();
  void SaveAliases(const QStringList& list);
  QStringList LoadTranslators();
  void SaveTranslators(const QStringList& list);

  // Replaces the data-folder file fileName with the list.
  void SaveList(const QString& fileName, const QStringList& list);

  // The entries name=data of a legacy list kept under the settings key; the
  // popup list's subkey is read in its own way (addresses only, sorted).
  QStringList ImportRegistryList(const QString& subkey) const;

 private:
  friend class TStartupReads;
  std::optional<QString> StoredText(const QString& key, const QString& name) const;
  QStringList LoadWithImportAndSeed(const QString& fileName, const QString& subkey);
  QString SubkeyPath(const QString& subkey) const;

  TRegHive& FHive;
  QStringList* FFailedReads = nullptr;  // set while start-up reads take defaults
};

// The reads of the start: while one is open, a value stored with another
// type than text reads as missing (the option takes its default) instead of
// failing, so that one damaged value cannot keep the browser from opening.
// Each such value's message is kept once, for the start to show when its
// window is up.
class TStartupReads {
 public:
  explicit TStartupReads(TVKOptions& options);
  ~TStartupReads();
  TStartupReads(const TStartupReads&) = delete;
  TStartupReads& operator=(const TStartupReads&) = delete;

  // Ends the start-up reads (later reads fail again) and hands over the
  // messages.
  QStringList Finish();

 private:
  TVKOptions* FOptions;
  QStringList FMessages;
};

// The process's store, on the current user's hive; made on first use.
TVKOptions& Options();
