// What a page asks of the browser on the real engine: feature permissions,
// certificate errors, the end of its render process.
#include <gtest/gtest.h>

#include <signal.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <memory>
#include <set>

#include "browsing/engine/error_pages.h"
#include "browsing/engine/qtwebengine/engine_profile.h"
#include "browsing/engine/qtwebengine/qt_web_browser.h"
#include "platform/folders.h"
#include "settings/language.h"
#include "support/http_test_server.h"
#include "support/script_result.h"
#include "support/wait_for.h"

namespace {
QByteArray SupportFile(const QString& name) {
  QFile file(QStringLiteral(VK_TEST_SUPPORT_DIR "/") + name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An HTTPS server on 127.0.0.1 with a self-signed certificate, answering one
// page for every path.
class TTlsTestServer : public QObject {
 public:
  explicit TTlsTestServer(const QByteArray& html) : FHtml(html) {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(SupportFile("tls_test_cert.pem")));
    configuration.setPrivateKey(QSslKey(SupportFile("tls_test_key.pem"), QSsl::Rsa));
    FServer.setSslConfiguration(configuration);
    FServer.listen(QHostAddress::LocalHost, 0);
    connect(&FServer, &QTcpServer::pendingConnectionAvailable, this, [this] {
      while (QTcpSocket* socket = FServer.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
  }
  QString Url(const QString& path) const { return QString("https://127.0.0.1:%1%2").arg(FServer.serverPort()).arg(path); }

 private:
  void Answer(QTcpSocket* socket) {
    if (!socket->canReadLine() || socket->property("answered").toBool()) return;
    socket->setProperty("answered", true);
    socket->write("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(FHtml.size()) +
                  "\r\nConnection: close\r\n\r\n" + FHtml);
    socket->disconnectFromHost();
  }

  QSslServer FServer;
  QByteArray FHtml;
};

class PageSafetyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallLanguage(std::make_unique<TStringLoader>(ProgramFolder() + "/Languages/vkeng.ini"));
    InstallQtWebEngine();
    FServer.AddPage("/a.htm", "<html><head><title>Page A</title></head><body>a</body></html>");
    FServer.AddPage("/b.htm", "<html><head><title>Page B</title></head><body>b</body></html>");
    FServer.AddPage("/video.htm", "<html><head><title>Video</title></head><body style='margin:0'>"
                                  "<button id=full style='width:100%;height:400px' "
                                  "onclick='document.documentElement.requestFullscreen()'>full</button></body></html>");
    FServer.AddPage("/notify.htm", "<html><head><title>Asking</title></head><body><script>"
                                   "Notification.requestPermission().then(function(p){document.title='answer '+p;});"
                                   "</script></body></html>");
    FControl = MakeControl();
    QObject::connect(FControl.get(), &TWebBrowser::PermissionRequested,
                     [this](const TPermissionRequest& request) { FAsked.append(request); });
  }
  void TearDown() override {
    FControl.reset();
    InstallLanguage(nullptr);
  }

  static std::unique_ptr<TQtWebBrowser> MakeControl() {
    auto control = std::make_unique<TQtWebBrowser>();
    control->resize(640, 480);
    control->show();
    return control;
  }
  // Navigates and waits until the page has the title.
  static void LoadTitled(TQtWebBrowser& control, const QString& url, const QString& title) {
    control.Navigate(url);
    ASSERT_TRUE(WaitFor([&] { return control.LocationName() == title && !control.Busy(); }))
        << url.toStdString() << " shows " << control.LocationURL().toStdString() << " "
        << control.LocationName().toStdString();
  }
  static QString Text(const QString& key) { return Language().GetText("PAGE_ERRORS", key); }

  THttpTestServer FServer;
  std::unique_ptr<TQtWebBrowser> FControl;
  QList<TPermissionRequest> FAsked;
};
}  // namespace

TEST_F(PageSafetyTest, APermissionGrantedHoldsForTheSite) {
  FControl->Navigate(FServer.Url("/notify.htm"));
  ASSERT_TRUE(WaitFor([&] { return !FAsked.isEmpty(); }));
  EXPECT_EQ(FAsked[0].Site, FServer.Url(QString()));
  EXPECT_EQ(FAsked[0].Feature, TPageFeature::Notifications);
  // The page waits for the answer (its title may arrive after the request).
  EXPECT_TRUE(WaitFor([&] { return FControl->LocationName() == "Asking"; }));
  FAsked[0].Answer(true);
  ASSERT_TRUE(WaitFor([&] { return FControl->LocationName() == "answer granted"; }));

  // Another control, the same site: answered without asking.
  std::unique_ptr<TQtWebBrowser> other = MakeControl();
  bool asked = false;
  QObject::connect(other.get(), &TWebBrowser::PermissionRequested, [&](const TPermissionRequest&) { asked = true; });
  LoadTitled(*other, FServer.Url("/notify.htm"), "answer granted");
  EXPECT_FALSE(asked);
}

TEST_F(PageSafetyTest, APermissionDeniedStaysDenied) {
  FControl->Navigate(FServer.Url("/notify.htm"));
  ASSERT_TRUE(WaitFor([&] { return !FAsked.isEmpty(); }));
  FAsked[0].Answer(false);
  ASSERT_TRUE(WaitFor([&] { return FControl->LocationName() == "answer denied"; }));
  FControl->RunScript("Notification.requestPermission().then(function(p){document.title='again '+p;})");
  ASSERT_TRUE(WaitFor([&] { return FControl->LocationName() == "again denied"; }));
  EXPECT_EQ(FAsked.size(), 1);
}

TEST_F(PageSafetyTest, TheAskingSiteIsNamedInItsAsciiFormAndNoFeaturePassesForAnother) {
  Q_EMIT FControl->Page()->featurePermissionRequested(QUrl("https://b\u00fccher.de:8443"),
                                                      QWebEnginePage::Geolocation);
  ASSERT_EQ(FAsked.size(), 1);
  EXPECT_EQ(FAsked[0].Site, "https://xn--bcher-kva.de:8443") << "a look-alike name cannot pass for another";

  // Every feature this engine declares, and only those: a number outside
  // them is no valid value of the engine's type. The user is asked about
  // each as itself, or not at all, never as another feature.
  FAsked.clear();
  const QMetaEnum features = QMetaEnum::fromType<QWebEnginePage::Feature>();
  for (int i = 0; i < features.keyCount(); ++i)
    Q_EMIT FControl->Page()->featurePermissionRequested(QUrl("https://example.org"),
                                                        static_cast<QWebEnginePage::Feature>(features.value(i)));
  std::set<TPageFeature> asked;
  for (const TPermissionRequest& request : FAsked) asked.insert(request.Feature);
  EXPECT_EQ(asked.size(), static_cast<size_t>(FAsked.size())) << "two features were named alike";
}

TEST_F(PageSafetyTest, AKilledRenderProcessLeavesOurPageWithReload) {
  LoadTitled(*FControl, FServer.Url("/a.htm"), "Page A");
  std::unique_ptr<TQtWebBrowser> other = MakeControl();
  LoadTitled(*other, FServer.Url("/b.htm"), "Page B");

  const qint64 pid = FControl->Page()->renderProcessPid();
  ASSERT_GT(pid, 0);
  ASSERT_EQ(kill(static_cast<pid_t>(pid), SIGKILL), 0);
  ASSERT_TRUE(WaitFor([&] { return FControl->LocationName() == Text("CrashedTitle") && !FControl->Busy(); }))
      << FControl->LocationURL().toStdString();
  EXPECT_TRUE(TErrorPages::IsErrorPageAddress(QUrl(FControl->LocationURL())));
  EXPECT_TRUE(ScriptResult(*FControl, "document.body.innerText").toString().contains(FServer.Url("/a.htm")));

  LoadTitled(*other, FServer.Url("/a.htm"), "Page A");

  // The button, and a reload of the error page, load the address again.
  FControl->RunScript("document.querySelector('a.button').click()");
  ASSERT_TRUE(WaitFor([&] { return FControl->LocationURL() == FServer.Url("/a.htm") && !FControl->Busy(); }));
  EXPECT_EQ(FControl->LocationName(), "Page A");
  ASSERT_EQ(kill(static_cast<pid_t>(FControl->Page()->renderProcessPid()), SIGKILL), 0);
  ASSERT_TRUE(WaitFor([&] { return FControl->LocationName() == Text("CrashedTitle") && !FControl->Busy(); }));
  FControl->Refresh();
  ASSERT_TRUE(WaitFor([&] { return FControl->LocationURL() == FServer.Url("/a.htm") && !FControl->Busy(); }));
}

TEST_F(PageSafetyTest, AnInvalidCertificateShowsOurPageUntilTheUserContinues) {
  TTlsTestServer secure("<html><head><title>Secret</title></head><body>inside</body></html>");
  const QString address = secure.Url("/inside.htm");
  LoadTitled(*FControl, address, Text("CertificateTitle"));
  EXPECT_TRUE(TErrorPages::IsErrorPageAddress(QUrl(FControl->LocationURL())));
  const QString text = ScriptResult(*FControl, "document.body.innerText").toString();
  EXPECT_TRUE(text.contains(address)) << text.toStdString();
  EXPECT_TRUE(text.contains(Text("GoBack")));
  const QString continueLink =
      ScriptResult(*FControl, "Array.from(document.links).map(function(a){return a.href;})"
                          ".filter(function(h){return h.indexOf('//continue/')>0;})[0] || ''")
          .toString();
  ASSERT_FALSE(continueLink.isEmpty()) << "a self-signed certificate may be passed";

  // A page of the web cannot press the button, even knowing its address.
  LoadTitled(*FControl, FServer.Url("/a.htm"), "Page A");
  FControl->RunScript(QString("location.href = '%1'; setTimeout(function(){document.title='tried';}, 300);")
                          .arg(continueLink));
  ASSERT_TRUE(WaitFor([&] { return FControl->LocationName() == "tried"; }));
  EXPECT_EQ(FControl->LocationURL(), FServer.Url("/a.htm"));
  LoadTitled(*FControl, address, Text("CertificateTitle"));

  FControl->RunScript(QString("location.href = '%1'").arg(continueLink));
  ASSERT_TRUE(WaitFor([&] { return FControl->LocationName() == "Secret" && !FControl->Busy(); }))
      << FControl->LocationURL().toStdString();
  EXPECT_EQ(FControl->LocationURL(), address);
}

TEST_F(PageSafetyTest, PageFullScreenIsAcceptedAndEscLeavesIt) {
  LoadTitled(*FControl, FServer.Url("/video.htm"), "Video");
  QList<bool> requests;
  QObject::connect(FControl.get(), &TWebBrowser::PageFullScreenRequested, [&](bool on) { requests.append(on); });
  // Full screen needs a click of the user, not a script; the first clicks may
  // come before the page can take them.
  QWidget* input = FControl->InputWidget();
  const QPointF at(50, 50);
  auto click = [&] {
    QMouseEvent press(QEvent::MouseButtonPress, at, input->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, input->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(input, &press);
    QApplication::sendEvent(input, &release);
  };
  ASSERT_TRUE(WaitFor([&] {
    if (requests.isEmpty()) click();
    return !requests.isEmpty();
  }));
  EXPECT_EQ(requests, QList<bool>{true});
  ASSERT_TRUE(WaitFor([&] { return ScriptResult(*FControl, "document.fullscreenElement !== null").toBool(); }));

  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(FControl->InputWidget(), &esc);
  ASSERT_TRUE(WaitFor([&] { return requests == QList<bool>({true, false}); }));
  EXPECT_TRUE(WaitFor([&] { return ScriptResult(*FControl, "document.fullscreenElement === null").toBool(); }));

  // A page that dies in full screen gives the window back.
  requests.clear();
  ASSERT_TRUE(WaitFor([&] {
    if (requests.isEmpty()) click();
    return !requests.isEmpty();
  }));
  ASSERT_EQ(kill(static_cast<pid_t>(FControl->Page()->renderProcessPid()), SIGKILL), 0);
  EXPECT_TRUE(WaitFor([&] { return requests == QList<bool>({true, false}); }));
}
