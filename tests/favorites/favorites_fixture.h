/*
 * Fills a temporary directory with shortcuts, plain files and folders for the menu tests. Parent
 * folders are made as needed, and each creating call returns the full path, so a test can compare
 * it with what was read. The directory goes when the fixture object does.
 */
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

// A favorites folder in a temporary directory, filled file by file.
class TFavoritesFixture {
 public:
  QString Root() const { return FDir.path(); }
  QString Path(const QString& relative) const { return FDir.path() + "/" + relative; }

  QString Shortcut(const QString& relative, const QString& url) const {
    return File(relative, "[InternetShortcut]\r\nURL=" + url.toUtf8() + "\r\n");
  }
  QString File(const QString& relative, const QByteArray& content) const {
    const QString path = Path(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
  }
  QString Folder(const QString& relative) const {
    QDir().mkpath(Path(relative));
    return Path(relative);
  }

 private:
  QTemporaryDir FDir;
};
