#include "updater/core/Download.h"
#include "TrustedAuthority.h"
#include "Wait.h"
#include "WebServer.h"
#include "updater/core/DownloadAddress.h"

#include <QDir>
#include <gtest/gtest.h>

// What is fetched from a real server, and what is not.

using namespace std::chrono_literals;

namespace {

class Downloading : public testing::Test
{
protected:
    Downloading()
    {
        QFile file(served.filePath("file"));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("%s", qPrintable(file.errorString()));
    }

    /// The problem that a download ends with; what came of it is in `received`.
    QString problemOf(const DownloadRequest &request)
    {
        received.clear();
        std::optional<QString> end;
        Download download(request, [this](const QByteArray &part) {
            received += part;
            ++parts;
            return sinkProblem;
        });
        QObject::connect(&download, &Download::finished, [&](const QString &problem) {
            EXPECT_FALSE(end) << "said twice";
            end = problem;
        });
        download.start();
        EXPECT_FALSE(end);
        EXPECT_TRUE(waitUntil([&] { return end.has_value(); }));
        return end.value_or("nothing was said");
    }
    QString problemOf(const QUrl &address) { return problemOf(requestFor(address)); }
    static DownloadRequest requestFor(const QUrl &address)
    {
        return {.address = address, .feed = address, .largestSize = 1 << 20};
    }

    const QByteArray content = QByteArray(300000, 'c');
    QTemporaryDir served;
    WebServer server{std::nullopt, served.path()};
    QByteArray received;
    int parts = 0;
    QString sinkProblem;
};

class SafeDownloading : public Downloading
{
protected:
    CertificateAuthority authority;
    WebServer safeServer{authority.certificateForLoopback(), served.path()};
};

} // namespace

TEST_F(Downloading, bringsTheWholeFile)
{
    EXPECT_EQ(problemOf(server.url("/file")), QString());
    EXPECT_EQ(received, content);
}

TEST_F(SafeDownloading, bringsTheWholeFileFromAServerThatIsTrusted)
{
    const TrustedAuthority trusted(authority);
    EXPECT_EQ(problemOf(safeServer.url("/file")), QString());
    EXPECT_EQ(received, content);
}

TEST_F(SafeDownloading, bringsNothingFromAServerThatIsNotTrusted)
{
    EXPECT_NE(problemOf(safeServer.url("/file")), QString());
    EXPECT_TRUE(safeServer.requests().isEmpty());
    const TrustedAuthority trusted(authority);
    for (const ServerCertificate &certificate :
        {authority.expiredCertificate(), authority.certificateForName("updates.example")}) {
        const WebServer wrong(certificate, served.path());
        EXPECT_NE(problemOf(wrong.url("/file")), QString());
        EXPECT_TRUE(wrong.requests().isEmpty());
    }
    EXPECT_EQ(received, QByteArray());
}

TEST_F(Downloading, tellsHowFarItIs)
{
    DownloadRequest request = requestFor(server.url("/file"));
    request.exactSize = content.size();
    Download download(request, [](const QByteArray &) { return QString(); });
    qint64 last = 0;
    QObject::connect(&download, &Download::progressed, [&](qint64 now, qint64 total) {
        EXPECT_GT(now, last);
        EXPECT_EQ(total, content.size());
        last = now;
    });
    bool hasEnded = false;
    QObject::connect(&download, &Download::finished, [&] { hasEnded = true; });
    download.start();
    ASSERT_TRUE(waitUntil([&] { return hasEnded; }));
    EXPECT_EQ(last, content.size());
}

TEST_F(Downloading, saysNothingMoreWhenItIsCancelled)
{
    Download download(requestFor(server.url("/endless")), [](const QByteArray &) { return QString(); });
    QObject::connect(&download, &Download::finished, [] { ADD_FAILURE(); });
    QObject::connect(&download, &Download::progressed, &download, &Download::cancel);
    bool hasBegun = false;
    QObject::connect(&download, &Download::progressed, [&] { hasBegun = true; });
    download.start();
    ASSERT_TRUE(waitUntil([&] { return hasBegun; }));
    runPendingEvents();
}

TEST_F(Downloading, endsWithAnyAnswerButTheFile)
{
    for (const char *path : {"/204", "/206", "/404", "/405", "/500", "/absent", "/loop"})
        EXPECT_NE(problemOf(server.url(path)), QString()) << path;
    EXPECT_NE(problemOf(addressWithoutServer()), QString());
    EXPECT_EQ(received, QByteArray());
}

TEST_F(Downloading, endsWithAnAnswerThatIsCutOff)
{
    EXPECT_NE(problemOf(server.url("/cut-off")), QString());
    EXPECT_NE(problemOf(server.url("/cut-off-body")), QString());
}

TEST_F(Downloading, endsWithAServerThatSaysNothing)
{
    DownloadRequest request = requestFor(server.url("/hanging"));
    request.longestSilence = 1ms;
    EXPECT_EQ(problemOf(request), "the server says nothing any more");
    request.longestSilence = 1h;
    request.longestTime = 1ms;
    EXPECT_EQ(problemOf(request), "it takes too long");
}

TEST_F(Downloading, endsWithAServerThatNeverStops)
{
    EXPECT_EQ(problemOf(server.url("/endless")), "it is larger than 1048576 bytes");
    EXPECT_LE(received.size(), 1 << 20);
    DownloadRequest request = requestFor(server.url("/endless-head"));
    request.longestTime = 2s;
    EXPECT_NE(problemOf(request), QString());
}

TEST_F(Downloading, doesNotBeginWithAFileThatIsTooLarge)
{
    DownloadRequest request = requestFor(server.url("/file"));
    request.largestSize = content.size() - 1;
    EXPECT_EQ(problemOf(request), "it would be larger than 299999 bytes");
    EXPECT_EQ(received, QByteArray());
    request.largestSize = content.size();
    EXPECT_EQ(problemOf(request), QString());
}

TEST_F(Downloading, endsWithAFileOfAnotherLength)
{
    DownloadRequest request = requestFor(server.url("/file"));
    request.exactSize = content.size() + 1;
    EXPECT_EQ(problemOf(request), "it has 300000 bytes instead of 300001");
}

TEST_F(Downloading, endsWhenNothingMoreCanBeStored)
{
    sinkProblem = "No space left on device";
    EXPECT_EQ(problemOf(server.url("/endless")), sinkProblem);
    EXPECT_EQ(parts, 1);
}

TEST_F(Downloading, followsARedirectionOnTheSameHost)
{
    EXPECT_EQ(problemOf(server.redirection(302, server.url("/file"))), QString());
    EXPECT_EQ(received, content);
}

TEST_F(Downloading, followsNoRedirectionToAnotherHost)
{
    const WebServer other(std::nullopt, served.path());
    QUrl elsewhere = other.url("/file");
    elsewhere.setHost("localhost");
    EXPECT_EQ(problemOf(server.redirection(302, elsewhere)), "the server redirects to " + elsewhere.toString());
    EXPECT_TRUE(other.requests().isEmpty());
    EXPECT_EQ(received, QByteArray());
}

TEST_F(SafeDownloading, followsNoRedirectionToPlainHttp)
{
    const TrustedAuthority trusted(authority);
    const QUrl plain = server.url("/file");
    EXPECT_EQ(problemOf(safeServer.redirection(301, plain)), "the server redirects to " + plain.toString());
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(problemOf(safeServer.redirection(301, safeServer.url("/file"))), QString());
}

TEST_F(Downloading, asksNoOtherHostThanTheFeeds)
{
    DownloadRequest request = requestFor(server.url("/file"));
    request.feed.setHost("localhost");
    EXPECT_NE(problemOf(request), QString());
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST(DownloadAddress, isSafeOrOnThisMachine)
{
    for (const char *address : {"https://updates.example/a", "http://127.0.0.1:8080/a", "http://localhost/a",
             "http://[::1]/a", "http://127.8.9.1/"})
        EXPECT_TRUE(isAllowedFeedAddress(QUrl(address))) << address;
    for (const char *address : {"http://updates.example/a", "ftp://127.0.0.1/a", "file:///etc/passwd", "data:,a", "",
             "https:///a", "http://127.0.0.1.updates.example/", "http://localhost.updates.example/",
             "https://user:password@updates.example/a", "//127.0.0.1/a", "http://0.0.0.0/"})
        EXPECT_FALSE(isAllowedFeedAddress(QUrl(address))) << address;
}

TEST(DownloadAddress, isOnTheFeedsHostAndNoLessSafe)
{
    const QUrl feed("https://updates.example/appcast.xml");
    EXPECT_TRUE(isAllowedAddress(QUrl("https://updates.example:444/a"), feed));
    EXPECT_FALSE(isAllowedAddress(QUrl("https://other.example/a"), feed));
    EXPECT_FALSE(isAllowedAddress(QUrl("https://updates.example.other/a"), feed));
    EXPECT_FALSE(isAllowedAddress(QUrl("http://127.0.0.1/a"), feed));
    EXPECT_FALSE(isAllowedAddress(QUrl("http://127.0.0.1/a"), QUrl("https://127.0.0.1/")));
    EXPECT_TRUE(isAllowedAddress(QUrl("https://127.0.0.1/a"), QUrl("http://127.0.0.1/")));
}
