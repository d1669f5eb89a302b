// THttpCli against http_test_server.py on 127.0.0.1: the bytes it sends, the
// body it stores, and every way a request can fail.
#include "update/http/http_cli.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTimer>
#include <optional>

#include "test_server.h"

namespace drawlyze::http {
namespace {

using drawlyze::testing::TestServer;

class HttpCliTest : public ::testing::Test {
 protected:
  // One server for the whole suite: starting the interpreter is the slow part.
  static void SetUpTestSuite() {
    drawlyze::testing::EnsureCoreApp();
    shared_ = new TestServer;
  }
  static void TearDownTestSuite() {
    delete shared_;
    shared_ = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(server_.Ok()) << "the test server did not start";
    stream_.open(QIODevice::ReadWrite);
    cli_.ReceiveStream = &stream_;
  }

  // Runs a synchronous GET; the exception it raised, if any.
  std::optional<EHttpException> Get(const std::string& url) {
    cli_.URL = url;
    try {
      cli_.Get();
    } catch (const EHttpException& e) {
      return e;
    }
    return std::nullopt;
  }
  std::string Body() const { return stream_.data().toStdString(); }
  std::string Echo(const std::string& requestLine, const std::string& host = "127.0.0.1") const {
    return requestLine +
           "\r\nAccept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*\r\n"
           "User-Agent: Mozilla/3.0 (compatible)\r\nHost: " +
           host + "\r\n\r\n";
  }

  static inline TestServer* shared_ = nullptr;
  const TestServer& server_ = *shared_;
  THttpCli cli_;
  QBuffer stream_;
};

TEST_F(HttpCliTest, UpdaterRequestBytesAndStoredBody) {
  cli_.Reference = "http://127.0.0.1";
  ASSERT_FALSE(Get(server_.Url("/echo?x=1")));
  const std::string expected =
      "GET /echo?x=1 HTTP/1.0\r\n"
      "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*\r\n"
      "Referer: http://127.0.0.1\r\n"
      "User-Agent: Mozilla/3.0 (compatible)\r\n"
      "Host: 127.0.0.1\r\n"
      "\r\n";
  EXPECT_EQ(Body(), expected);
  EXPECT_EQ(cli_.StatusCode(), 200);
  EXPECT_EQ(cli_.ReasonPhrase(), "OK");
  EXPECT_EQ(cli_.ContentLength(), static_cast<long long>(expected.size()));
  EXPECT_EQ(cli_.RcvdCount(), static_cast<long long>(expected.size()));
  EXPECT_EQ(cli_.ContentType(), "application/octet-stream");
  EXPECT_EQ(cli_.State(), THttpState::httpReady);
}

TEST_F(HttpCliTest, UserInfoPortAndMissingPath) {
  ASSERT_FALSE(Get("http://name:word@127.0.0.1:" + std::to_string(server_.Port())));
  // The port selects the server but stays out of "Host:".
  EXPECT_EQ(Body(),
            "GET / HTTP/1.0\r\n"
            "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*\r\n"
            "User-Agent: Mozilla/3.0 (compatible)\r\n"
            "Host: 127.0.0.1\r\n"
            "Authorization: Basic bmFtZTp3b3Jk\r\n"
            "\r\n");
}

TEST_F(HttpCliTest, SuccessfulResponses) {
  struct Case {
    const char* path;
    std::string body;
    int status;
    long long contentLength;
    int redirections;
  };
  const std::string second = std::to_string(server_.SecondPort());
  const Case cases[] = {
      {"/nolength", "first part\r\nsecond part\r\n", 200, -1, 0},
      {"/redirect-abs", Echo("GET /echo HTTP/1.0"), 200, 0, 1},
      {"/redirect-port", Echo("GET /echo HTTP/1.0"), 200, 0, 1},
      {"/redirect-host", Echo("GET /echo HTTP/1.0", "localhost"), 200, 0, 1},
      {"/continue-then-ok", "body", 200, 4, 0},
      {"/chain/20", "end of chain", 200, 12, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    stream_.buffer().clear();
    stream_.seek(0);
    const auto error = Get(server_.Url(c.path));
    EXPECT_FALSE(error) << error->Reason();
    EXPECT_EQ(Body(), c.body);  // a redirection's own body never reaches the stream
    EXPECT_EQ(cli_.StatusCode(), c.status);
    if (c.contentLength != 0) {
      EXPECT_EQ(cli_.ContentLength(), c.contentLength);
    }
    EXPECT_EQ(cli_.RedirectionCount(), c.redirections);
  }
  EXPECT_EQ(cli_.ContentType(), "");
  Get(server_.Url("/redirect-port"));
  EXPECT_EQ(cli_.Location(), "http://127.0.0.1:" + second + "/echo");
  Get(server_.Url("/html"));  // no status line: a failure, but its type is known
  EXPECT_EQ(cli_.ContentType(), "text/html");
}

// Only a whole response with a 2xx status succeeds; each of these used to
// count as a success, their bodies saved as if complete.
TEST_F(HttpCliTest, IncompleteOrUnexpectedResponsesFail) {
  struct Case {
    std::string path;
    std::string reason;
    int status;
  };
  const Case cases[] = {
      {"/short-body", "the connection closed after 500 of 17000 bytes of the document", kHttpBadResponse},
      {"/cut-header", "the connection closed inside the response header", kHttpBadResponse},
      {"/no-status", "the server sent no HTTP/1.x status line", kHttpBadResponse},
      {"/html", "the server sent no HTTP/1.x status line", kHttpBadResponse},
      {"/bad-version", "the server sent no HTTP/1.x status line", kHttpBadResponse},
      {"/continue-only", "the server answered 100 Continue without a final response", kHttpBadResponse},
      {"/status/206", "the server answered 206 Custom Reason: a part of the document only", 206},
      {"/status/301", "the server answered 301 Custom Reason without a location to follow", 301},
      {"/many-headers", "HTTP header too long (more than 64 KiB)", kHttpLineTooLong},
      {"/chunked",
       "the server sent the document in the \"chunked\" transfer coding, which an HTTP/1.0 client does not read",
       kHttpBadResponse},
      {"/redirect-to/file:///etc/passwd",
       "refused to follow the redirection to file:///etc/passwd: only http and https are followed", 302},
      {"/redirect-to/ftp://u:p@127.0.0.1/x",
       "refused to follow the redirection to ftp://127.0.0.1/x: only http and https are followed", 302},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const auto error = Get(server_.Url(c.path));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Reason(), c.reason);
    EXPECT_EQ(error->Status(), c.status);
    EXPECT_EQ(cli_.State(), THttpState::httpReady);
  }
}

// An address of another scheme is refused before any connection, as its
// redirections are: it was sent as HTTP to the host's port 80 (or the port
// it named, here the test server's, which answered).
TEST_F(HttpCliTest, OnlyHttpAndHttpsAddressesAreFetched) {
  const std::string port = std::to_string(server_.Port());
  const struct {
    std::string url;
    std::string reason;
  } cases[] = {
      {"ftp://127.0.0.1:" + port + "/echo", "refused to fetch ftp://127.0.0.1:" + port + "/echo"},
      {"gopher://127.0.0.1:" + port + "/echo", "refused to fetch gopher://127.0.0.1:" + port + "/echo"},
      {"FTP://u:p@127.0.0.1:" + port + "/echo", "refused to fetch FTP://127.0.0.1:" + port + "/echo"},
      {"file:///etc/passwd", "refused to fetch file:///etc/passwd"},
      {"javascript://127.0.0.1:" + port + "/", "refused to fetch javascript://127.0.0.1:" + port + "/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    const auto error = Get(c.url);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Reason(), c.reason + ": only http and https are fetched");
    EXPECT_EQ(error->Status(), kHttpBadUrl);
    EXPECT_EQ(Body(), "");
    EXPECT_EQ(cli_.State(), THttpState::httpReady);
  }
  // Without a scheme an address is http, in any case of its letters.
  EXPECT_FALSE(Get("127.0.0.1:" + port + "/echo"));
  EXPECT_FALSE(Get("HTTP://127.0.0.1:" + port + "/echo"));
}

// The user information of the URL goes to the host and port it names, and
// never into a Referer; a redirection elsewhere gets neither.
TEST_F(HttpCliTest, CredentialsStayWithTheHostTheUserNamed) {
  const std::string userInfo = "http://name:word@127.0.0.1:" + std::to_string(server_.Port());
  cli_.Reference = "http://name:word@127.0.0.1";
  ASSERT_FALSE(Get(userInfo + "/redirect-abs"));
  EXPECT_EQ(Body(),
            "GET /echo HTTP/1.0\r\n"
            "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*\r\n"
            "Referer: http://127.0.0.1\r\n"
            "User-Agent: Mozilla/3.0 (compatible)\r\n"
            "Host: 127.0.0.1\r\n"
            "Authorization: Basic bmFtZTp3b3Jk\r\n"
            "\r\n");
  for (const char* path : {"/redirect-host", "/redirect-port"}) {
    SCOPED_TRACE(path);
    stream_.buffer().clear();
    stream_.seek(0);
    ASSERT_FALSE(Get(userInfo + path));
    EXPECT_EQ(Body().find("Authorization"), std::string::npos) << Body();
    EXPECT_EQ(Body().find("word"), std::string::npos) << Body();
  }
}

// A stream that takes nothing, as a file on a full disk.
class FullDisk : public QIODevice {
 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char*, qint64) override {
    setErrorString("No space left on device");
    return -1;
  }
};

// Bounded resources: a body cap, a deadline over the whole request, and a
// stream that refuses the data (a full disk) ends the request as a failure.
TEST_F(HttpCliTest, LimitsAndWriteErrorsEndTheRequest) {
  cli_.MaxBodySize = 1 << 20;
  for (const char* path : {"/huge-length", "/endless"}) {
    SCOPED_TRACE(path);
    const auto error = Get(server_.Url(path));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Reason(), "the document is larger than 1 MiB");
    EXPECT_EQ(error->Status(), kHttpTooLarge);
    EXPECT_LE(stream_.size(), 1 << 20);
  }
  cli_.MaxBodySize = 0;
  cli_.DeadlineMs = 1000;
  auto error = Get(server_.Url("/drip"));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->Reason(), "Connection timed out: the download took longer than 1 s");
  cli_.DeadlineMs = 0;

  FullDisk full;
  full.open(QIODevice::WriteOnly);
  cli_.ReceiveStream = &full;
  error = Get(server_.Url("/echo"));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->Reason(), "the received data cannot be written: No space left on device");
  EXPECT_EQ(error->Status(), kHttpWriteFailed);
}

TEST_F(HttpCliTest, FailuresRaiseWithReasonAndStatus) {
  struct Case {
    std::string url;
    std::string reason;
    int status;
  };
  const std::string refused = std::to_string(drawlyze::testing::RefusedPort());
  const Case cases[] = {
      {server_.Url("/notfound"), "Not Found", 404},
      {server_.Url("/status/503"), "Custom Reason", 503},
      {server_.Url("/chain/21"), "Too many redirections (more than 20)", 302},
      {server_.Url("/loop"), "Too many redirections (more than 20)", 302},
      {server_.Url("/longline"), "HTTP line too long", kHttpLineTooLong},
      {server_.Url("/reset"), "Connection closed without a response", 404},
      {"http://127.0.0.1:" + refused + "/", "Connection refused (Error #111)", 404},
      {"http://127.0.0.1:99999/", "can't connect: Invalid argument (Error #22)", 404},
      {"http://bad..name/", "can't resolve hostname to IP address", 404},
      {"", "DNS lookup: invalid host name.", 404},
      {"http:///loto3_txt.zip", "DNS lookup: invalid host name.", 404},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const auto error = Get(c.url);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Reason(), c.reason);
    EXPECT_EQ(error->Status(), c.status);
    EXPECT_EQ(cli_.State(), THttpState::httpReady);  // the client can be used again
  }
}

TEST_F(HttpCliTest, NotFoundKeepsAtMostTheStartOfItsPage) {
  const auto error = Get(server_.Url("/notfound"));
  ASSERT_TRUE(error);
  const std::string page = "<html><body>No such document here.</body></html>";
  EXPECT_EQ(page.substr(0, Body().size()), Body());
  EXPECT_EQ(cli_.ContentType(), "text/html");
}

TEST_F(HttpCliTest, SilentServerTimesOut) {
  cli_.TimeoutMs = 300;
  for (const char* path : {"/stall", "/stall-body"}) {
    SCOPED_TRACE(path);
    const auto error = Get(server_.Url(path));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Reason(), "Connection timed out: the server sent nothing for 300 ms");
    EXPECT_EQ(error->Status(), 404);
  }
}

TEST_F(HttpCliTest, BusyWhileARequestRuns) {
  cli_.URL = server_.Url("/stall");
  cli_.GetASync();
  EXPECT_NE(cli_.State(), THttpState::httpReady);
  try {
    cli_.Get();
    FAIL() << "a second request was accepted";
  } catch (const EHttpException& e) {
    EXPECT_EQ(e.Reason(), "HTTP component is busy");
    EXPECT_EQ(e.Status(), kHttpBusy);
  }
  bool done = false;
  int doneError = 0;
  cli_.OnRequestDone = [&](THttpRequest, int error) {
    done = true;
    doneError = error;
  };
  cli_.Abort();
  while (!done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  EXPECT_EQ(doneError, kHttpAborted);
  EXPECT_EQ(cli_.State(), THttpState::httpReady);
}

TEST_F(HttpCliTest, WaitKeepsTheEventLoopRunning) {
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start(0);
  ASSERT_FALSE(Get(server_.Url("/nolength")));
  EXPECT_GT(ticks, 0);
}

TEST_F(HttpCliTest, PostSendsItsStreamAndHeaders) {
  QBuffer form;
  form.setData("a=1&b=2");
  form.open(QIODevice::ReadOnly);
  cli_.SendStream = &form;
  cli_.URL = server_.Url("/echo");
  cli_.Accept.clear();
  cli_.Agent.clear();
  cli_.Post();
  EXPECT_EQ(Body(),
            "POST /echo HTTP/1.0\r\n"
            "Content-Type: application/x-www-form-urlencoded\r\n"
            "Host: 127.0.0.1\r\n"
            "Content-Length: 7\r\n"
            "\r\n"
            "a=1&b=2");
  cli_.SendStream = nullptr;
  try {
    cli_.Post();
    FAIL() << "a POST without a stream was sent";
  } catch (const EHttpException& e) {
    EXPECT_EQ(e.Reason(), "HTTP component has nothing to post");
    EXPECT_EQ(e.Status(), kHttpNothingToPost);
  }
}

TEST_F(HttpCliTest, OptionalRequestLinesAndRewrite) {
  cli_.Sender = "me@example.test";
  cli_.NoCache = true;
  cli_.Cookie = "seen=1";
  cli_.ContentRangeBegin = "5";
  cli_.OnCommand = [](std::string& line) {
    if (line.rfind("User-Agent:", 0) == 0) line = "User-Agent: Rewritten";
  };
  ASSERT_FALSE(Get(server_.Url("/echo")));
  EXPECT_EQ(Body(),
            "GET /echo HTTP/1.0\r\n"
            "From: me@example.test\r\n"
            "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*\r\n"
            "User-Agent: Rewritten\r\n"
            "Host: 127.0.0.1\r\n"
            "Pragma: no-cache\r\n"
            "Cookie: seen=1\r\n"
            "Range: bytes=5-\r\n"
            "\r\n");
  EXPECT_TRUE(cli_.ContentRangeBegin.empty());  // a range is sent once
}

TEST_F(HttpCliTest, ResponseFieldsAndNotifications) {
  std::vector<std::string> cookies;
  std::string trace;
  cli_.OnCookie = [&](const std::string& value) { cookies.push_back(value); };
  cli_.OnHeaderBegin = [&] { trace += "<"; };
  cli_.OnHeaderData = [&] { trace += "h"; };
  cli_.OnHeaderEnd = [&] { trace += ">"; };
  cli_.OnDocBegin = [&] { trace += "["; };
  cli_.OnDocData = [&](std::string_view) { trace += "d"; };
  cli_.OnDocEnd = [&] { trace += "]"; };
  cli_.ContentRangeBegin = "10";  // a 206 answers a range only
  ASSERT_FALSE(Get(server_.Url("/fields")));
  EXPECT_EQ(trace, "<hhhhhhhh>[d]");
  EXPECT_EQ(cookies, (std::vector<std::string>{"first=1; path=/", "second=2"}));
  EXPECT_EQ(cli_.StatusCode(), 206);
  EXPECT_EQ(cli_.ContentType(), "text/plain; charset=utf-8");
  EXPECT_EQ(cli_.AcceptRanges, "bytes");
  EXPECT_EQ(cli_.ContentRangeBegin, "10");
  EXPECT_EQ(cli_.ContentRangeEnd, "19");
  EXPECT_EQ(cli_.AuthChallenges(), (std::vector<std::string>{"Basic realm=\"draws\""}));
  EXPECT_EQ(cli_.RcvdHeader().front(), "HTTP/1.0 206 Partial Content");
  EXPECT_EQ(Body(), "0123456789");
}

TEST_F(HttpCliTest, HeadAsksForTheHeaderOnly) {
  cli_.URL = server_.Url("/echo");
  cli_.Head();
  EXPECT_EQ(Body().substr(0, 21), "HEAD /echo HTTP/1.0\r\n");  // this server answers a HEAD with a body
}

}  // namespace
}  // namespace drawlyze::http
