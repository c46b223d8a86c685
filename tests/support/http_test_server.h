#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>

// A small HTTP/1.0 server on 127.0.0.1 (port chosen by the system) for
// engine tests: each path answers a fixed page, a redirect or a status.
class THttpTestServer : public QObject {
  Q_OBJECT

 public:
  THttpTestServer();

  QString Url(const QString& path) const;
  // extraHeaders: whole header lines, each ending in "\r\n" ("Set-Cookie: a=1\r\n").
  void AddPage(const QString& path, const QByteArray& html, int status = 200, const QByteArray& extraHeaders = {});
  void AddRedirect(const QString& path, const QString& target);
  // An answer with header lines of its own ("Set-Cookie: a=b\r\n"); one that
  // names its own Cache-Control replaces the default "no-store".
  void AddWithHeaders(const QString& path, const QByteArray& body, const QByteArray& headers);
  // A file to download: "Content-Disposition: attachment" with the name.
  // With heldFrom set, only the body's first heldFrom bytes are sent (the
  // length announced is the whole body's) until ReleaseHeld.
  void AddAttachment(const QString& path, const QString& fileName, const QByteArray& body, int heldFrom = -1);
  // Sends the rest of every held answer and ends those connections.
  void ReleaseHeld();
  // The paths asked for, in order.
  const QStringList& Requests() const { return FRequests; }
  // A header of the last request for the path (its value); empty when the
  // path was not asked for or the request had no such header.
  QByteArray RequestHeader(const QString& path, const QByteArray& name) const;

 private:
  struct TResponse {
    int Status = 200;
    QByteArray Body;
    QByteArray Headers;
    int HeldFrom = -1;
  };
  void Serve(QTcpSocket* socket);
  QByteArray Head(const TResponse& response) const;

  QTcpServer FServer;
  QHash<QString, TResponse> FResponses;
  QStringList FRequests;
  QHash<QString, QList<QByteArray>> FRequestHeaders;  // path -> header lines of its last request
  QList<QPair<QPointer<QTcpSocket>, QByteArray>> FHeld;  // socket, the rest of its answer
};
