#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QTcpServer>

// A small HTTP/1.0 server on 127.0.0.1 (port chosen by the system) for
// engine tests: each path answers a fixed page, a redirect or a status.
class THttpTestServer : public QObject {
  Q_OBJECT

 public:
  THttpTestServer();

  QString Url(const QString& path) const;
  void AddPage(const QString& path, const QByteArray& html, int status = 200);
  void AddRedirect(const QString& path, const QString& target);
  // The paths asked for, in order.
  const QStringList& Requests() const { return FRequests; }

 private:
  struct TResponse {
    int Status = 200;
    QByteArray Body;
    QByteArray Headers;
  };
  void Serve(QTcpSocket* socket);
  QByteArray Answer(const QString& path) const;

  QTcpServer FServer;
  QHash<QString, TResponse> FResponses;
  QStringList FRequests;
};
