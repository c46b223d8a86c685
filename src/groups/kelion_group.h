#pragma once

#include <QString>

#include "groups/kelion_group_file.h"

// What a group asks the person while it is saved: where to save a group that
// has no file yet, and whether to replace a file that is there.
class TKelionGroupDialogs {
 public:
  virtual ~TKelionGroupDialogs() = default;
  // The chosen path; empty when the person cancelled.
  virtual QString ChooseFileToSave() = 0;
  virtual bool ConfirmReplace(const QString& path) = 0;
};

enum class TGroupSendResult { NoFile, Started, NoMailProgram, CouldNotStart };

// A group being worked on by one command: its entries name=value in tab
// order and its file (empty until it has one). Entry names are unique
// without regard to letter case: a later entry whose name the group holds
// already gets " (2)", " (3)", ... so that no tab is lost.
class TKelionGroup {
 public:
  // Reads the file when it exists; otherwise the group is empty and has no
  // file. A file that is there but cannot be read leaves ReadError set; such
  // a group is never saved back over it.
  TKelionGroup(TKelionGroupDialogs* dialogs, const QString& fileName);

  static bool IsKelionGroupFile(const QString& path);

  // An empty name becomes "blank" followed by the entry's number; every "="
  // and line break leaves the name, the address keeps no line break either.
  void AddEntry(const QString& name, const QString& address, bool locked);
  void Clear() { FEntries.clear(); }

  // Writes the entries to the group's file, asking for one first when there
  // is none. False when the person cancelled or declined to replace a file.
  // Throws EFileError when the file cannot be written (the old one stays).
  bool Save();

  // Hands the group's file to the desktop's mail program as an attachment.
  TGroupSendResult Send() const;

  const TKelionGroupEntries& Entries() const { return FEntries; }
  QString FileName() const { return FFileName; }
  QString ReadError() const { return FReadError; }

 private:
  bool HoldsName(const QString& name) const;
  QString UniqueName(const QString& name) const;

  TKelionGroupDialogs* FDialogs;
  QString FFileName;
  QString FReadError;
  TKelionGroupEntries FEntries;
};
