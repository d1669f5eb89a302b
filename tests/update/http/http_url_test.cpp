#include "update/http/http_url.h"

#include <gtest/gtest.h>

namespace drawlyze::http {
namespace {

struct SplitCase {
  const char* url;
  const char* scheme;
  const char* user;
  const char* password;
  const char* host;
  const char* port;
  const char* path;
};

TEST(SplitUrl, PartsOfEveryForm) {
  const SplitCase cases[] = {
      {"http://www.example.com/results/loto3_txt.zip", "http", "", "", "www.example.com", "80",
       "/results/loto3_txt.zip"},
      {"http://www.example.com", "http", "", "", "www.example.com", "80", "/"},
      {"www.example.com/a/b", "http", "", "", "www.example.com", "80", "/a/b"},
      {"http://host:8080/x", "http", "", "", "host", "8080", "/x"},
      {"http://name:word@host/x", "http", "name", "word", "host", "80", "/x"},
      {"http://name@host:81/", "http", "name", "", "host", "81", "/"},
      {"http://a@b:c:d@host:82/p", "http", "a@b", "c:d", "host", "82", "/p"},  // the last "@" ends the user
      {"https://secure.example.com/f.zip", "https", "", "", "secure.example.com", "443", "/f.zip"},
      {"HTTPS://secure.example.com:8443/f.zip", "HTTPS", "", "", "secure.example.com", "8443", "/f.zip"},
      {"http://[::1]:8080/v6", "http", "", "", "::1", "8080", "/v6"},
      {"", "http", "", "", "", "80", "/"},
      {"http://", "http", "", "", "", "80", "/"},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.url);
    const UrlParts p = SplitUrl(c.url);
    EXPECT_EQ(p.scheme, c.scheme);
    EXPECT_EQ(p.user, c.user);
    EXPECT_EQ(p.password, c.password);
    EXPECT_EQ(p.host, c.host);
    EXPECT_EQ(p.port, c.port);
    EXPECT_EQ(p.path, c.path);
  }
}

TEST(ResolveLocation, SameHostAbsoluteAndRelativeForms) {
  const UrlParts current = SplitUrl("http://user:pw@site.test:8080/dir/page.html");
  struct Case {
    const char* value;
    const char* url;
  } cases[] = {
      {"/other/file.zip", "http://site.test:8080/other/file.zip"},
      {"http://mirror.test/file.zip", "http://mirror.test/file.zip"},
      {"http://mirror.test:9000", "http://mirror.test:9000/"},
      {"https://site.test/file.zip", "https://site.test/file.zip"},
      {"//cdn.test/f.zip", "http://cdn.test/f.zip"},
      {"next.html", "http://site.test:8080/dir/next.html"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const UrlParts next = ResolveLocation(current, c.value);
    EXPECT_EQ(JoinUrl(next), c.url);
    EXPECT_TRUE(next.user.empty());  // credentials are not carried to another place
  }
}

}  // namespace
}  // namespace drawlyze::http
