// CookieStoreTest.cpp — cookies per domain, cookies from responses onto later requests, persistence.
#include <sdk/web/WebView.h>

#include <gtest/gtest.h>

#include <sdk/foundation/FileManager.h>
#include <sdk/foundation/JSON.h>
#include <sdk/testing/Testing.h>

#include "WebTestSupport.h"

namespace cookie_store_test {

namespace {

using webtest::url;

// Checks cookies at three levels: matching and header parsing on a single cookie, lookup and
// deletion in a store, and the full round from a web view's response to its next request and to a
// reopened store. Most cookies come from this helper, where leaving out the expiry makes a session
// cookie. Expiry is measured against a time taken from a manual clock and passed in, so results
// don't depend on when the tests run. Work queued on the main queue happens only when a test
// drains it.
sdk::HTTPCookie cookie(std::string name, std::string domain, std::optional<sdk::Date> expires = std::nullopt) {
    sdk::HTTPCookie c;
    c.name = std::move(name);
    c.value = "v";
    c.domain = std::move(domain);
    c.expiresDate = expires;
    return c;
}

TEST(HTTPCookieStore, SetGetAndDeleteByDomain) {
    sdk::HTTPCookieStore store;
    store.setCookie(cookie("session", ".zodod.example"));
    store.setCookie(cookie("pref", "shop.zodod.example"));
    store.setCookie(cookie("other", "elsewhere.example"));
    // Same name as the first cookie, with the domain written without its dot. The two count as the
    // same cookie, so the store ends with three entries, not four.
    auto replaced = cookie("session", "zodod.example");
    replaced.value = "w";
    store.setCookie(replaced);
    EXPECT_EQ(store.allCookies().size(), 3u);
    // Lookup by domain reaches downwards: the parent finds its own cookie and the one of
    // shop.zodod.example.
    EXPECT_EQ(store.cookies(std::string_view("zodod.example")).size(), 2u);
    // Lookup by URL reaches upwards: the shop host gets its own cookie and the parent's, while the
    // parent host on the next line gets just one.
    EXPECT_EQ(store.cookies(url("https://shop.zodod.example/")).size(), 2u);
    EXPECT_EQ(store.cookies(url("https://zodod.example/")).size(), 1u);
    EXPECT_EQ(store.cookies(url("https://zodod.example/"))[0].value, "w");
    // Deletion uses the same downward match, so both "session" and "pref" go and only the
    // unrelated domain remains.
    store.deleteCookies("zodod.example");
    ASSERT_EQ(store.allCookies().size(), 1u);
    EXPECT_EQ(store.allCookies()[0].name, "other");

    bool called = false;
    std::vector<sdk::HTTPCookie> all;
    store.getAllCookies([&](const std::vector<sdk::HTTPCookie>& c) {
        called = true;
        all = c;
    });
    // The handler must not run inside the call; it is queued and runs at the drain below. The
    // drain also has to come before the captured locals go out of scope.
    EXPECT_FALSE(called);
    sdk::test::drainMainQueue();
    EXPECT_TRUE(called);
    EXPECT_EQ(all.size(), 1u);
}

TEST(HTTPCookie, MatchingFollowsDomainPathSecurityAndExpiry) {
    sdk::test::ScopedManualClock clock;
    auto now = clock.clock().now();
    auto secure = cookie("s", "zodod.example");
    secure.isSecure = true;
    secure.path = "/api";
    struct Case {
        const char* address;
        bool matches;
    };
    // The refusals each break one rule: "/apix" shares the letters of "/api" but not a whole path
    // segment, http fails the secure flag, and "evilzodod.example" ends in the domain without a
    // dot before it. A true subdomain matches.
    const Case cases[] = {{"https://zodod.example/api", true},   {"https://zodod.example/api/v1", true},
                          {"https://zodod.example/apix", false}, {"http://zodod.example/api", false},
                          {"https://evilzodod.example/api", false}, {"https://a.zodod.example/api", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(secure.matches(url(c.address), now), c.matches);
    }
    // One second in the past is enough to stop a match, though domain and path fit.
    auto expired = cookie("e", "zodod.example", now.addingTimeInterval(-1));
    EXPECT_FALSE(expired.matches(url("https://zodod.example/"), now));
}

TEST(HTTPCookie, SetCookieHeadersAreReadAndForeignDomainsRefused) {
    sdk::test::ScopedManualClock clock;
    auto now = clock.clock().now();
    auto from = url("https://id.zodod.example/login");
    auto c = sdk::HTTPCookie::fromSetCookieHeader("KC_SESSION=abc; Domain=.zodod.example; Path=/; Max-Age=3600; Secure; HttpOnly; SameSite=None", from, now);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->name, "KC_SESSION");
    EXPECT_EQ(c->value, "abc");
    // The leading dot of the Domain attribute is dropped on reading.
    EXPECT_EQ(c->domain, "zodod.example");
    // Max-Age counts from the time passed in, so 3600 gives exactly one hour after now.
    EXPECT_EQ(c->expiresDate, now.addingTimeInterval(3600));
    EXPECT_TRUE(c->isSecure && c->isHTTPOnly);
    auto dated = sdk::HTTPCookie::fromSetCookieHeader("a=1; Expires=Wed, 21 Oct 2026 07:28:00 GMT", from, now);
    ASSERT_TRUE(dated && dated->expiresDate);
    // The Expires date as seconds since 1970 in UTC: 1792540800 for midnight on 21 October 2026,
    // plus 26880 for 07:28.
    EXPECT_EQ(dated->expiresDate->timeIntervalSince1970, 1792567680.0);
    // Without a Domain attribute the cookie takes the host that sent it, not the parent domain.
    EXPECT_EQ(dated->domain, "id.zodod.example");
    // A domain that doesn't cover the sending host refuses the whole cookie, and so does a header
    // with no equals sign.
    EXPECT_FALSE(sdk::HTTPCookie::fromSetCookieHeader("a=1; Domain=other.example", from, now));
    EXPECT_FALSE(sdk::HTTPCookie::fromSetCookieHeader("novalue", from, now));
}

TEST(HTTPCookie, PublicSuffixDomainsAndUnreadableMaxAgesAreRefused) {
    sdk::test::ScopedManualClock clock;
    auto now = clock.clock().now();
    auto from = url("https://shop.zodod.com/cart");
    struct Case {
        const char* name;
        const char* header;
        const char* from;
        std::optional<std::string> domain;  // nothing: the cookie is refused
    };
    // A cookie on "com" or "co.uk" would reach every site below it, so those are refused, whatever
    // the letter case or leading dot. "localhost" has a single label too, but it is the sending
    // host itself and is accepted.
    const Case domains[] = {
        {"a top-level suffix", "a=1; Domain=com", "https://shop.zodod.com/cart", std::nullopt},
        {"with a leading dot", "a=1; Domain=.COM", "https://shop.zodod.com/cart", std::nullopt},
        {"a two-label suffix", "a=1; Domain=co.uk", "https://shop.zodod.co.uk/", std::nullopt},
        {"the site's own domain", "a=1; Domain=zodod.com", "https://shop.zodod.com/cart", "zodod.com"},
        {"the host itself", "a=1; Domain=shop.zodod.com", "https://shop.zodod.com/cart", "shop.zodod.com"},
        {"a suffix that is the host", "a=1; Domain=localhost", "http://localhost/", "localhost"},
    };
    for (const auto& c : domains) {
        SCOPED_TRACE(c.name);
        auto cookie = sdk::HTTPCookie::fromSetCookieHeader(c.header, url(c.from), now);
        // Being an ASSERT, this ends the test on a mismatch, so reading c.domain below happens
        // only when it holds a value.
        ASSERT_EQ(cookie.has_value(), c.domain.has_value());
        if (cookie) {
            EXPECT_EQ(cookie->domain, *c.domain);
        }
    }

    struct AgeCase {
        const char* name;
        const char* header;
        std::optional<double> expiresIn;  // nothing: a session cookie
    };
    // Only whole numbers count, with an optional minus sign. Zero and negative ages still set a
    // date, at or before now, which differs from having no date at all. A number too large to use
    // is capped at 1e15 seconds instead of being dropped.
    const AgeCase ages[] = {
        {"seconds", "a=1; Max-Age=60", 60},
        {"zero", "a=1; Max-Age=0", 0},
        {"negative", "a=1; Max-Age=-5", -5},
        {"not a number", "a=1; Max-Age=nan", std::nullopt},
        {"infinite", "a=1; Max-Age=inf", std::nullopt},
        {"fraction", "a=1; Max-Age=1.5", std::nullopt},
        {"exponent", "a=1; Max-Age=1e9", std::nullopt},
        {"empty", "a=1; Max-Age=", std::nullopt},
        {"huge", "a=1; Max-Age=99999999999999999999999999", 1e15},
    };
    for (const auto& c : ages) {
        SCOPED_TRACE(c.name);
        auto cookie = sdk::HTTPCookie::fromSetCookieHeader(c.header, from, now);
        // The cookie itself is accepted in every row; an unreadable Max-Age costs only the expiry.
        ASSERT_TRUE(cookie);
        ASSERT_EQ(cookie->expiresDate.has_value(), c.expiresIn.has_value());
        if (c.expiresIn) {
            EXPECT_EQ(*cookie->expiresDate, now.addingTimeInterval(*c.expiresIn));
        }
    }
    // An unreadable Max-Age leaves the Expires date in force.
    auto dated = sdk::HTTPCookie::fromSetCookieHeader("a=1; Max-Age=nan; Expires=Wed, 21 Oct 2026 07:28:00 GMT", from, now);
    ASSERT_TRUE(dated && dated->expiresDate);
    EXPECT_EQ(dated->expiresDate->timeIntervalSince1970, 1792567680.0);
}

TEST(WebViewCookies, ResponseCookiesAreSentWithTheNextRequestAndPersistentOnesOutliveTheRun) {
    auto webView = std::make_shared<sdk::WebView>();
    webView->load(sdk::URLRequest(url("https://id.zodod.example/login")));
    sdk::test::drainMainQueue();
    // Nothing has answered yet, so the first request must carry no Cookie header.
    EXPECT_FALSE(webView->page().pendingRequest()->value("Cookie"));
    // Two Set-Cookie headers travel as one value joined by a line break, and each line has to be
    // read as its own cookie. Only the second has an age, which decides what survives below.
    webView->page().respond(200, {{"Content-Type", "text/html"},
                                  {"Set-Cookie", "KC_SESSION=abc; Path=/\nKC_REMEMBER=yes; Max-Age=86400"}});
    webView->page().finish();
    webView->load(sdk::URLRequest(url("https://id.zodod.example/account")));
    sdk::test::drainMainQueue();
    EXPECT_EQ(webView->page().pendingRequest()->value("Cookie"), "KC_SESSION=abc; KC_REMEMBER=yes");

    // A later run: only the cookie with an expiry was kept.
    sdk::WebsiteDataStore reopened(sdk::test::dataRoot() + "/Library/WebData");
    // This second store opens the folder the default data store uses, so it sees just what was
    // written to disk, not the web view's memory.
    auto kept = reopened.httpCookieStore()->allCookies();
    // KC_SESSION has no expiry, so saving left it out.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].name, "KC_REMEMBER");
}

TEST(HTTPCookie, TheJSONFormRoundTripsAndABrokenStoreIsIgnored) {
    auto c = cookie("a", "zodod.example", sdk::Date{1800000000});
    c.sameSitePolicy = "Lax";
    nlohmann::json j = c;
    auto back = sdk::json::decode<sdk::HTTPCookie>(j);
    ASSERT_TRUE(back);
    EXPECT_EQ(back.value(), c);
    // A name of the wrong type must come back as a failed result, which lets the store skip that
    // entry while loading.
    EXPECT_TRUE(sdk::json::decode<sdk::HTTPCookie>(nlohmann::json{{"name", 1}}).isFailure());

    // The broken file has to be in place before the store is built, because only the constructor
    // reads it.
    auto folder = sdk::test::makeTempDir("webdata");
    (void)sdk::FileManager::writeAtomically(folder + "/cookies.json", "{not json");
    sdk::WebsiteDataStore store(folder);
    EXPECT_TRUE(store.httpCookieStore()->allCookies().empty());
}

}  // namespace

}  // namespace cookie_store_test
