#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include "cleanup/wiper_thread.h"

// Every event of one wiper, in order, each as "Event name" with the file-name
// part of the item, so that expectations read like the run.
struct TWiperEvents {
  QStringList Events;
  qint64 Counted = -1;
  qint64 Finished = -1;
  QStringList Refusals;

  QStringList Named(const QString& event) const {
    QStringList names;
    for (const QString& line : Events)
      if (line.startsWith(event + ' ')) names.append(line.mid(event.size() + 1));
    return names;
  }
};

// Starts the wiper, waits for its end and delivers its queued events.
inline TWiperEvents RunWiper(TQRWiperThread* wiper) {
  TWiperEvents events;
  QObject context;
  const auto item = [&](const char* event) {
    return [&events, event](const QString& name, int) { events.Events.append(QString(event) + ' ' + QFileInfo(name).fileName()); };
  };
  QObject::connect(wiper, &TQRWiperThread::OnItemStart, &context, item("Start"));
  QObject::connect(wiper, &TQRWiperThread::OnItemWiped, &context, item("Wiped"));
  QObject::connect(wiper, &TQRWiperThread::OnItemWipeFailed, &context, item("WipeFailed"));
  QObject::connect(wiper, &TQRWiperThread::OnItemDeleted, &context, item("Deleted"));
  QObject::connect(wiper, &TQRWiperThread::OnItemDeleteFailed, &context, item("DeleteFailed"));
  QObject::connect(wiper, &TQRWiperThread::OnCounted, &context, [&](qint64 items, qint64, qint64) { events.Counted = items; });
  QObject::connect(wiper, &TQRWiperThread::OnFinished, &context,
                   [&](const QString&, qint64, qint64, qint64 items) { events.Finished = items; });
  QObject::connect(wiper, &TQRWiperThread::OnRefused, &context, [&](const QString& text) { events.Refusals.append(text); });
  QPointer<TQRWiperThread> guard(wiper);
  wiper->start();
  wiper->wait();
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return events;
}

inline void WriteFile(const QString& path, const QByteArray& content) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(content);
}

inline QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The names left below a folder, relative to it, sorted.
inline QStringList Left(const QString& folder) {
  QStringList names;
  QDir dir(folder);
  for (const QFileInfo& info : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
    names.append(info.fileName());
    if (info.isDir() && !info.isSymLink())
      for (const QString& inner : Left(info.filePath())) names.append(info.fileName() + '/' + inner);
  }
  names.sort();
  return names;
}
