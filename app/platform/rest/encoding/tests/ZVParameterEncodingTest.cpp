// ZVParameterEncodingTest.cpp — URL building, placeholders, query strings and the four
// encodings, with the search templates and their safe filling.
#include <gtest/gtest.h>

#include <set>

#include "platform/rest/encoding/ZVContentSearchPath.h"
#include "platform/rest/encoding/ZVEndpoint.h"
#include "platform/rest/encoding/ZVParameterEncoding.h"

namespace Zadovov::zv_parameter_encoding_test {
namespace {

// Pins the URLs, headers and bodies that the encodings build from a request or template plus a
// ZVJson parameter object. requestFor makes the input request and dereferences the parsed URL
// unchecked, so its text must parse. bodyOf turns a body back into text for exact comparison. URL
// building and encoding are separate steps: url() fills and escapes a template, then encode() adds
// the query or body to a request. The last tests cover the search templates, where a value is also
// escaped for the place it fills.
sdk::URLRequest requestFor(std::string_view url, std::string method) {
    sdk::URLRequest r(*sdk::URL::fromString(url));
    r.httpMethod = std::move(method);
    return r;
}

std::string bodyOf(const sdk::URLRequest& r) {
    return r.httpBody ? std::string(r.httpBody->begin(), r.httpBody->end()) : std::string("<none>");
}

// The lookup is case-sensitive, so "get" yields no method although "GET" is one.
TEST(ZVHTTPMethod, RawValuesAreExact) {
    EXPECT_EQ(httpMethod::rawValue(ZVHTTPMethod::delete_), "DELETE");
    EXPECT_EQ(httpMethod::fromRawValue("OPTIONS"), ZVHTTPMethod::options);
    EXPECT_FALSE(httpMethod::fromRawValue("get"));
}

// A list expands to key=item pairs joined by "&", with the key taken from the placeholder. That is
// why the kpis template can hold a bare {code}: [10,20] becomes code=10&code=20. An empty list
// expands to nothing and leaves the "&" before it in place. Scalars are written as plain text, and
// a key with no parameter keeps its braces.
TEST(ZVPlaceholders, FillKeysListsAndLeaveUnknownKeys) {
    struct Case {
        const char* name;
        const char* templateText;
        const char* parameters;
        const char* expected;
    } cases[] = {
        {"list under ranks", "x={ranks}", R"({"ranks":["A","B"]})", "x=ranks=A&ranks=B"},
        {"empty list", "a&{code}", R"({"code":[]})", "a&"},
        {"unknown key stays", "api/{id}/{other}", R"({"id":7})", "api/7/{other}"},
        {"every occurrence", "{a}-{a}", R"({"a":"x"})", "x-x"},
        {"decimal", "{v}", R"({"v":1.5})", "1.5"},
        {"commercial indicators", ZVEndpoint::structureIndicators.data(), R"({"commercialCode":1234,"cycle":5,"code":[10,20]})",
         "api/commercialStructures/1234/kpis?cycle=5&code=10&code=20"},
        {"commercial indicators without codes", ZVEndpoint::structureIndicators.data(),
         R"({"commercialCode":1234,"cycle":5,"code":[]})", "api/commercialStructures/1234/kpis?cycle=5&"},
        {"calendars", ZVEndpoint::calendarsByStructure.data(),
         R"({"commercialStructureCode":1234,"initialCycleNumber":3,"finalCycleNumber":5})",
         "api/calendars?commercialStructureCode=1234&initialCycleNumber=3&finalCycleNumber=5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fillPlaceholders(c.templateText, ZVJson::parse(c.parameters)), c.expected);
    }
    // Absent parameters are accepted and give the template back unchanged.
    EXPECT_EQ(fillPlaceholders("{a}", std::nullopt), "{a}");
}

// Keys come out sorted, not in input order, so {"b":1,"a":"x y"} starts with a. Nested objects
// write f[x], lists repeat ids[] once per item, and the brackets themselves are escaped as %5B and
// %5D. Booleans become 1 and 0.
TEST(URLEncoding, QueryStringsAndEscaping) {
    EXPECT_EQ(URLEncoding::query(ZVJson::parse(R"({"b":1,"a":"x y"})")), "a=x%20y&b=1");
    EXPECT_EQ(URLEncoding::query(ZVJson::parse(R"({"f":{"x":1}})")), "f%5Bx%5D=1");
    EXPECT_EQ(URLEncoding::query(ZVJson::parse(R"({"ids":[1,2]})")), "ids%5B%5D=1&ids%5B%5D=2");
    EXPECT_EQ(URLEncoding::query(ZVJson::parse(R"({"on":true,"off":false})")), "off=0&on=1");
    EXPECT_EQ(URLEncoding::query(ZVJson::object()), "");
    // "&" and "=" would split a pair and are escaped, while "/" and "?" may stand in a query and
    // stay.
    EXPECT_EQ(URLEncoding::escape("a&b=c/d?e"), "a%26b%3Dc/d?e");
    // Escaping works on UTF-8 bytes: this letter is the two bytes C3 B1, hence two escapes.
    EXPECT_EQ(URLEncoding::escape("ñ"), "%C3%B1");
}

TEST(URLEncoding, GetAppendsTheQueryUnlessMapped) {
    URLEncoding plain;
    // The URL already has a query, so the new pair is joined with "&"; a second "?" would become
    // part of the value of a.
    auto r = plain.encode(requestFor("https://h/api/p?a=1", "GET"), ZVJson::parse(R"({"b":2})"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r.value().url->absoluteString(), "https://h/api/p?a=1&b=2");
    // An empty object must not leave a dangling "?" on the URL.
    auto empty = plain.encode(requestFor("https://h/api/p", "GET"), ZVJson::object());
    EXPECT_EQ(empty.value().url->absoluteString(), "https://h/api/p");
    // Comparing whole requests shows that no header or body is added either.
    auto none = plain.encode(requestFor("https://h/api/p", "DELETE"), std::nullopt);
    EXPECT_EQ(none.value(), requestFor("https://h/api/p", "DELETE"));

    // With mapped, the parameters belong to the template and are consumed by url(). encode()
    // therefore leaves the URL alone; appending here would send id twice, once in the path and
    // once as a query.
    URLEncoding mapped(Customize::mapped);
    auto untouched = mapped.encode(requestFor("https://h/api/x/7", "GET"), ZVJson::parse(R"({"id":7})"));
    EXPECT_EQ(untouched.value().url->absoluteString(), "https://h/api/x/7");
    auto url = mapped.url("api/x/{id}", ZVHTTPMethod::get, ZVJson::parse(R"({"id":7})"));
    ASSERT_TRUE(url);
    EXPECT_EQ(url->absoluteString(), "api/x/7");
    // For POST the braces stay in the text and are then percent-encoded, so the call still yields
    // a URL instead of failing.
    EXPECT_EQ(mapped.url("api/x/{id}", ZVHTTPMethod::post, ZVJson::parse(R"({"id":7})"))->absoluteString(),
              "api/x/%7Bid%7D")
        << "only GET and DELETE fill the template";
}

// Every method in this list gets the form body, HEAD included, which differs from JSONEncoding
// below. The body text follows the same sorting and escaping as a query string.
TEST(URLEncoding, OtherMethodsWriteAFormBody) {
    URLEncoding encoding;
    for (const char* method : {"POST", "PUT", "PATCH", "OPTIONS", "HEAD"}) {
        SCOPED_TRACE(method);
        auto r = encoding.encode(requestFor("https://h/p", method), ZVJson::parse(R"({"a":"x y","b":1})")).value();
        EXPECT_EQ(r.value("Content-Type"), "application/x-www-form-urlencoded; charset=utf-8");
        EXPECT_EQ(bodyOf(r), "a=x%20y&b=1");
    }
    // A Content-Type set by the caller wins over the form default.
    auto withType = requestFor("https://h/p", "POST");
    withType.setValue("text/plain", "Content-Type");
    EXPECT_EQ(encoding.encode(withType, ZVJson::object()).value().value("Content-Type"), "text/plain");
    EXPECT_EQ(bodyOf(encoding.encode(withType, ZVJson::object()).value()), "");
}

// Filling comes before escaping, so a filled value is encoded along with the template: {v} becomes
// ñ and then %C3%B1. Quotes, spaces and brackets are escaped, but "?", "&" and "=" keep their
// meaning as separators.
TEST(URLBuilding, PercentEncodesWithTheQuerySet) {
    URLEncoding encoding(Customize::mapped);
    auto url = encoding.url("https://h/search?q=[\"a b\"]&x={v}", ZVHTTPMethod::get, ZVJson::parse(R"({"v":"ñ"})"));
    ASSERT_TRUE(url);
    EXPECT_EQ(url->absoluteString(), "https://h/search?q=%5B%22a%20b%22%5D&x=%C3%B1");
    // The byte FF never occurs in valid UTF-8, so the text can't be turned into a URL. All three
    // encodings report that as an empty result.
    const std::string invalid = "https://h/\xff";
    EXPECT_FALSE(URLEncoding().url(invalid, ZVHTTPMethod::get, std::nullopt)) << "nor is the plain text a URL";
    EXPECT_FALSE(JSONEncoding().url(invalid, ZVHTTPMethod::get, std::nullopt));
    EXPECT_FALSE(UploadEncoding().url(invalid, ZVHTTPMethod::get, std::nullopt));
}

TEST(JSONEncoding, WritesBodiesOnlyForMethodsThatTakeThem) {
    JSONEncoding encoding;
    auto post = encoding.encode(requestFor("https://h/p", "POST"), ZVJson::parse(R"({"a":[1,"x"]})"));
    ASSERT_TRUE(post);
    EXPECT_EQ(post.value().value("Content-Type"), "application/json");
    EXPECT_EQ(bodyOf(post.value()), R"({"a":[1,"x"]})");
    // Pretty printing changes only the layout: two spaces of indent and a line break per member.
    auto pretty = JSONEncoding::prettyPrinted().encode(requestFor("https://h/p", "PUT"), ZVJson::parse(R"({"a":1})"));
    EXPECT_EQ(bodyOf(pretty.value()), "{\n  \"a\": 1\n}");
    // Parameters are dropped without an error for these methods, and no Content-Type is set for a
    // body that isn't there.
    for (const char* method : {"GET", "DELETE", "HEAD"}) {
        auto r = encoding.encode(requestFor("https://h/p", method), ZVJson::parse(R"({"a":1})")).value();
        EXPECT_FALSE(r.httpBody) << method;
        EXPECT_FALSE(r.value("Content-Type")) << method;
    }
    // A binary value has no JSON form, so encoding fails as a result instead of sending a partial
    // body.
    ZVJson notJSON = {{"bytes", ZVJson::binary({1, 2})}};
    EXPECT_FALSE(encoding.encode(requestFor("https://h/p", "POST"), notJSON));
    // Text that is not UTF-8, in a value or a name, goes out with each invalid sequence replaced.
    ZVJson badText = {{"t", std::string("a\xff")}, {std::string("n\xfe"), ZVJson::array({std::string("caf\xe9")})}};
    auto replaced = encoding.encode(requestFor("https://h/p", "POST"), badText);
    ASSERT_TRUE(replaced);
    // These three bytes are U+FFFD in UTF-8. One replaces each bad sequence: the stray FF, the
    // stray FE, and E9, which opens a three-byte sequence that never continues. The member
    // starting with n precedes t because names are sorted.
    const std::string r = "\xef\xbf\xbd";
    EXPECT_EQ(bodyOf(replaced.value()), "{\"n" + r + "\":[\"caf" + r + "\"],\"t\":\"a" + r + "\"}");
}

TEST(ArrayEncoding, SendsTheListUnderItsKey) {
    ArrayEncoding encoding;
    // The inner braces build the list [1, {"a": 2}]; the body is that list alone, without the
    // object and key that carry it.
    ZVJson parameters = {{std::string(kZVArrayParametersKey), {1, {{"a", 2}}}}};
    auto r = encoding.encode(requestFor("https://h/p", "POST"), parameters);
    ASSERT_TRUE(r);
    EXPECT_EQ(bodyOf(r.value()), R"([1,{"a":2}])");
    // GET succeeds but carries no body, even with the list present.
    EXPECT_FALSE(encoding.encode(requestFor("https://h/p", "GET"), parameters).value().httpBody);
    // A missing key and a wrong type are told apart: without the key the request passes through
    // with no body, whereas a key holding the number 3 is an error.
    EXPECT_FALSE(encoding.encode(requestFor("https://h/p", "POST"), ZVJson::parse(R"({"other":[1]})")).value().httpBody);
    EXPECT_FALSE(encoding.encode(requestFor("https://h/p", "POST"), ZVJson{{std::string(kZVArrayParametersKey), 3}}));
}

TEST(UploadEncoding, WritesTheMultipartBody) {
    ZVUploadFileModel model{sdk::Data{'P', 'N', 'G'}, "photo.png", "image/png", ZVJson{{"kind", "avatar"}}};
    // The file model travels inside the ordinary parameter object, as one JSON value under the
    // upload key.
    ZVJson parameters = {{std::string(kZVUploadParametersKey), model.parameterValue()}};
    auto r = UploadEncoding().encode(requestFor("https://h/p", "POST"), parameters);
    ASSERT_TRUE(r);
    const auto type = r.value().value("Content-Type").value_or("");
    ASSERT_EQ(type.rfind("multipart/form-data; boundary=Boundary-", 0), 0u);
    // The boundary differs on each call, so it is read back from the header and the expected body
    // is built around it.
    const auto boundary = type.substr(std::string("multipart/form-data; boundary=").size());
    EXPECT_EQ(boundary.size(), std::string("Boundary-").size() + 36);
    // The model's extra fields come first and the file part last. Each part opens with "--" and
    // the boundary, and a blank line separates its headers from its content. The closing marker
    // has "--" at both ends and no line break after it. Every line break is CRLF, as multipart
    // requires.
    EXPECT_EQ(bodyOf(r.value()), "--" + boundary + "\r\nContent-Disposition: form-data; name=\"kind\"\r\n\r\navatar\r\n--" +
                                     boundary +
                                     "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"photo.png\"\r\n"
                                     "Content-Type: image/png\r\n\r\nPNG\r\n--" +
                                     boundary + "--");
    // The JSON form must carry every member of the model, since the encoder has only that form to
    // work from.
    EXPECT_EQ(ZVUploadFileModel::fromParameterValue(model.parameterValue()), model);

    auto again = UploadEncoding().encode(requestFor("https://h/p", "POST"), parameters).value();
    EXPECT_NE(again.value("Content-Type"), r.value().value("Content-Type")) << "a new boundary per request";
}

TEST(UploadEncoding, IncompleteModelsAndOtherMethods) {
    ZVUploadFileModel noType{sdk::Data{'x'}, "a.txt", std::nullopt, std::nullopt};
    auto original = requestFor("https://h/p", "POST");
    original.setHTTPBody("old");
    original.setValue("text/plain", "Content-Type");
    auto r = UploadEncoding().encode(original, ZVJson{{std::string(kZVUploadParametersKey), noType.parameterValue()}}).value();
    EXPECT_EQ(r.value("Content-Type").value_or("").rfind("multipart/form-data; boundary=", 0), 0u);
    EXPECT_EQ(bodyOf(r), "old");
    // GET ignores the upload key, so no multipart header appears.
    auto get = UploadEncoding().encode(requestFor("https://h/p", "GET"),
                                       ZVJson{{std::string(kZVUploadParametersKey), noType.parameterValue()}});
    EXPECT_FALSE(get.value().value("Content-Type"));
    // A value that can't be read as a model leaves the request equal to the input, with its old
    // body and Content-Type.
    auto notAModel = UploadEncoding().encode(original, ZVJson{{std::string(kZVUploadParametersKey), "x"}});
    EXPECT_EQ(notAModel.value(), original);
}

// Names, file names and types are written into the header lines of a part. A bare quote would end
// the quoted name early, so it becomes %22. A line break would start a new header line, so the
// whole encoding fails.
TEST(UploadEncoding, QuotesNamesAndRefusesLineBreaks) {
    auto encode = [](ZVUploadFileModel model) {
        return UploadEncoding().encode(requestFor("https://h/p", "POST"),
                                       ZVJson{{std::string(kZVUploadParametersKey), model.parameterValue()}});
    };
    auto quoted = encode({sdk::Data{'x'}, "a\"b.txt", "text/plain", ZVJson{{"n\"ame", "v"}}});
    ASSERT_TRUE(quoted);
    const auto body = bodyOf(quoted.value());
    EXPECT_NE(body.find("name=\"n%22ame\""), std::string::npos);
    EXPECT_NE(body.find("filename=\"a%22b.txt\""), std::string::npos);
    // Each of the three places is tried in turn: the file name, a field name with a lone line
    // feed, and the type.
    EXPECT_FALSE(encode({sdk::Data{'x'}, "a\r\nContent-Type: evil", "text/plain", std::nullopt}));
    EXPECT_FALSE(encode({sdk::Data{'x'}, "a.txt", "text/plain", ZVJson{{"x\ny", "v"}}}));
    EXPECT_FALSE(encode({sdk::Data{'x'}, "a.txt", "text/plain\r\nX: y", std::nullopt}));
}

TEST(ZVEndpoint, TemplatesHoldTheirPieces) {
    // rfind with position 0 tests only for a prefix.
    EXPECT_EQ(ZVEndpoint::versionNewsSearch().rfind("/documents/search?&q=", 0), 0u);
    // fillPlaceholders inserts values as they are, so quotes, brackets and the space remain
    // unescaped here. ZVContentSearchPath::fill turns the same template and values into the
    // escaped form.
    EXPECT_EQ(fillPlaceholders(ZVEndpoint::pageByIdSearch(),
                               ZVJson::parse(R"({"masterRef":"R1","id":"X","lang":"es-ar","page":1,"pageSize":20})")),
              "/documents/search?ref=R1&q=[[at(document.type,\"page\")][at(document.id, \"X\")]]&lang=es-ar&page=1&pageSize=20");
    EXPECT_NE(ZVEndpoint::pagesByCycleSearch().find("[at(my.page.cycle,{cycle})][any(my.page.sub_cycle,[\"{subcycle}\",\"Todos\"])]"
                                                    "[any(my.page.roles.role"),
              std::string::npos);
    EXPECT_NE(ZVEndpoint::helpArticlesSearch().find("\"Móvil\""), std::string::npos);
    // Comparing sets ignores the order of the keys and any repeats.
    auto keys = ZVContentSearchPath::placeholders(ZVEndpoint::pagesByDateSearch());
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()),
              (std::set<std::string>{"masterRef", "date", "role", "userSector", "ranks", "situations", "placedOrder", "lang",
                                     "page", "pageSize"}));
}

TEST(ZVContentSearchPath, FillsEachValueAsALiteralOfItsPlace) {
    // The template's own text keeps its parentheses and commas and has only quotes, brackets and
    // spaces escaped.
    const auto filled = ZVContentSearchPath::fill(
        ZVEndpoint::pageByIdSearch(), ZVJson::parse(R"({"masterRef":"R1","id":"X","lang":"es-ar","page":1,"pageSize":20})"));
    ASSERT_TRUE(filled);
    EXPECT_EQ(filled.value(),
              "/documents/search?ref=R1&q=%5B%5Bat(document.type,%22page%22)%5D%5Bat(document.id,%20%22X%22)%5D%5D&lang=es-ar"
              "&page=1&pageSize=20");

    // Values are escaped more strictly than the template, so they can't add syntax. The "&" in
    // masterRef becomes %26 and stays inside ref. The quote in id becomes a backslash and a quote,
    // %5C%22, so the string literal goes on until the template's own closing quote after secret.
    auto hostile = ZVContentSearchPath::fill(ZVEndpoint::pageByIdSearch(),
                                             ZVJson::parse(R"({"masterRef":"R&x=1","id":"X\")][any(document.type,[\"secret","lang":"es","page":1,"pageSize":20})"));
    ASSERT_TRUE(hostile);
    EXPECT_NE(hostile.value().find("ref=R%26x%3D1&"), std::string::npos);
    EXPECT_NE(hostile.value().find("%22X%5C%22%29%5D%5Bany%28document.type%2C%5B%5C%22secret%22)%5D%5D&lang"), std::string::npos)
        << hostile.value();

    // In a quoted place the sequence "," inside a value is read as a separator between items, so
    // this one string fills the list with two.
    auto lists = ZVContentSearchPath::fill("q=[\"{ranks}\"]", ZVJson::parse(R"({"ranks":"Oro\",\"Plata"})"));
    EXPECT_EQ(lists.value(), "q=%5B%22Oro%22%2C%22Plata%22%5D") << "joined values stay a list of quoted values";
    // An array gives the same list form, and a quote within an item is escaped: Pla"ta becomes
    // Pla%5C%22ta.
    auto array = ZVContentSearchPath::fill("q=[\"{ranks}\"]", ZVJson::parse(R"({"ranks":["Oro","Pla\"ta"]})"));
    EXPECT_EQ(array.value(), "q=%5B%22Oro%22%2C%22Pla%5C%22ta%22%5D");
}

TEST(ZVContentSearchPath, LeavesKeysWithoutValuesAndRefusesNonNumbers) {
    // A key without a value isn't an error: its placeholder stays, with the braces escaped.
    auto missing = ZVContentSearchPath::fill(ZVEndpoint::legalsSearch, ZVJson::parse(R"({"lang":"es"})"));
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing.value(), "/documents/search?ref=%7BmasterRef%7D&q=%5B%5Bat(document.type,%22legals%22)%5D%5D&lang=es");
    // JSON null counts as no value.
    auto null = ZVContentSearchPath::fill("ref={masterRef}", ZVJson::parse(R"({"masterRef":null})"));
    EXPECT_EQ(null.value(), "ref=%7BmasterRef%7D");
    EXPECT_EQ(ZVContentSearchPath::fill("[{cycle},0]", ZVJson::object()).value(), "%5B%7Bcycle%7D,0%5D");
    // {cycle} stands outside quotes, where the query expects a number. Text that isn't one could
    // close the bracket and add a clause, so it is refused with notANumber.
    auto notNumber = ZVContentSearchPath::fill("[{cycle},0]", ZVJson::parse(R"({"cycle":"1]|[x"})"));
    ASSERT_FALSE(notNumber);
    EXPECT_EQ(notNumber.error().kind, ZVContentSearchPathError::Kind::notANumber);
    // Digits held in a string are accepted and written without quotes, just like a JSON number.
    EXPECT_EQ(ZVContentSearchPath::fill("[{cycle},0]", ZVJson::parse(R"({"cycle":"202401"})")).value(), "%5B202401,0%5D");
    EXPECT_EQ(ZVContentSearchPath::fill("[{cycle},0]", ZVJson::parse(R"({"cycle":12})")).value(), "%5B12,0%5D");
}

}  // namespace
}  // namespace Zadovov::zv_parameter_encoding_test
