// A page's dialogs and sign-in requests on the real engine reach the installed
// dialogs service, and its answers reach the page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <memory>

#include "browsing/engine/page_dialogs.h"
#include "browsing/engine/qtwebengine/engine_profile.h"
#include "browsing/engine/qtwebengine/qt_web_browser.h"
#include "support/click_page.h"
#include "support/http_test_server.h"
#include "support/wait_for.h"

namespace {
// Records every dialog as "Kind site message [offer]" and answers as told.
class TRecordingDialogs : public TPageDialogs {
 public:
  QStringList Calls;
  QList<TAuthRequest> AuthRequests;
  QList<QWidget*> Owners;
  bool Accept = true;
  bool TickStopWhenOffered = false;
  QString PromptAnswer;
  bool LeaveAnswer = true;
  std::optional<TCredentials> Credentials;
  QStringList ChosenFiles;

  TPageDialogResult Alert(const TPageDialogContext& context, const QString& message) override {
    return Record("Alert", context, message);
  }
  TPageDialogResult Confirm(const TPageDialogContext& context, const QString& message) override {
    return Record("Confirm", context, message);
  }
  TPageDialogResult Prompt(const TPageDialogContext& context, const QString& message, QString& text) override {
    const TPageDialogResult result = Record("Prompt", context, message + " default=" + text);
    text = PromptAnswer;
    return result;
  }
  bool ConfirmLeave(const TPageDialogContext& context) override {
    Record("Leave", context, {});
    return LeaveAnswer;
  }
  QStringList ChooseFiles(const TPageDialogContext& context, TFileChooserMode, const QStringList&,
                          const QStringList& acceptedTypes) override {
    QStringList types = acceptedTypes;
    types.sort();
    Record("Files", context, types.join(','));
    return ChosenFiles;
  }
  std::optional<TCredentials> Authenticate(QWidget* owner, const TAuthRequest& request) override {
    Owners.append(owner);
    AuthRequests.append(request);
    return Credentials;
  }

 private:
  TPageDialogResult Record(const QString& kind, const TPageDialogContext& context, const QString& message) {
    Owners.append(context.Owner);
    Calls.append(QStringList({kind, context.Site, message}).join(' ') + (context.OfferStop ? " [offer]" : ""));
    return {Accept, context.OfferStop && TickStopWhenOffered};
  }
};

// Answers one page behind HTTP basic authentication: 401 with its realm
// until the request carries the right user name and password.
class TAuthServer : public QObject {
 public:
  TAuthServer(QByteArray realm, QByteArray userPassword) : FRealm(realm), FUserPassword(userPassword) {
    FServer.listen(QHostAddress::LocalHost, 0);
    connect(&FServer, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = FServer.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Serve(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
  }
  QString Url() const { return QString("http://127.0.0.1:%1/secret.htm").arg(FServer.serverPort()); }

 private:
  void Serve(QTcpSocket* socket) {
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n")) return;
    const bool granted = request.contains("Authorization: Basic " + FUserPassword.toBase64() + "\r\n");
    const QByteArray body = granted ? "<html><head><title>Secret</title></head><body>in</body></html>"
                                    : "<html><head><title>Denied</title></head><body>no</body></html>";
    socket->write((granted ? "HTTP/1.0 200 OK\r\n" : "HTTP/1.0 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"" +
                                                          FRealm + "\"\r\n") +
                  "Content-Type: text/html\r\nContent-Length: " + QByteArray::number(body.size()) +
                  "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
  }

  QTcpServer FServer;
  QByteArray FRealm;
  QByteArray FUserPassword;
};

TEST(PageSite, SchemeHostAndPortOfTheOrigin) {
  const QList<std::pair<QString, QString>> cases = {
      {"https://example.com/path?q=1", "https://example.com"},
      {"http://127.0.0.1:8080/", "http://127.0.0.1:8080"},
      {"http://[::1]:81/", "http://[::1]:81"},
      {"http://b\u00fccher.example/", "http://xn--bcher-kva.example"},
      {"file:///tmp/page.htm", ""},
      {"data:text/html,x", ""},
  };
  for (const auto& [origin, site] : cases) EXPECT_EQ(PageSite(QUrl(origin)), site) << origin.toStdString();
}

class PageDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallQtWebEngine();
    auto dialogs = std::make_unique<TRecordingDialogs>();
    FDialogs = dialogs.get();
    SetPageDialogs(std::move(dialogs));
    FServer.AddPage("/alert.htm", "<html><body><script>alert('Hello from the page')</script></body></html>");
    FServer.AddPage("/form.htm", "<html><head><title>Form</title></head><body>"
                                 "<input id=file type=file accept='.txt,image/png'>"
                                 "<script>onbeforeunload = function(e) { e.preventDefault(); return 'x'; };"
                                 "onmousedown = function() { window.clicked = true; };</script>"
                                 "</body></html>");
    FServer.AddPage("/plain.htm", "<html><head><title>Plain</title></head><body>plain</body></html>");
    FControl = std::make_unique<TQtWebBrowser>();
    FControl->resize(640, 480);
    FControl->show();
  }
  void TearDown() override {
    FControl.reset();
    SetPageDialogs(nullptr);
  }

  void Load(const QString& url) {
    int completes = 0;
    auto connection = QObject::connect(FControl.get(), &TWebBrowser::DocumentComplete,
                                       [&](TFrameId frame, const QString&) {
                                         if (frame == FControl->Application()) ++completes;
                                       });
    FControl->Navigate(url);
    ASSERT_TRUE(WaitFor([&] { return completes > 0; })) << url.toStdString();
    QObject::disconnect(connection);
  }

  // The script's result, as text.
  QString Run(const QString& script) {
    std::optional<QString> result;
    FControl->RunScript(script, [&](const QVariant& value) { result = value.isNull() ? "null" : value.toString(); });
    EXPECT_TRUE(WaitFor([&] { return result.has_value(); })) << script.toStdString();
    return result.value_or("no result");
  }

  QString Site() const { return FServer.Url({}); }

  THttpTestServer FServer;
  TRecordingDialogs* FDialogs = nullptr;
  std::unique_ptr<TQtWebBrowser> FControl;
};

TEST_F(PageDialogsTest, AlertConfirmAndPromptNameTheSiteAndAnswerThePage) {
  Load(FServer.Url("/alert.htm"));
  ASSERT_TRUE(WaitFor([&] { return !FDialogs->Calls.isEmpty(); }));
  EXPECT_EQ(FDialogs->Calls.first(), "Alert " + Site() + " Hello from the page");
  EXPECT_EQ(FDialogs->Owners.first(), FControl.get());

  FDialogs->Accept = true;
  EXPECT_EQ(Run("confirm('Sure?')"), "true");
  FDialogs->Accept = false;
  EXPECT_EQ(Run("confirm('Really?')"), "false");
  FDialogs->Accept = true;
  FDialogs->PromptAnswer = "typed text";
  EXPECT_EQ(Run("prompt('Name?', 'suggested')"), "typed text");
  FDialogs->Accept = false;
  EXPECT_EQ(Run("prompt('Again?')"), "null");
  EXPECT_EQ(FDialogs->Calls.mid(1), QStringList({"Confirm " + Site() + " Sure? [offer]",
                                                 "Confirm " + Site() + " Really? [offer]",
                                                 "Prompt " + Site() + " Name? default=suggested [offer]",
                                                 "Prompt " + Site() + " Again? default= [offer]"}));
}

TEST_F(PageDialogsTest, APageStoppedFromMoreDialogsGetsNoneUntilItsNextDocument) {
  Load(FServer.Url("/plain.htm"));
  int announced = 0;
  QObject::connect(FControl.get(), &TWebBrowser::PageDialogOpening, [&] { ++announced; });
  FDialogs->TickStopWhenOffered = true;
  EXPECT_EQ(Run("for (var i = 0; i < 5; i++) alert('loop ' + i); 'done'"), "done");
  EXPECT_EQ(FDialogs->Calls, QStringList({"Alert " + Site() + " loop 0", "Alert " + Site() + " loop 1 [offer]"}));
  EXPECT_EQ(announced, 2) << "only the dialogs shown are announced to the tab";
  FDialogs->Accept = true;
  EXPECT_EQ(Run("confirm('Still there?')"), "false");
  EXPECT_EQ(Run("prompt('Anything?', 'x')"), "null");
  EXPECT_EQ(FDialogs->Calls.size(), 2);

  // Another document of the same site may ask again, first without the offer.
  FDialogs->Calls.clear();
  Load(FServer.Url("/plain.htm"));
  EXPECT_EQ(Run("confirm('New page?')"), "true");
  EXPECT_EQ(FDialogs->Calls, QStringList({"Confirm " + Site() + " New page?"}));
}

TEST_F(PageDialogsTest, WithoutDialogsServiceAlertsAreDroppedAndQuestionsCancelled) {
  SetPageDialogs(nullptr);
  Load(FServer.Url("/plain.htm"));
  EXPECT_EQ(Run("alert('x'); confirm('y') + ' ' + prompt('z', 'default')"), "false null");
}

TEST_F(PageDialogsTest, LeaveQuestionKeepsOrLeavesThePageAndFileChoiceGetsTheAcceptedTypes) {
  QTemporaryDir folder;
  QFile chosen(folder.filePath("notes.txt"));
  ASSERT_TRUE(chosen.open(QIODevice::WriteOnly));
  chosen.close();
  FDialogs->ChosenFiles = {chosen.fileName()};
  Load(FServer.Url("/form.htm"));
  // The page's input widget may not take events at once.
  ASSERT_TRUE(WaitFor([&] {
    ClickPage(*FControl);
    return Run("window.clicked === true") == "true";
  }));
  FControl->RunScript("document.getElementById('file').click()");
  ASSERT_TRUE(WaitFor([&] { return !FDialogs->Calls.isEmpty(); }));
  EXPECT_EQ(FDialogs->Calls.first(), "Files " + Site() + " .txt,image/png");
  EXPECT_TRUE(WaitFor([&] { return Run("document.getElementById('file').files.length") == "1"; }));
  EXPECT_EQ(Run("document.getElementById('file').files[0].name"), "notes.txt");

  FDialogs->Calls.clear();
  FDialogs->LeaveAnswer = false;
  FControl->Navigate(FServer.Url("/plain.htm"));
  ASSERT_TRUE(WaitFor([&] { return !FDialogs->Calls.isEmpty(); }));
  EXPECT_EQ(FDialogs->Calls, QStringList({"Leave " + Site() + " "}));
  EXPECT_EQ(Run("document.title"), "Form");

  FDialogs->LeaveAnswer = true;
  Load(FServer.Url("/plain.htm"));
  EXPECT_EQ(FControl->LocationName(), "Plain");
  EXPECT_EQ(FDialogs->Calls.size(), 2);
}

TEST_F(PageDialogsTest, SignInWithTheRightCredentialsLoadsThePageAndCancelShowsTheRefusal) {
  TAuthServer server("Test realm", "alice:s3cret");
  FDialogs->Credentials.emplace("alice", "s3cret");
  Load(server.Url());
  EXPECT_EQ(FControl->LocationName(), "Secret");
  ASSERT_EQ(FDialogs->AuthRequests.size(), 1);
  EXPECT_EQ(FDialogs->AuthRequests[0].Site, PageSite(QUrl(server.Url())));
  EXPECT_EQ(FDialogs->AuthRequests[0].Realm, "Test realm");
  EXPECT_FALSE(FDialogs->AuthRequests[0].Proxy);
  EXPECT_EQ(FDialogs->Owners.first(), FControl.get());

  // Another site (the engine keeps a sign-in for the run): cancelled, the
  // page shows what the server sent with its refusal.
  FDialogs->Credentials.reset();
  FDialogs->AuthRequests.clear();
  TAuthServer other("Other realm", "bob:pw");
  Load(other.Url());
  EXPECT_EQ(FDialogs->AuthRequests.size(), 1);
  EXPECT_EQ(FControl->LocationName(), "Denied");
}
}  // namespace
