// The life of a download on disk: the partial name, the final name, and what
// a cancel or a failure leaves behind.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <functional>

#include "browsing/downloads/active_downloads.h"
#include "scripted_download.h"

namespace {
// Counts a signal's emissions.
struct TSignalCount {
  // The connection holds this object's address and ends only with the sender, so the counter must
  // stay in place for as long as the sender can emit. The lambda takes no arguments and so fits
  // signals of different signatures.
  template <typename Signal>
  TSignalCount(const TDownload* sender, Signal signal) {
    QObject::connect(sender, signal, sender, [this] { ++Count; });
  }
  int Count = 0;
};

// The marker text keeps a file that cannot be opened apart from an empty one.
QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Gives each test a temporary folder of its own. The count of active downloads is shared by the
// whole process, so a test that leaves a download active would upset the counts expected in
// others.
class DownloadTest : public ::testing::Test {
 protected:
  // Announces a download; the receiver decides while it is announced.
  TScriptedDownload* Announce(const QString& name, const std::function<void(TDownload*)>& receiver) {
    // The caller owns the returned download and deletes it, except when the request is refused:
    // then it is already due for deletion when this returns.
    auto* download = new TScriptedDownload(name);
    // The receiver is called directly, so its decision is made before Announce returns. There is
    // no context object to end the connection, and without the disconnect below a later
    // announcement would call a lambda whose captured locals are gone.
    const auto connection = QObject::connect(&EngineDownloads(), &TEngineDownloads::DownloadRequested, receiver);
    EngineDownloads().Announce(download);
    QObject::disconnect(connection);
    return download;
  }
  TScriptedDownload* AcceptedTo(const QString& target, TExistingFile existing = TExistingFile::Keep) {
    return Announce(QFileInfo(target).fileName(), [&](TDownload* d) { d->Accept(target, existing); });
  }
  // Hidden files are listed too, so a leftover cannot escape the comparison, and sorting by name
  // makes the order predictable.
  QStringList Files() const { return QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
  void WriteFile(const QString& name, const QByteArray& bytes) {
    QFile file(FDir.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
  }

  QTemporaryDir FDir;
};

TEST_F(DownloadTest, DataStaysUnderThePartialNameUntilComplete) {
  TScriptedDownload* download = AcceptedTo(FDir.filePath("report.pdf"));
  EXPECT_EQ(download->State(), TDownloadState::InProgress);
  EXPECT_EQ(ActiveDownloadCount(), 1);
  TSignalCount progress(download, &TDownload::Progress);
  TSignalCount finished(download, &TDownload::Finished);

  // The announced total of 11 is deliberately wrong: 6 + 4 = 10 bytes arrive, which shows that
  // completion replaces the total with the real size.
  download->Write("first ", 11);
  EXPECT_EQ(Files(), QStringList({"report.pdf.part"}));
  EXPECT_EQ(download->ReceivedBytes(), 6);
  EXPECT_EQ(download->TotalBytes(), 11);
  download->Write("half");
  download->Complete();

  EXPECT_EQ(Files(), QStringList({"report.pdf"}));
  EXPECT_EQ(Contents(FDir.filePath("report.pdf")), "first half");
  EXPECT_EQ(download->State(), TDownloadState::Completed);
  EXPECT_EQ(download->TargetPath(), FDir.filePath("report.pdf"));
  EXPECT_EQ(download->TotalBytes(), 10) << "once complete, the total is the saved size";
  EXPECT_EQ(progress.Count, 2);
  EXPECT_EQ(finished.Count, 1);
  EXPECT_EQ(ActiveDownloadCount(), 0);
  EXPECT_FALSE(QFile::permissions(download->TargetPath()) & QFile::ExeOwner);
  delete download;
}

TEST_F(DownloadTest, ExistingFilesAreKeptUnlessTheUserChoseToReplace) {
  WriteFile("a.txt", "mine");
  WriteFile("a.txt.part", "another download's");
  TScriptedDownload* numbered = AcceptedTo(FDir.filePath("a.txt"));
  // The partial name follows the numbered target, since a.txt itself is taken.
  EXPECT_EQ(numbered->WrittenPath(), FDir.filePath("a (1).txt.part"));
  numbered->Write("new");
  numbered->Complete();
  EXPECT_EQ(numbered->TargetPath(), FDir.filePath("a (1).txt"));
  EXPECT_EQ(Contents(FDir.filePath("a.txt")), "mine");

  TScriptedDownload* replacing = AcceptedTo(FDir.filePath("a.txt"), TExistingFile::Replace);
  replacing->Write("replaced");
  replacing->Complete();
  EXPECT_EQ(replacing->TargetPath(), FDir.filePath("a.txt"));
  EXPECT_EQ(Contents(FDir.filePath("a.txt")), "replaced");
  // The foreign a.txt.part is still there, so the replacing download gathered its data under
  // another partial name; otherwise the final rename would have taken that file away.
  EXPECT_EQ(Files(), QStringList({"a (1).txt", "a.txt", "a.txt.part"}));
  delete numbered;
  delete replacing;
}

TEST_F(DownloadTest, CancelAndFailureLeaveNoPartialFile) {
  TScriptedDownload* cancelled = AcceptedTo(FDir.filePath("big.iso"));
  TSignalCount cancelledSpy(cancelled, &TDownload::Cancelled);
  cancelled->Write("some");
  cancelled->Cancel();
  EXPECT_TRUE(cancelled->Aborted());
  EXPECT_EQ(cancelled->State(), TDownloadState::Cancelled);
  EXPECT_EQ(cancelledSpy.Count, 1);
  // The engine may still finish what it had under way: it is thrown away.
  cancelled->Write("late");
  // Write opens the file for appending, which creates it again if the cancel had removed it. This
  // report must therefore clean up without changing the state or producing a.iso-like final file.
  cancelled->Complete();
  EXPECT_EQ(cancelled->State(), TDownloadState::Cancelled);
  EXPECT_EQ(Files(), QStringList());

  // The same target as before, which also shows that the cancelled download no longer occupies the
  // name.
  TScriptedDownload* failed = AcceptedTo(FDir.filePath("big.iso"));
  TSignalCount failedSpy(failed, &TDownload::Failed);
  failed->Write("some");
  failed->Fail("Network error");
  EXPECT_EQ(failed->State(), TDownloadState::Failed);
  EXPECT_EQ(failed->ErrorText(), "Network error");
  ASSERT_EQ(failedSpy.Count, 1);
  EXPECT_EQ(Files(), QStringList());
  EXPECT_EQ(ActiveDownloadCount(), 0);
  delete cancelled;
  delete failed;
}

TEST_F(DownloadTest, AnUnacceptedRequestIsRefusedAndAcceptWorksOnlyWhileAnnounced) {
  // This receiver neither accepts nor claims, which counts as a refusal once the announcement
  // ends. The QPointer turns null on deletion, so the test can watch for it.
  QPointer<TScriptedDownload> refused = Announce("x.bin", [](TDownload* d) { EXPECT_EQ(ActiveDownloadCount(), 1); });
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->State(), TDownloadState::Cancelled);
  refused->Accept(FDir.filePath("x.bin"));
  EXPECT_TRUE(refused->WrittenPath().isEmpty()) << "too late to accept";
  // No event loop runs in the test, so the deferred deletion has to be delivered by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(refused) << "a refused request is deleted";

  // The first receiver to accept decides.
  TScriptedDownload* download = Announce("../y.bin", [&](TDownload* d) {
    EXPECT_EQ(d->FileName(), "y.bin");
    d->Accept(FDir.filePath("first/y.bin"));
    d->Accept(FDir.filePath("second/y.bin"));
  });
  EXPECT_EQ(download->WrittenPath(), FDir.filePath("first/y.bin.part")) << "the target's folder is made";
  // Deleting a download that is still in progress must also take it off the active count.
  delete download;
  EXPECT_EQ(ActiveDownloadCount(), 0);
}
// A download claimed to be answered later: its data gathers in the holding
// folder meanwhile, then goes where the answer says, or nowhere.
TEST_F(DownloadTest, AClaimedDownloadGathersItsDataUntilTheAnswer) {
  // Expects the plain name, so no other notes.txt.part may be left in the holding folder by
  // earlier tests.
  const QString held = QDir(HoldingDownloadsFolder()).filePath("notes.txt.part");
  TScriptedDownload* complete = Announce("notes.txt", [](TDownload* d) { EXPECT_TRUE(d->Claim()); });
  EXPECT_EQ(complete->State(), TDownloadState::Requested) << "no answer yet, and not refused";
  EXPECT_EQ(complete->WrittenPath(), held);
  complete->Write("all of it", 9);
  complete->Complete();
  EXPECT_EQ(complete->State(), TDownloadState::Requested);
  // Connected after Complete, so the one emission counted can only come from Accept.
  TSignalCount finished(complete, &TDownload::Finished);
  complete->Accept(FDir.filePath("notes.txt"));
  EXPECT_EQ(finished.Count, 1) << "complete before the answer: saved at once";
  EXPECT_EQ(Contents(FDir.filePath("notes.txt")), "all of it");
  EXPECT_FALSE(QFile::exists(held));
  delete complete;

  TScriptedDownload* refused = Announce("notes.txt", [](TDownload* d) { d->Claim(); });
  refused->Write("some");
  refused->Cancel();
  EXPECT_TRUE(refused->Aborted());
  // Cancelling alone must remove the gathered data here, as no later report from the engine
  // follows.
  EXPECT_TRUE(QDir(HoldingDownloadsFolder()).isEmpty());
  delete refused;
}
}  // namespace
