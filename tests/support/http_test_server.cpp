#include "support/http_test_server.h"

#include <QTcpSocket>

THttpTestServer::THttpTestServer() {
  FServer.listen(QHostAddress::LocalHost, 0);
  connect(&FServer, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* socket = FServer.nextPendingConnection()) {
      connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Serve(socket); });
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
}

QString THttpTestServer::Url(const QString& path) const {
  return QString("http://127.0.0.1:%1%2").arg(FServer.serverPort()).arg(path);
}

void THttpTestServer::AddPage(const QString& path, const QByteArray& html, int status,
                              const QByteArray& extraHeaders) {
  FResponses.insert(path, {status, html, "Content-Type: text/html; charset=utf-8\r\n" + extraHeaders});
}

QByteArray THttpTestServer::RequestHeader(const QString& path, const QByteArray& name) const {
  for (const QByteArray& line : FRequestHeaders.value(path)) {
    const qsizetype colon = line.indexOf(':');
    if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
      return line.mid(colon + 1).trimmed();
  }
  return {};
}

void THttpTestServer::AddWithHeaders(const QString& path, const QByteArray& body, const QByteArray& headers) {
  FResponses.insert(path, {200, body, headers});
}

void THttpTestServer::AddRedirect(const QString& path, const QString& target) {
  FResponses.insert(path, {302, {}, "Location: " + target.toUtf8() + "\r\n"});
}

void THttpTestServer::AddAttachment(const QString& path, const QString& fileName, const QByteArray& body,
                                    int heldFrom) {
  const QByteArray headers = "Content-Type: application/octet-stream\r\nContent-Disposition: attachment; filename=\"" +
                             fileName.toUtf8() + "\"\r\n";
  FResponses.insert(path, {200, body, headers, heldFrom});
}

void THttpTestServer::ReleaseHeld() {
  for (const auto& [socket, rest] : std::as_const(FHeld)) {
    if (!socket) continue;
    socket->write(rest);
    socket->disconnectFromHost();
  }
  FHeld.clear();
}

void THttpTestServer::Serve(QTcpSocket* socket) {
  if (!socket->canReadLine() || socket->property("answered").toBool()) return;
  const QList<QByteArray> requestLine = socket->readLine().trimmed().split(' ');
  const QString path = requestLine.size() > 1 ? QString::fromUtf8(requestLine[1]) : QString("/");
  socket->setProperty("answered", true);
  FRequests.append(path);
  FRequestHeaders.insert(path, socket->readAll().split('\n'));
  // A query the test did not name is answered by the page without it.
  const QString page = FResponses.contains(path) ? path : path.section(u'?', 0, 0);
  const TResponse response = FResponses.value(page, {404, "<html><body>Not found</body></html>", {}});
  if (response.HeldFrom >= 0) {
    socket->write(Head(response) + response.Body.left(response.HeldFrom));
    FHeld.append({socket, response.Body.mid(response.HeldFrom)});
    return;
  }
  socket->write(Head(response) + response.Body);
  socket->disconnectFromHost();
}

QByteArray THttpTestServer::Head(const TResponse& response) const {
  const QByteArray caching = response.Headers.contains("Cache-Control:") ? "" : "Cache-Control: no-store\r\n";
  return "HTTP/1.0 " + QByteArray::number(response.Status) + " Test\r\n" + response.Headers +
         "Content-Length: " + QByteArray::number(response.Body.size()) + "\r\n" + caching + "Connection: close\r\n\r\n";
}
