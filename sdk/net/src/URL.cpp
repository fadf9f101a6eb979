// URL.cpp — parsing and composing URLs (RFC 3986) and percent-encoding.
#include <sdk/net/URL.h>

#include <sdk/foundation/UTF8.h>

#include <algorithm>
#include <cctype>

namespace sdk {
namespace {

// Keeps a URL as percent-encoded pieces: parsing splits a text into them, getters decode on
// reading, setters encode on writing, and string() joins them again. A URL holds the text it was
// given beside the parsed pieces. Its path edits change a copy of the pieces and go through url(),
// which joins and parses anew; an edit that does not parse gives back the URL unchanged. Character
// sets, built at first use and then shared, say which bytes each part may hold unescaped.
constexpr std::string_view kAlnum = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Takes a digit that isHex has accepted; other characters give meaningless numbers. 'F' gives 70 -
// 65 + 10 = 15.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

// Characters a URL text may hold as they are: unreserved, reserved and "%".
bool isURLCharacter(char c) {
    // Spaces and bytes outside ASCII are missing here, so a text holding them must be encoded
    // before it is parsed.
    static const CharacterSet set = CharacterSet(kAlnum).inserting("-._~:/?#[]@!$&'()*+,;=%");
    return set.contains(c);
}

// Percent sequences well formed in `s`.
bool validPercentSequences(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%') {
            // Both digits must lie inside the text: "a%2" has size 3, so at i = 1 the sum 3
            // already fails.
            if (i + 2 >= s.size() || !isHex(s[i + 1]) || !isHex(s[i + 2])) return false;
            i += 2;
        }
    }
    return true;
}

// The decoded text, or the text itself when it does not decode.
std::string decodeText(const std::string& s) {
    auto d = removingPercentEncoding(s);
    return d ? std::move(*d) : s;
}

// Keeps an absent part apart from an empty one, and falls back to the encoded text so that a part
// that is present does not turn absent because it fails to decode.
std::optional<std::string> decodeOptional(const std::optional<std::string>& s) {
    if (!s) return std::nullopt;
    auto d = removingPercentEncoding(*s);
    return d ? d : s;
}

const CharacterSet& queryItemAllowed() {
    // A bare "&" or "=" inside a name or value would split the item differently when read back,
    // and form decoders read "+" as a space, so these are escaped although a query may hold them.
    static const CharacterSet set = CharacterSet::urlQueryAllowed().removing("&=+#");
    return set;
}

}  // namespace

// --- CharacterSet ---------------------------------------------------------------------------

CharacterSet::CharacterSet(std::string_view characters) {
    for (char c : characters) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 128 up are dropped, so a set cannot admit part of a multi-byte UTF-8
        // character.
        if (u < 128) bits_.set(u);
    }
}

bool CharacterSet::contains(char c) const {
    const auto u = static_cast<unsigned char>(c);
    return u < 128 && bits_.test(u);
}

// Works on a copy, so extending one of the shared sets leaves that set as it was.
CharacterSet CharacterSet::inserting(std::string_view characters) const {
    CharacterSet copy = *this;
    copy.bits_ |= CharacterSet(characters).bits_;
    return copy;
}

CharacterSet CharacterSet::removing(std::string_view characters) const {
    CharacterSet copy = *this;
    copy.bits_ &= ~CharacterSet(characters).bits_;
    return copy;
}

const CharacterSet& CharacterSet::alphanumerics() {
    // Being built on first call, it is ready whenever another set derives from it, whatever the
    // order in which they are first used.
    static const CharacterSet set(kAlnum);
    return set;
}
const CharacterSet& CharacterSet::urlHostAllowed() {
    static const CharacterSet set = alphanumerics().inserting("-._~!$&'()*+,;=:[]");
    return set;
}
const CharacterSet& CharacterSet::urlPathAllowed() {
    // "/" stays, so a whole path can be encoded at once; "?" and "#" are left out, since either
    // would end the path: "a?b" becomes "a%3Fb".
    static const CharacterSet set = alphanumerics().inserting("-._~!$&'()*+,;=:@/");
    return set;
}
const CharacterSet& CharacterSet::urlQueryAllowed() {
    static const CharacterSet set = alphanumerics().inserting("-._~!$&'()*+,;=:@/?");
    return set;
}
const CharacterSet& CharacterSet::urlFragmentAllowed() {
    static const CharacterSet set = alphanumerics().inserting("-._~!$&'()*+,;=:@/?");
    return set;
}
const CharacterSet& CharacterSet::urlUserAllowed() {
    // ":", "@" and "/" are left out because they end the user name or the authority: "a:b" becomes
    // "a%3Ab".
    static const CharacterSet set = alphanumerics().inserting("-._~!$&'()*+,;=");
    return set;
}
const CharacterSet& CharacterSet::urlPasswordAllowed() {
    static const CharacterSet set = alphanumerics().inserting("-._~!$&'()*+,;=");
    return set;
}

// Text that is already encoded is encoded again, because "%" is in none of the URL sets above:
// "%20" becomes "%2520". Pass decoded text.
std::string addingPercentEncoding(std::string_view text, const CharacterSet& allowed) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (allowed.contains(c)) {
            out.push_back(c);
        } else {
            // Unsigned, so that bytes from 128 up do not become negative indexes into kHex. A
            // space, 0x20, takes digits 2 and 0 and gives "%20".
            const auto u = static_cast<unsigned char>(c);
            out.push_back('%');
            out.push_back(kHex[u >> 4]);
            out.push_back(kHex[u & 0x0F]);
        }
    }
    return out;
}

// Decodes in a single pass, so "%2541" gives "%41" and not "A". One malformed escape makes the
// whole result empty of a value; there is no partly decoded text.
std::optional<std::string> removingPercentEncoding(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out.push_back(text[i]);
            continue;
        }
        if (i + 2 >= text.size() || !isHex(text[i + 1]) || !isHex(text[i + 2])) return std::nullopt;
        out.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
        i += 2;
    }
    // Checked on the joined result because one character may span several escapes: "%C3%A9" is
    // valid, "%C3" alone is not.
    if (!utf8::isValid(out)) return std::nullopt;
    return out;
}

// --- URLComponents ---------------------------------------------------------------------------

std::optional<URLComponents> URLComponents::fromString(std::string_view text) {
    // Checking the whole text first lets the steps below split it without looking at escapes
    // again.
    if (!std::all_of(text.begin(), text.end(), isURLCharacter) || !validPercentSequences(text)) return std::nullopt;
    URLComponents c;
    std::string_view rest = text;

    // Scheme: a letter, then letters, digits, "+", "-", "." up to ":".
    const auto colon = rest.find(':');
    // A start that is no scheme is not an error; it stays in rest and is read as a relative
    // reference, so "a/b:c" is all path. "localhost:8080" does qualify, giving scheme "localhost"
    // and path "8080".
    if (colon != std::string_view::npos && colon > 0 && std::isalpha(static_cast<unsigned char>(rest[0]))) {
        const std::string_view candidate = rest.substr(0, colon);
        const bool isScheme = std::all_of(candidate.begin(), candidate.end(), [](char ch) {
            return std::isalnum(static_cast<unsigned char>(ch)) || ch == '+' || ch == '-' || ch == '.';
        });
        const auto firstDelimiter = rest.find_first_of("/?#");
        if (isScheme && (firstDelimiter == std::string_view::npos || colon < firstDelimiter)) {
            std::string scheme(candidate);
            // Lower-cased so that callers can compare with "http" directly. URL keeps the original
            // text, so string() may differ from it in the scheme's case.
            std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                           [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
            c.scheme = scheme;
            rest.remove_prefix(colon + 1);
        }
    }

    // Fragment and query come off the end.
    if (const auto hash = rest.find('#'); hash != std::string_view::npos) {
        const std::string_view fragment = rest.substr(hash + 1);
        // Brackets are accepted solely around an IP literal in the host; the query and path are
        // checked for them too.
        if (fragment.find('#') != std::string_view::npos || fragment.find_first_of("[]") != std::string_view::npos) {
            return std::nullopt;
        }
        c.percentEncodedFragment = std::string(fragment);
        rest = rest.substr(0, hash);
    }
    // The fragment has to be gone by now, as it may hold a "?": "a#b?c" has the fragment "b?c" and
    // no query.
    if (const auto q = rest.find('?'); q != std::string_view::npos) {
        const std::string_view query = rest.substr(q + 1);
        if (query.find_first_of("[]") != std::string_view::npos) return std::nullopt;
        c.percentEncodedQuery = std::string(query);
        rest = rest.substr(0, q);
    }

    // Authority.
    if (rest.substr(0, 2) == "//") {
        rest.remove_prefix(2);
        const auto slash = rest.find('/');
        std::string_view authority = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
        // Splits at the last "@"; an earlier one is then found in the user info and refused, so
        // "a@b@c" does not parse.
        if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
            const std::string_view userinfo = authority.substr(0, at);
            authority.remove_prefix(at + 1);
            if (userinfo.find_first_of("[]@") != std::string_view::npos) return std::nullopt;
            const auto uc = userinfo.find(':');
            // With no colon, uc is npos and the whole user info is the name, with no password.
            // "u:@h" has an empty password instead.
            c.percentEncodedUser = std::string(userinfo.substr(0, uc));
            if (uc != std::string_view::npos) c.percentEncodedPassword = std::string(userinfo.substr(uc + 1));
        }
        std::string_view host = authority;
        std::string_view port;
        if (!authority.empty() && authority.front() == '[') {
            const auto close = authority.find(']');
            if (close == std::string_view::npos) return std::nullopt;
            // The brackets stay in the stored host, so string() can write it back as it is; host()
            // takes them off.
            host = authority.substr(0, close + 1);
            const std::string_view after = authority.substr(close + 1);
            if (!after.empty()) {
                if (after.front() != ':') return std::nullopt;
                port = after.substr(1);
            }
        } else {
            // Outside brackets a host holds no colon: the first one starts the port.
            if (authority.find_first_of("[]") != std::string_view::npos) return std::nullopt;
            const auto pc = authority.find(':');
            if (pc != std::string_view::npos) {
                host = authority.substr(0, pc);
                port = authority.substr(pc + 1);
                if (port.find(':') != std::string_view::npos) return std::nullopt;
            }
        }
        if (!port.empty()) {
            // Five digits at most keep the number within what std::stoi can return; "70000" passes
            // here and fails the range test below.
            if (port.size() > 5 || !std::all_of(port.begin(), port.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
                return std::nullopt;
            }
            const int value = std::stoi(std::string(port));
            if (value > 65535) return std::nullopt;
            c.port = value;
        }
        c.percentEncodedHost = std::string(host);
    }
    if (rest.find_first_of("[]") != std::string_view::npos) return std::nullopt;
    c.percentEncodedPath = std::string(rest);
    return c;
}

// Copies the pieces the URL already holds, so nothing is parsed again and edits do not reach the
// URL.
URLComponents URLComponents::fromURL(const URL& url) { return url.components_; }

std::optional<std::string> URLComponents::host() const {
    if (!percentEncodedHost) return std::nullopt;
    std::string h = decodeText(*percentEncodedHost);
    // Gives an IPv6 address without its brackets, "[::1]" as "::1"; setHost puts them back.
    if (h.size() >= 2 && h.front() == '[' && h.back() == ']') h = h.substr(1, h.size() - 2);
    return h;
}
void URLComponents::setHost(std::optional<std::string> host) {
    if (!host) {
        percentEncodedHost.reset();
        return;
    }
    // Finding a colon proves the text is not empty, so front() may be read. A host already in
    // brackets takes the other branch, whose set allows brackets and colons.
    if (host->find(':') != std::string::npos && host->front() != '[') {
        percentEncodedHost = "[" + *host + "]";  // an IPv6 literal
    } else {
        percentEncodedHost = addingPercentEncoding(*host, CharacterSet::urlHostAllowed());
    }
}
std::optional<std::string> URLComponents::user() const { return decodeOptional(percentEncodedUser); }
void URLComponents::setUser(std::optional<std::string> user) {
    percentEncodedUser = user ? std::optional(addingPercentEncoding(*user, CharacterSet::urlUserAllowed())) : std::nullopt;
}
std::optional<std::string> URLComponents::password() const { return decodeOptional(percentEncodedPassword); }
void URLComponents::setPassword(std::optional<std::string> password) {
    percentEncodedPassword =
        password ? std::optional(addingPercentEncoding(*password, CharacterSet::urlPasswordAllowed())) : std::nullopt;
}
std::string URLComponents::path() const { return decodeText(percentEncodedPath); }
void URLComponents::setPath(std::string_view path) {
    percentEncodedPath = addingPercentEncoding(path, CharacterSet::urlPathAllowed());
}
std::optional<std::string> URLComponents::query() const { return decodeOptional(percentEncodedQuery); }
void URLComponents::setQuery(std::optional<std::string> query) {
    percentEncodedQuery = query ? std::optional(addingPercentEncoding(*query, CharacterSet::urlQueryAllowed())) : std::nullopt;
}
std::optional<std::string> URLComponents::fragment() const { return decodeOptional(percentEncodedFragment); }
void URLComponents::setFragment(std::optional<std::string> fragment) {
    percentEncodedFragment =
        fragment ? std::optional(addingPercentEncoding(*fragment, CharacterSet::urlFragmentAllowed())) : std::nullopt;
}

// An absent query gives no list, while an empty one gives an empty list. The names and values stay
// encoded.
std::optional<std::vector<URLQueryItem>> URLComponents::percentEncodedQueryItems() const {
    if (!percentEncodedQuery) return std::nullopt;
    std::vector<URLQueryItem> items;
    std::string_view rest(*percentEncodedQuery);
    while (!rest.empty()) {
        const auto amp = rest.find('&');
        const std::string_view item = rest.substr(0, amp);
        // The first "=" divides the item, so "a=b=c" has the value "b=c". "a" has no value and
        // "a=" an empty one, a difference that survives joining them again.
        const auto eq = item.find('=');
        if (eq == std::string_view::npos) {
            items.push_back({std::string(item), std::nullopt});
        } else {
            items.push_back({std::string(item.substr(0, eq)), std::string(item.substr(eq + 1))});
        }
        if (amp == std::string_view::npos) break;
        rest.remove_prefix(amp + 1);
        // After a trailing "&" the loop would stop one item short. Adding the empty item makes
        // "a&" two items, which join to "a&" again.
        if (rest.empty()) items.push_back({std::string(), std::nullopt});
    }
    return items;
}

std::optional<std::vector<URLQueryItem>> URLComponents::queryItems() const {
    // Splitting comes before decoding, so an escaped separator stays in its value: "a=b%26c" is
    // one item with the value "b&c".
    auto items = percentEncodedQueryItems();
    if (!items) return std::nullopt;
    for (auto& item : *items) {
        item.name = decodeText(item.name);
        item.value = decodeOptional(item.value);
    }
    return items;
}

// Expects names and values that are encoded already and joins them unchecked. An empty list leaves
// an empty query, which string() writes as a lone "?"; no list removes the query.
void URLComponents::setPercentEncodedQueryItems(const std::optional<std::vector<URLQueryItem>>& items) {
    if (!items) {
        percentEncodedQuery.reset();
        return;
    }
    std::string q;
    for (std::size_t i = 0; i < items->size(); ++i) {
        if (i > 0) q += '&';
        q += (*items)[i].name;
        if ((*items)[i].value) q += "=" + *(*items)[i].value;
    }
    percentEncodedQuery = q;
}

void URLComponents::setQueryItems(const std::optional<std::vector<URLQueryItem>>& items) {
    if (!items) {
        percentEncodedQuery.reset();
        return;
    }
    std::vector<URLQueryItem> encoded;
    encoded.reserve(items->size());
    for (const auto& item : *items) {
        // Encoding each item before joining keeps its own "&" apart from the separators: the name
        // "a&b" becomes "a%26b".
        encoded.push_back({addingPercentEncoding(item.name, queryItemAllowed()),
                           item.value ? std::optional(addingPercentEncoding(*item.value, queryItemAllowed()))
                                      : std::nullopt});
    }
    setPercentEncodedQueryItems(encoded);
}

std::string URLComponents::string() const {
    std::string s;
    if (scheme) s += *scheme + ":";
    // The user, password and port are written inside this branch, so without a host they do not
    // appear in the text; a password also needs a user.
    if (percentEncodedHost) {
        s += "//";
        if (percentEncodedUser) {
            s += *percentEncodedUser;
            if (percentEncodedPassword) s += ":" + *percentEncodedPassword;
            s += "@";
        }
        s += *percentEncodedHost;
        if (port) s += ":" + std::to_string(*port);
    }
    s += percentEncodedPath;
    if (percentEncodedQuery) s += "?" + *percentEncodedQuery;
    if (percentEncodedFragment) s += "#" + *percentEncodedFragment;
    return s;
}

std::optional<URL> URLComponents::url() const {
    // With an authority the path must be empty or absolute; without one it must not start
    // with "//" (it would read as an authority).
    if (percentEncodedHost && !percentEncodedPath.empty() && percentEncodedPath.front() != '/') return std::nullopt;
    if (!percentEncodedHost && percentEncodedPath.rfind("//", 0) == 0) return std::nullopt;
    // Parsing the joined text checks pieces that were set without encoding. It also refuses
    // components that are all empty, since a URL cannot be made from empty text.
    return URL::fromString(string());
}

// --- URL ------------------------------------------------------------------------------------

std::optional<URL> URL::fromString(std::string_view text) {
    // URLComponents accepts an empty text, as an empty path; a URL does not.
    if (text.empty()) return std::nullopt;
    auto components = URLComponents::fromString(text);
    if (!components) return std::nullopt;
    URL url;
    url.text_ = std::string(text);
    url.components_ = std::move(*components);
    return url;
}

URL URL::fileURLWithPath(std::string_view path) {
    std::string absolute(path);
    if (absolute.empty() || absolute.front() != '/') absolute.insert(absolute.begin(), '/');
    return *URL::fromString("file://" + addingPercentEncoding(absolute, CharacterSet::urlPathAllowed()));
}

std::optional<std::string> URL::host() const { return components_.host(); }

std::string URL::path() const { return components_.path(); }

std::vector<std::string> URL::pathComponents() const {
    std::vector<std::string> parts;
    // Works on the decoded path, so an escaped slash divides too: "a%2Fb" gives "a" and "b".
    const std::string p = path();
    if (p.empty()) return parts;
    if (p.front() == '/') parts.emplace_back("/");
    std::size_t start = 0;
    // start equals the size after a trailing slash; substr then gives an empty part, which is
    // dropped. "/a//b/" gives "/", "a" and "b".
    while (start <= p.size()) {
        const auto slash = p.find('/', start);
        const std::string part = p.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty()) parts.push_back(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return parts;
}

std::string URL::lastPathComponent() const {
    const auto parts = pathComponents();
    // For the root path this is "/", its one component.
    return parts.empty() ? std::string() : parts.back();
}

std::string URL::pathExtension() const {
    const std::string last = lastPathComponent();
    const auto dot = last.rfind('.');
    // A leading dot marks a name, not an extension, and a final dot has nothing after it:
    // ".profile" and "a." give none, "a.tar.gz" gives "gz".
    if (dot == std::string::npos || dot == 0 || dot + 1 == last.size()) return {};
    return last.substr(dot + 1);
}

URL URL::appendingPathComponent(std::string_view component) const {
    // Returning early for an empty component also ensures that encoded has a first character to
    // read below.
    if (!isValid() || component.empty()) return *this;
    URLComponents c = components_;
    std::string encoded = addingPercentEncoding(component, CharacterSet::urlPathAllowed());
    std::string path = c.percentEncodedPath;
    if (path.empty() && c.percentEncodedHost) path = "/";
    // Leaves one slash at the join: "/a/" with "/b" drops one, "/a" with "b" gains one. Slashes
    // inside the component are not escaped, so "b/c" adds two levels.
    if (!path.empty() && path.back() == '/' && encoded.front() == '/') {
        encoded.erase(encoded.begin());
    } else if (!path.empty() && path.back() != '/' && encoded.front() != '/') {
        path += '/';
    }
    c.percentEncodedPath = path + encoded;
    auto url = c.url();
    return url ? *url : *this;
}

URL URL::deletingLastPathComponent() const {
    URLComponents c = components_;
    std::string path = c.percentEncodedPath;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    // Trailing slashes are gone by now, so "/a/b/" is cut at the slash before "b" and gives "/a/".
    // The root path stays "/".
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        path = "../";
    } else {
        path = path.substr(0, slash + 1);
    }
    c.percentEncodedPath = path;
    // With a host and an empty path, url() refuses the relative path made above, so the URL comes
    // back unchanged.
    auto url = c.url();
    return url ? *url : *this;
}

URL URL::appendingPathExtension(std::string_view ext) const {
    if (ext.empty() || lastPathComponent().empty()) return *this;
    URLComponents c = components_;
    std::string path = c.percentEncodedPath;
    bool trailing = false;
    // The extension belongs to the name, so a closing slash is taken off first and put back after:
    // "/a/" with "txt" gives "/a.txt/".
    if (path.size() > 1 && path.back() == '/') {
        path.pop_back();
        trailing = true;
    }
    path += "." + addingPercentEncoding(ext, CharacterSet::urlPathAllowed());
    if (trailing) path += '/';
    c.percentEncodedPath = path;
    auto url = c.url();
    return url ? *url : *this;
}

}  // namespace sdk
