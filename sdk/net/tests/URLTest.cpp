// URLTest.cpp — URL parsing and composition, query items and percent-encoding.
#include <sdk/net/URL.h>
#include <sdk/net/URLRequest.h>
#include <sdk/net/URLResponse.h>

#include <gtest/gtest.h>

namespace url_test {

using sdk::URL;
using sdk::URLComponents;
using sdk::URLQueryItem;

// One text carries each part at once, so a parser that cuts at the wrong delimiter shows up here.
// The accessors give decoded or normalised values ("https", "/v1/a b/c"), while absoluteString()
// returns the input with its upper-case scheme and its %20.
TEST(URL, ParsesEveryPart) {
    auto url = URL::fromString("HTTPS://user:pw@api.example.com:8443/v1/a%20b/c?x=1&y=two#frag");
    ASSERT_TRUE(url);
    EXPECT_EQ(url->scheme(), "https");
    EXPECT_EQ(url->host(), "api.example.com");
    EXPECT_EQ(url->port(), 8443);
    EXPECT_EQ(url->path(), "/v1/a b/c");
    EXPECT_EQ(url->query(), "x=1&y=two");
    EXPECT_EQ(url->fragment(), "frag");
    EXPECT_EQ(url->components().user(), "user");
    EXPECT_EQ(url->components().password(), "pw");
    // The leading slash is a component of its own, and "a%20b" comes back decoded as "a b".
    EXPECT_EQ(url->pathComponents(), (std::vector<std::string>{"/", "v1", "a b", "c"}));
    EXPECT_EQ(url->lastPathComponent(), "c");
    // The text is kept as given.
    EXPECT_EQ(url->absoluteString(), "HTTPS://user:pw@api.example.com:8443/v1/a%20b/c?x=1&y=two#frag");

    auto v6 = URL::fromString("http://[::1]:8080/");
    ASSERT_TRUE(v6);
    // The brackets only delimit the address in the text; host() gives it without them, and the
    // colon after the closing bracket starts the port.
    EXPECT_EQ(v6->host(), "::1");
    EXPECT_EQ(v6->port(), 8080);
}

TEST(URL, RefusesTextThatIsNoURL) {
    // In order: empty text, a space in the host, an escape that is not hex, a port above 65535, a
    // port with a letter, an unclosed bracket, raw non-ASCII bytes, a quote in the host, and a
    // space in a relative path.
    for (const char* text : {"", "http://a b/", "http://host/%zz", "http://host:99999/", "http://host:12a/",
                             "http://[::1/", "http://host/\xC3\xA9", "http://ho\"st/", "a b"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(URL::fromString(text));
    }
    // A scheme and a host are both optional: the first text has neither, the second has a scheme
    // but no "//" part.
    EXPECT_TRUE(URL::fromString("relative/path"));
    EXPECT_TRUE(URL::fromString("mailto:someone@example.com"));
}

TEST(URL, AHostHoldsAColonOnlyInsideBracketsAndEveryAcceptedURLPrintsBack) {
    // Without brackets a second colon in the host part is refused, even where the port after it is
    // empty, as in "a:80:". A single colon must be followed by digits or by nothing, so "a:b"
    // fails too.
    for (const char* text : {"http://a:b:/", "http://a::/", "http://a:1:2/", "http://a:b/", "http://::1/", "http://a:80:/x"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(URL::fromString(text));
    }
    struct Case {
        const char* text;
        const char* host;
        std::optional<int> port;
    };
    // An empty port counts as no port, and "080" reads as 80. In "u:p:q@host:1" the colons before
    // the "@" belong to the user info, so they do not clash with the port. The last text has no
    // scheme and still yields a host and a port.
    const Case accepted[] = {
        {"http://a:/", "a", std::nullopt},
        {"http://a:080/p", "a", 80},
        {"http://[::1]/", "::1", std::nullopt},
        {"http://[fe80::1:2]:65535/", "fe80::1:2", 65535},
        {"http://u:p:q@host:1/", "host", 1},
        {"http://a%3Ab/", "a:b", std::nullopt},
        {"//h:2", "h", 2},
    };
    for (const auto& c : accepted) {
        SCOPED_TRACE(c.text);
        auto components = URLComponents::fromString(c.text);
        ASSERT_TRUE(components);
        EXPECT_EQ(components->host(), c.host);
        EXPECT_EQ(components->port, c.port);
        // Printing has to escape what parsing decoded. The host "a:b" came from "a%3Ab"; printed
        // with a bare colon it would read as host "a" with port "b" and be refused. Components are
        // compared rather than texts, so a spelling such as "080" need not survive.
        auto again = URLComponents::fromString(components->string());
        ASSERT_TRUE(again) << components->string();
        EXPECT_EQ(*again, *components);
    }
}

TEST(URL, AppendsPathComponentsWithOneSlashBetween) {
    struct Case {
        const char* base;
        const char* component;
        const char* expected;
    };
    // The slash count at the joint is 0, 1 or 2 in the first three rows, and the result has one
    // each time. A slash inside the component stays a separator while its space is encoded, a
    // query stays behind the longer path, and an empty component adds nothing, not even a slash.
    const Case cases[] = {
        {"https://h.example/api", "menu", "https://h.example/api/menu"},
        {"https://h.example/api/", "menu", "https://h.example/api/menu"},
        {"https://h.example/api/", "/menu", "https://h.example/api/menu"},
        {"https://h.example", "menu", "https://h.example/menu"},
        {"https://h.example/api", "v1/menu items", "https://h.example/api/v1/menu%20items"},
        {"https://h.example/api?x=1", "menu", "https://h.example/api/menu?x=1"},
        {"https://h.example/api", "", "https://h.example/api"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.base) + " + " + c.component);
        EXPECT_EQ(URL::fromString(c.base)->appendingPathComponent(c.component).absoluteString(), c.expected);
    }
    auto file = URL::fileURLWithPath("/tmp/a b.json");
    EXPECT_EQ(file.absoluteString(), "file:///tmp/a%20b.json");
    EXPECT_TRUE(file.isFileURL());
    EXPECT_EQ(file.pathExtension(), "json");
    // Removing the last component keeps the slash before it, so the result still names a
    // directory.
    EXPECT_EQ(file.deletingLastPathComponent().absoluteString(), "file:///tmp/");
}

TEST(URLComponents, QueryItemsEncodeSoEachValueStaysOneItem) {
    auto c = URLComponents::fromString("https://h.example/p?old=1");
    ASSERT_TRUE(c);
    // The first value holds the query's own delimiters. Left bare, "&" would end the item early
    // and turn "c=d+e" into a second one, so "&", "=" and "+" are escaped.
    c->setQueryItems(std::vector<URLQueryItem>{{"q", "a b&c=d+e"}, {"flag", std::nullopt}, {"city", "São Paulo"}});
    // An item without a value prints as "flag" with no "=", and "ã" becomes its two UTF-8 bytes,
    // C3 A3.
    EXPECT_EQ(c->percentEncodedQuery, "q=a%20b%26c%3Dd%2Be&flag&city=S%C3%A3o%20Paulo");
    auto items = c->queryItems();
    ASSERT_TRUE(items);
    // Reading back restores the same three items, and the missing value of "flag" is still
    // std::nullopt rather than an empty string.
    EXPECT_EQ(*items, (std::vector<URLQueryItem>{{"q", "a b&c=d+e"}, {"flag", std::nullopt}, {"city", "São Paulo"}}));
    EXPECT_EQ(c->url()->absoluteString(), "https://h.example/p?q=a%20b%26c%3Dd%2Be&flag&city=S%C3%A3o%20Paulo");

    // Already-encoded items go in unchanged; an empty list leaves an empty query.
    c->setPercentEncodedQueryItems(std::vector<URLQueryItem>{{"x", "x%2Fy"}});
    EXPECT_EQ(c->string(), "https://h.example/p?x=x%2Fy");
    c->setQueryItems(std::vector<URLQueryItem>{});
    EXPECT_EQ(c->string(), "https://h.example/p?");
    // std::nullopt removes the query together with its "?", unlike the empty list above.
    c->setQueryItems(std::nullopt);
    EXPECT_EQ(c->string(), "https://h.example/p");
}

// The setters take decoded text and string() gives the encoded form: "ü" is written as its UTF-8
// bytes C3 BC, and path() returns it decoded again.
TEST(URLComponents, ComposesFromParts) {
    URLComponents c;
    c.scheme = "http";
    c.setHost("127.0.0.1");
    c.port = 8080;
    c.setPath("/a b/ü");
    c.setFragment("top");
    EXPECT_EQ(c.string(), "http://127.0.0.1:8080/a%20b/%C3%BC#top");
    EXPECT_EQ(c.path(), "/a b/ü");
    // A relative path under a host is no URL.
    c.percentEncodedPath = "relative";
    // Joined as they stand, the parts would read "8080relative", with the path running into the
    // port.
    EXPECT_FALSE(c.url());
}

TEST(PercentEncoding, EncodesOutsideTheAllowedSetAndDecodesBack) {
    // "/" and "?" would end a host, so the host set leaves them out and they are escaped along
    // with the space.
    EXPECT_EQ(sdk::addingPercentEncoding("a b/c?d", sdk::CharacterSet::urlHostAllowed()), "a%20b%2Fc%3Fd");
    EXPECT_EQ(sdk::addingPercentEncoding("-._~!$&'()*+,;=:[]", sdk::CharacterSet::urlHostAllowed()),
              "-._~!$&'()*+,;=:[]");
    // The path set keeps "/" as the separator but escapes "?", which would start the query.
    EXPECT_EQ(sdk::addingPercentEncoding("a/b?c", sdk::CharacterSet::urlPathAllowed()), "a/b%3Fc");
    // The alphanumerics set covers ASCII only here: "é" is escaped, one %XX for each of its UTF-8
    // bytes.
    EXPECT_EQ(sdk::addingPercentEncoding("é", sdk::CharacterSet::alphanumerics()), "%C3%A9");
    EXPECT_EQ(sdk::removingPercentEncoding("a%20b%C3%A9"), "a bé");
    // A cut-off escape fails the whole call; the part decoded before it is not returned.
    EXPECT_FALSE(sdk::removingPercentEncoding("a%2"));
    EXPECT_FALSE(sdk::removingPercentEncoding("%FF"));  // not UTF-8
}

TEST(URLRequest, HeaderFieldsIgnoreCaseOfNames) {
    sdk::URLRequest request(*URL::fromString("https://h.example/"));
    EXPECT_EQ(request.httpMethod, "GET");
    EXPECT_EQ(request.timeoutInterval, 60.0);
    EXPECT_EQ(request.cachePolicy, sdk::URLRequestCachePolicy::useProtocolCachePolicy);
    request.setValue("application/json", "Content-Type");
    // Setting replaces the value already held under another spelling, so one field remains.
    request.setValue("text/plain", "content-type");
    EXPECT_EQ(request.allHTTPHeaderFields.size(), 1u);
    EXPECT_EQ(request.value("CONTENT-TYPE"), "text/plain");
    request.addValue("a", "Accept");
    // Adding appends to the existing value with a bare comma, in the order of the calls.
    request.addValue("b", "accept");
    EXPECT_EQ(request.value("Accept"), "a,b");
    request.setValue(std::nullopt, "ACCEPT");
    EXPECT_FALSE(request.value("Accept"));

    // Only ASCII letters fold; other bytes order as they are.
    const sdk::CaseInsensitiveLess less;
    // Neither name sorts before the other, which is how an ordered container decides that two keys
    // are the same.
    EXPECT_FALSE(less("X-Trace-ID", "x-trace-id"));
    EXPECT_FALSE(less("x-trace-id", "X-Trace-ID"));
    // After folding, "accept" is a prefix of the other name, and the shorter one comes first.
    EXPECT_TRUE(less("Accept", "accept-encoding"));
    EXPECT_TRUE(less("A[", "ab"));  // '[' sorts before every lower-case letter
    EXPECT_TRUE(less("[", "Z"));    // and 'Z' compares as 'z'
    // Unfolded, "Z" (90) would sort before "[" (91); folded to "z" (122) it sorts after.
    EXPECT_FALSE(less("Z", "["));
}

TEST(HTTPURLResponse, ReadsTypeLengthAndFields) {
    sdk::HTTPHeaderFields fields{{"Content-Type", "Application/JSON; charset=\"UTF-8\""}, {"Content-Length", "42"}};
    sdk::HTTPURLResponse response(*URL::fromString("https://h.example/x"), 404, "HTTP/1.1", fields);
    EXPECT_EQ(response.statusCode(), 404);
    // The type and the charset come back in lower case, without parameters or quotes, while
    // value() below returns the field as it was given.
    EXPECT_EQ(response.mimeType(), "application/json");
    EXPECT_EQ(response.textEncodingName(), "utf-8");
    EXPECT_EQ(response.expectedContentLength(), 42);
    EXPECT_EQ(response.value("content-type"), "Application/JSON; charset=\"UTF-8\"");
    EXPECT_EQ(sdk::HTTPURLResponse::localizedString(404), "not found");
    // 299 has no phrase of its own and gets the one for its class; 600 lies outside the classes.
    EXPECT_EQ(sdk::HTTPURLResponse::localizedString(299), "success");
    EXPECT_EQ(sdk::HTTPURLResponse::localizedString(600), "unknown");
}

// What "Content-Type" and "Content-Length" give, however they are spaced and spelled.
TEST(HTTPURLResponse, ReadsTheTypeTheCharsetAndTheLengthFromTheirFields) {
    struct Case {
        std::optional<std::string> type;
        std::optional<std::string> length;
        std::optional<std::string> mimeType;
        std::optional<std::string> charset;
        // -1 stands for an unknown length: a missing, malformed, negative or too large field gives
        // it.
        std::int64_t expected;
    };
    // The last charset wins: "a" and then "B" gives "b". An empty quoted charset is present but
    // empty, whereas a bare "charset" or the name "charsetx" gives none. A missing type before ";"
    // does not stop the charset from being read. The largest 64-bit value is accepted, and the
    // twenty-digit one, which would overflow, gives -1.
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt, -1},
        {"text/plain", "0", "text/plain", std::nullopt, 0},
        {"  TEXT/Html ;\tCharSet = ISO-8859-1 ", " 7\t", "text/html", "iso-8859-1", 7},
        {"text/plain; format=flowed; charset=utf-8", "12x", "text/plain", "utf-8", -1},
        {"text/plain; charset=a; charset=\"B\"", "-3", "text/plain", "b", -1},
        {"text/plain;charset=\"\"", "", "text/plain", "", -1},
        {"; charset=utf-8", "9223372036854775807", std::nullopt, "utf-8", 9223372036854775807},
        {"application/json; charsetx=utf-8; =x; charset", "99999999999999999999", "application/json", std::nullopt, -1},
        {"", "1", std::nullopt, std::nullopt, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.value_or("(none)") + " | " + c.length.value_or("(none)"));
        sdk::HTTPHeaderFields fields;
        // The keys are spelled differently from the usual header names, so the lookups must ignore
        // case to find them.
        if (c.type) fields["content-type"] = *c.type;
        if (c.length) fields["CONTENT-LENGTH"] = *c.length;
        const sdk::HTTPURLResponse response(*URL::fromString("http://h.example/"), 200, "HTTP/1.1", fields);
        EXPECT_EQ(response.mimeType(), c.mimeType);
        EXPECT_EQ(response.textEncodingName(), c.charset);
        EXPECT_EQ(response.expectedContentLength(), c.expected);
        // Parsing leaves the stored fields as they were, spaces and tabs included.
        EXPECT_EQ(response.allHeaderFields(), fields);
    }
}

}  // namespace url_test
