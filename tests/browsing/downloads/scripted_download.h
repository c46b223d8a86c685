/*
 * Plays the engine's part of a download for the tests, with real files on disk. TDownload picks
 * folder and name and calls StartTransfer; the test then calls Write and ends with Complete or
 * Fail, which report back to TDownload.
 */
#pragma once

#include <QDir>
#include <QFile>

#include <ostream>

#include "browsing/engine/download.h"

// Test output finds these by the argument's namespace, so they must sit in Qt's own.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* out) { *out << list.join(" | ").toStdString(); }
QT_END_NAMESPACE

// A download whose engine side the test plays: it writes the bytes it is
// told to the file the download chose.
class TScriptedDownload : public TDownload {
 public:
  explicit TScriptedDownload(const QString& name, const QString& mimeType = "application/octet-stream",
                             qint64 totalBytes = -1)
      : TDownload(name, "http://127.0.0.1/files/" + name, mimeType, totalBytes) {}

  QString WrittenPath() const { return FWritten; }
  bool Aborted() const { return FAborted; }

  void Write(const QByteArray& bytes, qint64 total = -1) {
    QFile file(FWritten);
    file.open(QIODevice::Append);
    file.write(bytes);
    file.close();
    // The size covers all writes so far, since each one appends.
    ReportProgress(file.size(), total);
  }
  void Complete() { ReportCompleted(FWritten); }
  void Fail(const QString& reason) { ReportFailed(reason, FWritten); }

 protected:
  void StartTransfer(const QString& folder, const QString& fileName) override {
    FWritten = QDir(folder).filePath(fileName);
    // Creates the file at once, so the partial name is taken before any data arrives.
    QFile(FWritten).open(QIODevice::WriteOnly);
  }
  // Only notes the call; removing the partial file is left to TDownload.
  void AbortTransfer() override { FAborted = true; }

 private:
  QString FWritten;
  bool FAborted = false;
};
