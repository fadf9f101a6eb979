// JSONTest.cpp — decoding errors that name the key, key conversion, base64, file helpers.
#include <sdk/foundation/FileManager.h>
#include <sdk/foundation/JSON.h>
#include <sdk/foundation/JSONCoder.h>
#include <sdk/testing/Testing.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace json_test {

using namespace sdk;
using sdk::json::Json;

namespace {

struct Address {
    std::string street;
    // Stays empty both when the key is absent and when its value is null; a value of another type
    // is still an error, as the "nested type" case shows.
    std::optional<int> number;
    bool operator==(const Address&) const = default;
};
// Decoding finds this overload by argument-dependent lookup, so it must stay in the namespace that
// declares Address.
void from_json(const Json& j, Address& a) {
    json::require(j, "street", a.street);
    json::optional(j, "number", a.number);
}

struct User {
    std::string name;
    std::int64_t code = 0;
    double points = 0;
    bool active = false;
    std::vector<Address> addresses;
    // This initializer is the default itself: optionalOr leaves the field as it stands when the
    // key is absent, so a record without a nickname decodes to "none".
    std::string nickname = "none";
    bool operator==(const User&) const = default;
};
// The order of these reads decides which error is reported when several keys are missing.
// {"code":1} lacks four required keys, and the errors test expects "name", the first one read.
void from_json(const Json& j, User& u) {
    json::require(j, "name", u.name);
    json::require(j, "code", u.code);
    json::require(j, "points", u.points);
    json::require(j, "active", u.active);
    json::require(j, "addresses", u.addresses);
    json::optionalOr(j, "nickname", u.nickname);
}

}  // namespace

TEST(JSON, DecodesARecordWithNestedRecordsAndDefaults) {
    // points is written as 3 and must read as the double 3.0. The reverse is refused: the next
    // test expects 1.5 for the integer code to be dataCorrupted.
    auto user = json::decodeText<User>(R"({"name":"Ana","code":12,"points":3,"active":true,
        "addresses":[{"street":"Main","number":10},{"street":"Second","number":null}]})");
    ASSERT_TRUE(user) << user.error().description();
    EXPECT_EQ(user.value(), (User{"Ana", 12, 3.0, true, {{"Main", 10}, {"Second", std::nullopt}}, "none"}));
}

TEST(JSON, DecodingErrorsNameTheKindAndThePath) {
    using K = DecodingError::Kind;
    // path lists the keys from the root to the fault, with array elements written as "Index n"
    // counted from zero.
    struct Case { const char* name; const char* text; K kind; std::vector<std::string> path; };
    const std::string base = R"("code":1,"points":1,"active":true,"addresses":[])";
    // A missing key and a null value are different kinds, and no value is coerced: "1" is not a
    // number, nor 1 a bool. In "nested" the first address is complete without its optional number,
    // so the fault is the missing street of the second, Index 1. Text that is not an object, or is
    // cut short, fails at the root and has an empty path.
    const Case cases[] = {
        {"missing key", R"({"code":1,"points":1,"active":true,"addresses":[]})", K::keyNotFound, {"name"}},
        {"null value", R"({"name":null,"code":1,"points":1,"active":true,"addresses":[]})", K::valueNotFound, {"name"}},
        {"number as text", R"({"name":"a","code":"1","points":1,"active":true,"addresses":[]})", K::typeMismatch, {"code"}},
        {"number as bool", R"({"name":"a","code":1,"points":1,"active":1,"addresses":[]})", K::typeMismatch, {"active"}},
        {"fraction for int", R"({"name":"a","code":1.5,"points":1,"active":true,"addresses":[]})", K::dataCorrupted, {"code"}},
        {"nested", R"({"name":"a","code":1,"points":1,"active":true,"addresses":[{"street":"x"},{"number":2}]})",
         K::keyNotFound, {"addresses", "Index 1", "street"}},
        {"nested type", R"({"name":"a","code":1,"points":1,"active":true,"addresses":[{"street":"x","number":"2"}]})",
         K::typeMismatch, {"addresses", "Index 0", "number"}},
        {"not an object", R"([1])", K::typeMismatch, {}},
        {"malformed", R"({"name":)", K::dataCorrupted, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = json::decodeText<User>(c.text);
        // Stops here on an unexpected success, because the checks below read error(), which
        // belongs to a failure.
        ASSERT_TRUE(r.isFailure());
        EXPECT_EQ(r.error().kind, c.kind) << r.error().description();
        EXPECT_EQ(r.error().codingPath, c.path) << r.error().description();
    }
    auto r = json::decodeText<User>(R"({"code":1})");
    EXPECT_EQ(r.error().description(), "keyNotFound at name: No value associated with key \"name\".");
}

TEST(JSON, ParsingNeverThrows) {
    EXPECT_TRUE(json::parse("").isFailure());
    // The whole text must be one value; a complete object followed by anything but white space is
    // refused.
    EXPECT_TRUE(json::parse("{\"a\":1} trailing").isFailure());
    EXPECT_EQ(json::parse("{\"a\":1}").value().at("a"), 1);
    EXPECT_TRUE(json::decodeText<int>("\"x\"").isFailure());
    EXPECT_EQ(json::decodeText<std::vector<int>>("[1,2]").value(), (std::vector<int>{1, 2}));
}

namespace {
// `levels` arrays inside each other, built without recursion.
Json nestedArrays(std::size_t levels) {
    // The innermost array comes first and the loop wraps it levels - 1 times, so 1 gives [] and 3
    // gives [[[]]].
    Json v = Json::array();
    for (std::size_t i = 1; i < levels; ++i) {
        Json outer = Json::array();
        // Moving hands over the nest built so far; copying it would repeat the whole structure at
        // each of up to 100000 steps.
        outer.push_back(std::move(v));
        v = std::move(outer);
    }
    return v;
}
}  // namespace

TEST(JSON, TextNestedBeyondTheLimitIsADecodingErrorAndValuesAreWalkedSafely) {
    const std::size_t limit = json::maxNestingDepth;
    // Builds the nesting as text. An object needs a value inside its innermost key and an array
    // does not: two levels give [[]] for brackets and {"k":{"k":1}} for braces.
    auto text = [](std::size_t levels, char open, char close) {
        std::string t;
        for (std::size_t i = 0; i < levels; ++i) t += open == '{' ? std::string("{\"k\":") : std::string(1, open);
        t += open == '{' ? "1" : "";
        t += std::string(levels, close);
        return t;
    };
    // Exactly the limit is accepted, for arrays and objects alike; the loop below starts at one
    // level more, which pins the boundary from both sides.
    EXPECT_TRUE(json::parse(text(limit, '[', ']')).isSuccess());
    EXPECT_TRUE(json::parse(text(limit, '{', '}')).isSuccess());
    // The two large depths show that nesting far past the limit ends in the same ordinary failure
    // as one level too many.
    for (std::size_t levels : {limit + 1, std::size_t{50000}, std::size_t{100000}}) {
        SCOPED_TRACE(levels);
        auto arrays = json::parse(text(levels, '[', ']'));
        ASSERT_TRUE(arrays.isFailure());
        EXPECT_EQ(arrays.error().kind, DecodingError::Kind::dataCorrupted);
        EXPECT_TRUE(json::parse(text(levels, '{', '}')).isFailure());
        EXPECT_TRUE(json::decodeText<Json>(text(levels, '[', ']')).isFailure());
    }
    // Brackets inside strings do not count, escaped quotes included.
    EXPECT_TRUE(json::parse("[\"" + std::string(100000, '[') + "\\\"\"]").isSuccess());

    // Values built in memory: the depth check and the key conversion never recurse, the
    // property-value conversion refuses what is too deep.
    auto deep = nestedArrays(100000);
    // Called without a limit, the check uses maxNestingDepth: the next two lines pass at exactly
    // that depth and fail one level above it.
    EXPECT_TRUE(json::nestedDeeperThan(deep));
    EXPECT_FALSE(json::nestedDeeperThan(nestedArrays(limit)));
    EXPECT_TRUE(json::nestedDeeperThan(nestedArrays(limit + 1)));
    // A plain number has depth 0, so it is not deeper than a limit of 0.
    EXPECT_FALSE(json::nestedDeeperThan(Json(1), 0));
    // Too deep a value gives no result at all, rather than one cut off at the limit.
    EXPECT_FALSE(json::toPropertyValue(deep));
    EXPECT_TRUE(json::toPropertyValue(nestedArrays(limit)));
    auto converted = json::convertKeysFromSnakeCase(deep);
    // Together these two checks pin the depth after conversion at exactly 100000: deeper than
    // 99999 and not deeper than 100000, so no level was lost or added.
    EXPECT_TRUE(json::nestedDeeperThan(converted, 99999));
    EXPECT_FALSE(json::nestedDeeperThan(converted, 100000));
}

TEST(JSON, SnakeCaseConversionFollowsThePlatform) {
    struct Case { const char* in; const char* out; };
    // Underscores at either end are kept and those between words are dropped, a run counting as
    // one: "a__b" gives "aB". Once a key is split, each word is lowercased and words after the
    // first get a capital, so "url_API_key" becomes "urlApiKey". A key with nothing to split, such
    // as "camelCase", keeps its capitals.
    const Case cases[] = {
        {"user_name", "userName"}, {"_user_name_", "_userName_"}, {"__id", "__id"}, {"url_API_key", "urlApiKey"},
        {"already", "already"},    {"camelCase", "camelCase"},    {"a__b", "aB"},   {"___", "___"}, {"", ""},
        {"USER_ID", "userId"},
    };
    for (const auto& c : cases) EXPECT_EQ(json::convertFromSnakeCase(c.in), c.out) << c.in;
    // A run of capitals is one word, not three. The two conversions are therefore not inverses:
    // "user_name_url" would come back as "userNameUrl".
    EXPECT_EQ(json::convertToSnakeCase("userNameURL"), "user_name_url");
    // Keys change at every level here, including those of an object held in an array.
    auto converted = json::convertKeysFromSnakeCase(json::parse(R"({"first_key":{"inner_key":[{"x_y":1}]}})").value());
    EXPECT_EQ(converted, json::parse(R"({"firstKey":{"innerKey":[{"xY":1}]}})").value());
}

TEST(JSON, Base64RoundTripsAndRejectsMalformedText) {
    struct Case { std::string plain; const char* encoded; };
    // The lengths cover each padding case: one byte left over takes two "=", two take one, three
    // take none, and "foob" puts a padded group after a full one.
    const Case cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}};
    for (const auto& c : cases) {
        EXPECT_EQ(json::base64Encode(std::string_view(c.plain)), c.encoded);
        auto back = json::base64Decode(c.encoded);
        // Empty text must decode to a present but empty buffer, so that it is not mistaken for a
        // failure.
        ASSERT_TRUE(back);
        EXPECT_EQ(std::string(back->begin(), back->end()), c.plain);
    }
    // In turn: a length that is no multiple of four, a single digit whose 6 bits cannot fill a
    // byte, padding before the end, a character outside the alphabet, and padding at the start.
    for (const char* bad : {"Zg=", "Z===", "Zg==Zg==", "Zm9v!A==", "=Zg="}) EXPECT_FALSE(json::base64Decode(bad)) << bad;
}

TEST(JSON, PropertyValuesConvertFromPlainJson) {
    auto v = json::toPropertyValue(json::parse(R"({"s":"a","i":1,"d":1.5,"b":true,"n":null,"a":[1,null]})").value());
    ASSERT_TRUE(v && v->dictionary());
    const auto& d = *v->dictionary();
    // Six keys went in and five remain, because the null entry is dropped. Nulls in arrays go the
    // same way, so [1,null] becomes [1] and the way back to JSON gives neither null.
    EXPECT_EQ(d.size(), 5u);
    EXPECT_EQ(d.at("i").kind(), PropertyValue::Kind::integer);
    EXPECT_EQ(d.at("d").kind(), PropertyValue::Kind::real);
    EXPECT_EQ(d.at("a"), PropertyValue(PropertyArray{1}));
    EXPECT_EQ(json::fromPropertyValue(*v), json::parse(R"({"s":"a","i":1,"d":1.5,"b":true,"a":[1]})").value());
}

// The encoder refuses a non-finite number, naming where it is, and writes text that is not UTF-8,
// in a value or a key at any depth, with each invalid sequence replaced by U+FFFD.
TEST(JSONEncoder, RefusesNonFiniteNumbersAndReplacesTextThatIsNotUTF8) {
    const std::string r = "\xef\xbf\xbd";
    // 0xED and 0xC3 open longer sequences that the next letter breaks, so one byte is replaced and
    // the letter stays. \xed\xa0\x80 would be a surrogate, which UTF-8 forbids, and each of its
    // three bytes gets its own U+FFFD. The extra braces under address make an object of one key,
    // while the list under tags stays an array.
    sdk::json::Json record = {{"name", std::string("Mar\xed" "a")},
                              {"tags", {std::string("ok"), std::string("\xff")}},
                              {"address", {{std::string("ci\xc3ty"), std::string("\xed\xa0\x80Lima")}}}};
    auto encoded = sdk::JSONEncoder().encode(record);
    ASSERT_TRUE(encoded);
    // The keys are expected in alphabetical order, although the record is written with name first.
    EXPECT_EQ(std::string(encoded.value().begin(), encoded.value().end()),
              "{\"address\":{\"ci" + r + "ty\":\"" + r + r + r + "Lima\"},\"name\":\"Mar" + r + "a\",\"tags\":[\"ok\",\"" + r + "\"]}");

    auto refused = sdk::JSONEncoder().encode(sdk::json::Json{{"total", {1.0, std::nan("")}}});
    ASSERT_FALSE(refused);
    // The 1.0 at Index 0 is finite and passes; the path points to the NaN after it.
    EXPECT_EQ(refused.error().codingPath, (std::vector<std::string>{"total", "Index 1"}));
}

TEST(FileManager, FoldersLiveUnderTheDataRootAndWritesAreAtomic) {
    namespace fs = std::filesystem;
    EXPECT_EQ(FileManager::dataRoot(), test::dataRoot());
    EXPECT_EQ(FileManager::documentsDirectory(), (fs::path(test::dataRoot()) / "Documents").string());
    EXPECT_TRUE(FileManager::isDirectory(FileManager::cachesDirectory()));
    EXPECT_TRUE(FileManager::isDirectory(FileManager::applicationSupportDirectory()));
    // The name tries to climb out of its folder. Joined as it stands, the parent path would end in
    // "AppGroup/.." and the next check would fail.
    auto group = FileManager::containerDirectory("../group");
    EXPECT_EQ(fs::path(group).parent_path(), fs::path(test::dataRoot()) / "Shared" / "AppGroup");

    // Nothing here creates the "sub" folder, so the first write has to.
    auto file = FileManager::documentsDirectory() + "/sub/a.txt";
    ASSERT_TRUE(FileManager::writeAtomically(file, "one", 0600));
    ASSERT_TRUE(FileManager::writeAtomically(file, "two", 0600));
    EXPECT_EQ(FileManager::stringContents(file), std::optional<std::string>("two"));
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    // One entry in the folder means that neither write left a temporary file beside its target.
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(file).parent_path()), fs::directory_iterator()), 1);
    // Folders cannot be created under /proc, even by root, so this write fails whoever runs the
    // test, and the failure comes back as a result.
    EXPECT_TRUE(FileManager::writeAtomically("/proc/no/such", "x").isFailure());
    EXPECT_TRUE(FileManager::removeItem(file));
    // Removing what is already gone is reported as a failure, not passed over.
    EXPECT_TRUE(FileManager::removeItem(file).isFailure());
}

}  // namespace json_test
