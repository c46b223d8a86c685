#include "profile_check.h"

#include <QDir>
#include <QFile>

#include "groups/kelion_group_file.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "settings/data_files.h"
#include "settings/list_file.h"
#include "save_watch.h"

namespace {

void CheckHives(TProfileCheck& check) {
  const QList<std::pair<const char*, const char*>> hives = {
      {"user.reg", "HKEY_CURRENT_USER"}, {"machine.reg", "HKEY_LOCAL_MACHINE"}, {"classes.reg", "HKEY_CLASSES_ROOT"}};
  for (const auto& [name, root] : hives) {
    QFile file(ConfigFolder() + "/" + name);
    if (!file.exists()) continue;
    ++check.FilesChecked;
    if (!file.open(QIODevice::ReadOnly)) {
      check.Faults << QString("%1 cannot be read").arg(name);
      continue;
    }
    try {
      TRegHiveData::Parse(file.readAll(), root);
    } catch (const ERegistryParseError& error) {
      check.Faults << QString("%1 does not parse: %2").arg(name, error.what());
    }
  }
}

void CheckListFiles(const QList<QStringList>& knownTabSets, TProfileCheck& check) {
  const QDir data(DataFolder());
  for (const QString& name : data.entryList({"*.dat"}, QDir::Files)) {
    ++check.FilesChecked;
    QStringList lines;
    try {
      lines = LoadListFile(data.filePath(name));
    } catch (const EVarkelionError& error) {
      check.Faults << QString("%1 cannot be read: %2").arg(name, error.what());
      continue;
    }
    if (name == ListFiles::kLastOpenSites && !knownTabSets.contains(TabSet(lines)))
      check.Faults << QString("last.dat holds tabs the run never had: %1").arg(lines.join(' '));
    if (name == ListFiles::kToolbar && lines.isEmpty()) check.Faults << "toolbar.dat is empty";
  }
}

void CheckGroupFiles(TProfileCheck& check) {
  const QDir groups(KelionGroupsFolder());
  for (const QString& name : groups.entryList({"*.kgf"}, QDir::Files)) {
    ++check.FilesChecked;
    if (ReadKelionGroupEntries(groups.filePath(name)).isEmpty())
      check.Faults << QString("group file %1 holds no tabs").arg(name);
  }
}

void CheckNothingSetAsideOrLeft(TProfileCheck& check) {
  for (const QString& folder : {ConfigFolder(), DataFolder(), KelionGroupsFolder()}) {
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
      if (name.endsWith(".corrupt"))
        check.Faults << QString("%1 was set aside as damaged").arg(name);
      else if (TSaveWatch::IsSaveTemporary(name))
        check.LeftOverTemporaries << dir.filePath(name);
    }
  }
}

}  // namespace

QStringList TabSet(const QStringList& lastDatLines) {
  QStringList addresses;
  for (const QString& line : lastDatLines) addresses << TNameValueList::ValueIn(line);
  addresses.sort();
  return addresses;
}

TProfileCheck CheckProfile(const QList<QStringList>& knownTabSets) {
  TProfileCheck check;
  CheckHives(check);
  CheckListFiles(knownTabSets, check);
  CheckGroupFiles(check);
  CheckNothingSetAsideOrLeft(check);
  return check;
}
