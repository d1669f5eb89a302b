#include "update/http/http_request.h"

#include <gtest/gtest.h>

namespace drawlyze::http {
namespace {

TEST(BuildRequest, UpdaterDefaultGet) {
  RequestHead head;
  head.target = "/results/loto3_txt.zip";
  head.accept = "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*";
  head.reference = "http://results.test";
  head.agent = "Mozilla/3.0 (compatible)";
  head.host = "results.test";
  EXPECT_EQ(JoinRequestLines(BuildRequestLines(head)),
            "GET /results/loto3_txt.zip HTTP/1.0\r\n"
            "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*\r\n"
            "Referer: http://results.test\r\n"
            "User-Agent: Mozilla/3.0 (compatible)\r\n"
            "Host: results.test\r\n"
            "\r\n");
}

TEST(BuildRequest, EveryLineInItsOrder) {
  RequestHead head;
  head.method = "POST";
  head.target = "http://site.test/form";
  head.sender = "me@site.test";
  head.accept = "*/*";
  head.reference = "http://site.test";
  head.contentTypePost = "application/x-www-form-urlencoded";
  head.agent = "Agent";
  head.host = "site.test";
  head.noCache = true;
  head.contentLength = 11;
  head.modifiedSince = 784111777;  // Sun, 06 Nov 1994 08:49:37 GMT
  head.username = "Aladdin";
  head.password = "open sesame";
  head.viaProxy = true;
  head.proxyUsername = "p";
  head.proxyPassword = "q";
  head.cookie = "a=1";
  head.rangeBegin = "100";
  EXPECT_EQ(JoinRequestLines(BuildRequestLines(head)),
            "POST http://site.test/form HTTP/1.0\r\n"
            "From: me@site.test\r\n"
            "Accept: */*\r\n"
            "Referer: http://site.test\r\n"
            "Content-Type: application/x-www-form-urlencoded\r\n"
            "User-Agent: Agent\r\n"
            "Host: site.test\r\n"
            "Pragma: no-cache\r\n"
            "Content-Length: 11\r\n"
            "If-Modified-Since: Sun, 06 Nov 1994 08:49:37 GMT\r\n"
            "Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==\r\n"
            "Proxy-Authorization: Basic cDpx\r\n"
            "Cookie: a=1\r\n"
            "Range: bytes=100-\r\n"
            "\r\n");
}

TEST(BuildRequest, ConditionalLinesLeftOut) {
  RequestHead head;
  head.method = "HEAD";
  head.host = "h";
  head.proxyUsername = "p";  // no proxy: no proxy authorisation
  head.rangeEnd = "99";
  EXPECT_EQ(JoinRequestLines(BuildRequestLines(head)), "HEAD / HTTP/1.0\r\nHost: h\r\nRange: bytes=-99\r\n\r\n");
}

// What a typed URL or a server's "location" holds never breaks the request line.
TEST(BuildRequest, TargetBytesThatWouldBreakTheLineAreEncoded) {
  const std::pair<const char*, const char*> cases[] = {
      {"/loto3_txt.zip", "/loto3_txt.zip"},
      {"/a%20b?x=1&y=~", "/a%20b?x=1&y=~"},
      {"/echo\rX-Injected: yes", "/echo%0DX-Injected:%20yes"},
      {"/a b HTTP/1.1\tc\x7f", "/a%20b%20HTTP/1.1%09c%7F"},
      {"/r\xc3\xa9sultats.zip", "/r%C3%A9sultats.zip"},
      {"/file.zip#part", "/file.zip"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(RequestTarget(in), out) << in;
  RequestHead head;
  head.target = "/echo\rX-Injected: yes";
  EXPECT_EQ(BuildRequestLines(head).front(), "GET /echo%0DX-Injected:%20yes HTTP/1.0");
}

TEST(Base64Encode, PaddingOfEveryLength) {
  const std::pair<const char*, const char*> cases[] = {{"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
                                                       {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xff\xfe\xfd", "//79"}};
  for (const auto& [in, out] : cases) EXPECT_EQ(Base64Encode(in), out) << in;
}

}  // namespace
}  // namespace drawlyze::http
