// URL.h — URLs, their components and query items, and percent-encoding.
#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

// A set of ASCII characters left as they are by percent-encoding; every other byte (all of
// UTF-8 beyond ASCII included) is written as %XX.
class CharacterSet {
public:
    CharacterSet() = default;
    explicit CharacterSet(std::string_view characters);

    // The sets of the URL parts: letters, digits and the marks each part allows unencoded.
    static const CharacterSet& urlHostAllowed();      // -._~!$&'()*+,;=:[]
    static const CharacterSet& urlPathAllowed();      // -._~!$&'()*+,;=:@/
    static const CharacterSet& urlQueryAllowed();     // -._~!$&'()*+,;=:@/?
    static const CharacterSet& urlFragmentAllowed();  // -._~!$&'()*+,;=:@/?
    static const CharacterSet& urlUserAllowed();      // -._~!$&'()*+,;=
    static const CharacterSet& urlPasswordAllowed();  // -._~!$&'()*+,;=
    static const CharacterSet& alphanumerics();       // ASCII letters and digits

    bool contains(char c) const;
    CharacterSet inserting(std::string_view characters) const;
    CharacterSet removing(std::string_view characters) const;

    bool operator==(const CharacterSet&) const = default;

private:
    std::bitset<128> bits_;
};

// Percent-encodes every byte of `text` outside `allowed` (upper-case hex digits).
std::string addingPercentEncoding(std::string_view text, const CharacterSet& allowed);
// Decodes %XX sequences; nothing when a sequence is malformed or the result is not UTF-8.
std::optional<std::string> removingPercentEncoding(std::string_view text);

// One name=value pair of a query; a value of nothing is written as the bare name.
struct URLQueryItem {
    std::string name;
    std::optional<std::string> value;

    bool operator==(const URLQueryItem&) const = default;
};

class URL;

// The parts of a URL (RFC 3986). The percent-encoded forms are stored; the plain accessors
// decode on read and encode on write with the part's allowed set.
struct URLComponents {
    std::optional<std::string> scheme;             // lower-cased on parse
    std::optional<std::string> percentEncodedUser;
    std::optional<std::string> percentEncodedPassword;
    std::optional<std::string> percentEncodedHost;  // an IPv6 literal keeps its brackets
    std::optional<int> port;
    std::string percentEncodedPath;
    std::optional<std::string> percentEncodedQuery;     // without the "?"
    std::optional<std::string> percentEncodedFragment;  // without the "#"

    URLComponents() = default;
    // Parses a URL or a relative reference; nothing when the text is not one (bad characters,
    // bad port, bad percent sequence). Does not resolve against a base.
    static std::optional<URLComponents> fromString(std::string_view text);
    static URLComponents fromURL(const URL& url);

    std::optional<std::string> host() const;
    void setHost(std::optional<std::string> host);
    std::optional<std::string> user() const;
    void setUser(std::optional<std::string> user);
    std::optional<std::string> password() const;
    void setPassword(std::optional<std::string> password);
    std::string path() const;
    void setPath(std::string_view path);
    std::optional<std::string> query() const;
    void setQuery(std::optional<std::string> query);
    std::optional<std::string> fragment() const;
    void setFragment(std::optional<std::string> fragment);

    // Query items split on "&" and the first "="; nothing when there is no query. The plain
    // form decodes names and values; setting it encodes them so that "&", "=", "+" and "#"
    // inside a name or value stay inside it. Setting nothing removes the query; setting an
    // empty list leaves an empty query ("?").
    std::optional<std::vector<URLQueryItem>> queryItems() const;
    void setQueryItems(const std::optional<std::vector<URLQueryItem>>& items);
    std::optional<std::vector<URLQueryItem>> percentEncodedQueryItems() const;
    // Takes names and values as already encoded; they go in unchanged.
    void setPercentEncodedQueryItems(const std::optional<std::vector<URLQueryItem>>& items);

    // The composed text, and the URL when that text is one.
    std::string string() const;
    std::optional<URL> url() const;

    bool operator==(const URLComponents&) const = default;
};

// An absolute or relative URL, held as its text and its parsed components.
class URL {
public:
    URL() = default;  // the empty URL; `isValid()` is false
    // Nothing when the text is not a URL (what the platform's URL(string:) refuses).
    static std::optional<URL> fromString(std::string_view text);
    // A file URL for an absolute path ("file:///a/b%20c").
    static URL fileURLWithPath(std::string_view path);

    bool isValid() const { return !text_.empty(); }
    const std::string& absoluteString() const { return text_; }
    std::string description() const { return text_; }

    std::optional<std::string> scheme() const { return components_.scheme; }
    std::optional<std::string> host() const;  // decoded, IPv6 without brackets
    std::optional<int> port() const { return components_.port; }
    std::string path() const;                 // decoded
    std::optional<std::string> query() const { return components_.percentEncodedQuery; }
    std::optional<std::string> fragment() const { return components_.percentEncodedFragment; }
    std::vector<std::string> pathComponents() const;  // "/" first for an absolute path
    std::string lastPathComponent() const;
    std::string pathExtension() const;
    bool isFileURL() const { return components_.scheme == "file"; }
    const URLComponents& components() const { return components_; }

    // A copy with one more path component: a "/" is put in between when needed and the
    // component is percent-encoded with the path's set ("/" inside it is kept).
    URL appendingPathComponent(std::string_view component) const;
    URL deletingLastPathComponent() const;
    URL appendingPathExtension(std::string_view ext) const;

    bool operator==(const URL& other) const { return text_ == other.text_; }
    bool operator<(const URL& other) const { return text_ < other.text_; }

private:
    std::string text_;
    URLComponents components_;
    friend struct URLComponents;
};

}  // namespace sdk
