// Checks "バージョンアップの確認" against an HTTP server of the test's own on this machine: a newer
// version, the same, garbage, no answer in time, errors, and no address at all. The window stays
// usable while a check runs.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "app/MainView.h"
#include "app/UpdateCheck.h"
#include "app/UpdateSettings.h"
#include "support/MainWindowHarness.h"
#include "support/ScriptedPrompter.h"
#include "support/TestFiles.h"

using namespace kizamo;

namespace {

// Answers every request with one fixed response, or with nothing at all (the connection stays
// open and silent). An endless response is sent and the connection left open, as a server that
// never stops sending.
class LocalHttpServer : public QObject {
public:
    enum class Ending { Close, KeepOpen };
    explicit LocalHttpServer(QByteArray response, Ending ending = Ending::Close)
        : response_(std::move(response)), ending_(ending) {
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    request_ += socket->readAll();
                    if (!request_.contains("\r\n\r\n") || response_.isEmpty()) return;
                    socket->write(response_);
                    if (ending_ == Ending::Close) socket->disconnectFromHost();
                });
            }
        });
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
    }
    static QByteArray ok(const QByteArray& body) {
        return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
               QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }
    QString address() const {
        return QStringLiteral("http://127.0.0.1:%1/kizamo/version.txt").arg(server_.serverPort());
    }
    const QByteArray& request() const { return request_; }

private:
    QTcpServer server_;
    QByteArray response_;
    Ending ending_;
    QByteArray request_;
};

class UpdateCheckWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        check = std::make_unique<UpdateCheck>(&button, dir.path(), prompter);
        check->setOwnVersion({1, 2, 3});
        check->setTimeout(3000);
        check->setUrlOpener([this](const QUrl& url) {
            opened.push_back(url);
            return true;
        });
    }
    void setAddress(const QString& address) {
        test::WriteCp932Lines(dir.filePath(UpdateSettingsFileName), {'"' + address + '"'});
    }
    // Clicks the button and waits for the outcome to have been told.
    VersionCheckOutcome runCheck() {
        QSignalSpy done(check.get(), &UpdateCheck::done);
        QTest::mouseClick(&button, Qt::LeftButton);
        if (done.isEmpty()) {
            // In the background: the button rests while the request runs.
            EXPECT_FALSE(button.isEnabled());
            EXPECT_TRUE(done.wait(10000));
        }
        EXPECT_TRUE(button.isEnabled());
        return done.isEmpty() ? VersionCheckOutcome::NetworkFailed
                              : done.first().first().value<VersionCheckOutcome>();
    }

    QTemporaryDir dir;
    QPushButton button;
    ScriptedPrompter prompter;
    std::unique_ptr<UpdateCheck> check;
    std::vector<QUrl> opened;
};

TEST_F(UpdateCheckWidgetTest, NewerVersionOffersTheDownloadPage) {
    LocalHttpServer server(LocalHttpServer::ok("1.3.0\r\nhttps://example.org/kizamo/download\r\n"));
    setAddress(server.address());
    prompter.answers = {Prompter::Answer::Yes};
    EXPECT_EQ(runCheck(), VersionCheckOutcome::Newer);
    EXPECT_TRUE(server.request().startsWith("GET /kizamo/version.txt HTTP/1.1\r\n"));
    EXPECT_EQ(prompter.messages,
              QStringList{"新しいバージョン 1.3.0 があります。ダウンロードページを開きますか？"});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl("https://example.org/kizamo/download"));

    // いいえ opens nothing.
    prompter.answers = {Prompter::Answer::No};
    EXPECT_EQ(runCheck(), VersionCheckOutcome::Newer);
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(UpdateCheckWidgetTest, DownloadPagesOtherThanWebPagesAreNotOpened) {
    for (const char* address : {"file:///etc/passwd", "", "javascript:alert(1)"}) {
        LocalHttpServer server(LocalHttpServer::ok("9.0.0\n" + QByteArray(address) + "\n"));
        setAddress(server.address());
        prompter.messages.clear();
        prompter.answers = {Prompter::Answer::Yes, Prompter::Answer::Ok};
        EXPECT_EQ(runCheck(), VersionCheckOutcome::Newer);
        ASSERT_EQ(prompter.messages.size(), 2) << address;
        EXPECT_EQ(prompter.messages[1],
                  "ダウンロードページのアドレスが http または https のアドレスではないため、"
                  "開きません。");
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(UpdateCheckWidgetTest, BrowserThatCannotStartIsToldWithTheAddress) {
    LocalHttpServer server(LocalHttpServer::ok("2.0.0\nhttps://example.org/dl\n"));
    setAddress(server.address());
    check->setUrlOpener([](const QUrl&) { return false; });
    prompter.answers = {Prompter::Answer::Yes, Prompter::Answer::Ok};
    EXPECT_EQ(runCheck(), VersionCheckOutcome::Newer);
    ASSERT_EQ(prompter.messages.size(), 2);
    EXPECT_TRUE(prompter.messages[1].contains("https://example.org/dl"));
}

TEST_F(UpdateCheckWidgetTest, SameOrOlderVersionIsTheLatest) {
    for (const char* body : {"1.2.3\nhttps://example.org/\n", "1.1.9\n"}) {
        LocalHttpServer server(LocalHttpServer::ok(body));
        setAddress(server.address());
        prompter.messages.clear();
        prompter.answers = {Prompter::Answer::Ok};
        EXPECT_EQ(runCheck(), VersionCheckOutcome::Latest) << body;
        EXPECT_EQ(prompter.messages, QStringList{"最新版です。"});
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(UpdateCheckWidgetTest, AnswersThatAreNoVersionDocument) {
    using Ending = LocalHttpServer::Ending;
    const std::pair<QByteArray, Ending> answers[] = {
        {LocalHttpServer::ok("<!DOCTYPE html><html><body>hello</body></html>"), Ending::Close},
        {LocalHttpServer::ok(""), Ending::Close},
        // No length and no end: given up as soon as it outgrows a version document, long
        // before the time runs out.
        {"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n1.3.0\n" +
             QByteArray(1 << 16, 'x'),
         Ending::KeepOpen},
    };
    for (const auto& [answer, ending] : answers) {
        LocalHttpServer server(answer, ending);
        setAddress(server.address());
        prompter.messages.clear();
        prompter.answers = {Prompter::Answer::Ok};
        EXPECT_EQ(runCheck(), VersionCheckOutcome::NotAVersion);
        ASSERT_EQ(prompter.messages.size(), 1);
        EXPECT_TRUE(
            prompter.messages[0].startsWith("確認先の応答はバージョン情報ではありませんでした。"));
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(UpdateCheckWidgetTest, SilentServerTimesOutWhileTheWindowStaysUsable) {
    LocalHttpServer server{QByteArray()};
    setAddress(server.address());
    check->setTimeout(300);
    prompter.answers = {Prompter::Answer::Ok};
    QSignalSpy done(check.get(), &UpdateCheck::done);
    QTest::mouseClick(&button, Qt::LeftButton);
    // The click returned at once; a second click while the check runs starts nothing more.
    EXPECT_TRUE(done.isEmpty());
    EXPECT_TRUE(check->running());
    check->start();
    ASSERT_TRUE(done.wait(10000));
    EXPECT_EQ(done.size(), 1);
    EXPECT_EQ(done.first().first().value<VersionCheckOutcome>(), VersionCheckOutcome::TimedOut);
    EXPECT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].startsWith(
        "バージョン情報の確認先から時間内に応答がありませんでした。"));
    EXPECT_TRUE(button.isEnabled());
}

TEST_F(UpdateCheckWidgetTest, HttpErrorsAndRefusedConnectionsAreNetworkFailures) {
    LocalHttpServer missing(
        "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found");
    quint16 closedPort = 0;
    {
        QTcpServer gone;
        ASSERT_TRUE(gone.listen(QHostAddress::LocalHost));
        closedPort = gone.serverPort();
    }
    for (const QString& address :
         {missing.address(), QStringLiteral("http://127.0.0.1:%1/version.txt").arg(closedPort)}) {
        setAddress(address);
        prompter.messages.clear();
        prompter.answers = {Prompter::Answer::Ok};
        EXPECT_EQ(runCheck(), VersionCheckOutcome::NetworkFailed) << address.toStdString();
        ASSERT_EQ(prompter.messages.size(), 1);
        EXPECT_TRUE(prompter.messages[0].startsWith("バージョン情報を取得できませんでした。"));
    }
}

TEST_F(UpdateCheckWidgetTest, NoAddressOrNoWebAddressIsToldWithoutFetching) {
    // A fresh application folder: update.sys is created with no address.
    prompter.answers = {Prompter::Answer::Ok};
    EXPECT_EQ(runCheck(), VersionCheckOutcome::NoAddress);
    EXPECT_TRUE(QFile::exists(dir.filePath(UpdateSettingsFileName)));
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].contains("update.sys"));

    setAddress("file:///etc/hostname");
    prompter.answers = {Prompter::Answer::Ok};
    EXPECT_EQ(runCheck(), VersionCheckOutcome::BadAddress);
    EXPECT_FALSE(check->running());
}

using UpdateCheckMainWindowTest = test::MainWindowHarness;

TEST_F(UpdateCheckMainWindowTest, MainWindowButtonRunsTheCheck) {
    MainView& window = open();
    auto* button = window.findChild<QPushButton*>("Command20");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "バージョンアップの確認");
    auto* check = window.findChild<UpdateCheck*>();
    ASSERT_NE(check, nullptr);
    QSignalSpy done(check, &UpdateCheck::done);
    prompter.answers = {Prompter::Answer::Ok};
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(done.size(), 1);
    EXPECT_EQ(done.first().first().value<VersionCheckOutcome>(), VersionCheckOutcome::NoAddress);
}

}  // namespace
