#include "groups/kelion_group.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "integration/mail.h"
#include "util/errors.h"

namespace {
QString WithoutLineBreaks(QString text) {
  return text.replace(QRegularExpression(QStringLiteral("[\r\n]+")), QStringLiteral(" "));
}
}  // namespace

TKelionGroup::TKelionGroup(TKelionGroupDialogs* dialogs, const QString& fileName) : FDialogs(dialogs) {
  if (fileName.isEmpty() || !QFileInfo::exists(fileName)) return;
  FFileName = fileName;
  const TKelionGroupRead read = ReadKelionGroupFile(fileName);
  FEntries = read.Entries;
  FReadError = read.Error;
}

bool TKelionGroup::IsKelionGroupFile(const QString& path) { return ::IsKelionGroupFile(path); }

void TKelionGroup::AddEntry(const QString& name, const QString& address, bool locked) {
  QString entryName = WithoutLineBreaks(name).remove(u'=').trimmed();
  if (entryName.isEmpty()) entryName = QStringLiteral("blank%1").arg(FEntries.size() + 1);
  FEntries.append({UniqueName(entryName), (locked ? QStringLiteral("*") : QString()) + WithoutLineBreaks(address)});
}

bool TKelionGroup::HoldsName(const QString& name) const {
  return std::any_of(FEntries.begin(), FEntries.end(),
                     [&name](const auto& entry) { return entry.first.compare(name, Qt::CaseInsensitive) == 0; });
}

QString TKelionGroup::UniqueName(const QString& name) const {
  QString unique = name;
  for (int number = 2; HoldsName(unique); ++number) unique = QStringLiteral("%1 (%2)").arg(name).arg(number);
  return unique;
}

bool TKelionGroup::Save() {
  if (!FReadError.isEmpty()) throw EFileError(FReadError);
  if (FFileName.isEmpty()) {
    const QString chosen = FDialogs ? FDialogs->ChooseFileToSave() : QString();
    if (chosen.isEmpty()) return false;
    if (QFileInfo::exists(chosen) && !FDialogs->ConfirmReplace(chosen)) return false;
    FFileName = chosen;
  }
  WriteKelionGroupFile(FFileName, FEntries);
  return true;
}

TGroupSendResult TKelionGroup::Send() const {
  if (FFileName.isEmpty() || !QFileInfo::exists(FFileName)) return TGroupSendResult::NoFile;
  TMailMessage message;
  message.Subject = QFileInfo(FFileName).completeBaseName();
  message.Attachments = {QFileInfo(FFileName).absoluteFilePath()};
  switch (SendMail(message)) {
    case TMailResult::Started: return TGroupSendResult::Started;
    case TMailResult::NoMailProgram: return TGroupSendResult::NoMailProgram;
    case TMailResult::CouldNotStart: return TGroupSendResult::CouldNotStart;
  }
  return TGroupSendResult::CouldNotStart;
}
