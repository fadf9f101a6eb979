// StorageScript.cpp — a small reader of one storage call with JavaScript string literals.
#include "StorageScript.h"

#include <cctype>
#include <cstdint>
#include <vector>

namespace sdk::detail {
namespace {

class Reader {
public:
    explicit Reader(std::string_view s) : s_(s) {}

    void skipSpace() {
        while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
    }
    bool literal(std::string_view word) {
        skipSpace();
        if (s_.substr(i_, word.size()) != word) return false;
        i_ += word.size();
        return true;
    }
    bool atEnd() {
        skipSpace();
        return i_ == s_.size();
    }

    // A single- or double-quoted literal with the usual escapes, as UTF-8.
    std::optional<std::string> stringLiteral() {
        skipSpace();
        if (i_ >= s_.size() || (s_[i_] != '\'' && s_[i_] != '"')) return std::nullopt;
        char quote = s_[i_++];
        std::string out;
        while (i_ < s_.size()) {
            char c = s_[i_++];
            if (c == quote) return out;
            if (c == '\n' || c == '\r') return std::nullopt;  // unterminated on this line
            if (c != '\\') {
                out.push_back(c);
                continue;
            }
            if (i_ >= s_.size()) return std::nullopt;
            char e = s_[i_++];
            switch (e) {
                case 'n': out.push_back('\n'); break;
                case 'r': out.push_back('\r'); break;
                case 't': out.push_back('\t'); break;
                case 'b': out.push_back('\b'); break;
                case 'f': out.push_back('\f'); break;
                case 'v': out.push_back('\v'); break;
                case '0': out.push_back('\0'); break;
                case 'x': {
                    auto v = hex(2);
                    if (!v) return std::nullopt;
                    appendUTF8(out, *v);
                    break;
                }
                case 'u': {
                    auto v = unicodeEscape();
                    if (!v) return std::nullopt;
                    appendUTF8(out, *v);
                    break;
                }
                case '\r':
                    if (i_ < s_.size() && s_[i_] == '\n') ++i_;
                    break;  // a line continuation
                case '\n': break;
                default: out.push_back(e); break;  // \\ \' \" and any other character stand for themselves
            }
        }
        return std::nullopt;
    }

private:
    std::optional<std::uint32_t> hex(int digits) {
        if (i_ + static_cast<std::size_t>(digits) > s_.size()) return std::nullopt;
        std::uint32_t v = 0;
        for (int d = 0; d < digits; ++d) {
            char c = s_[i_++];
            if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
            v = v * 16 + static_cast<std::uint32_t>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (std::tolower(c) - 'a' + 10));
        }
        return v;
    }
    std::optional<std::uint32_t> unicodeEscape() {
        if (i_ < s_.size() && s_[i_] == '{') {
            ++i_;
            std::uint32_t v = 0;
            int count = 0;
            while (i_ < s_.size() && s_[i_] != '}') {
                auto d = hex(1);
                if (!d || ++count > 6) return std::nullopt;
                v = v * 16 + *d;
            }
            if (i_ >= s_.size() || count == 0 || v > 0x10FFFF) return std::nullopt;
            ++i_;
            return v;
        }
        auto v = hex(4);
        if (!v) return std::nullopt;
        // A surrogate pair written as two escapes.
        if (*v >= 0xD800 && *v <= 0xDBFF && s_.substr(i_, 2) == "\\u") {
            auto save = i_;
            i_ += 2;
            auto low = hex(4);
            if (low && *low >= 0xDC00 && *low <= 0xDFFF) return 0x10000 + ((*v - 0xD800) << 10) + (*low - 0xDC00);
            i_ = save;
        }
        return v;
    }
    static void appendUTF8(std::string& out, std::uint32_t cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;  // a lone surrogate
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }

    std::string_view s_;
    std::size_t i_ = 0;
};

}  // namespace

std::optional<StorageCall> recognizeStorageCall(std::string_view script) {
    Reader r(script);
    StorageCall call;
    (void)r.literal("window.");
    if (r.literal("localStorage")) {
        call.storage = StorageCall::Storage::local;
    } else if (r.literal("sessionStorage")) {
        call.storage = StorageCall::Storage::session;
    } else {
        return std::nullopt;
    }
    if (!r.literal(".")) return std::nullopt;
    int arguments = 0;
    if (r.literal("setItem")) {
        call.operation = StorageCall::Operation::setItem;
        arguments = 2;
    } else if (r.literal("getItem")) {
        call.operation = StorageCall::Operation::getItem;
        arguments = 1;
    } else if (r.literal("removeItem")) {
        call.operation = StorageCall::Operation::removeItem;
        arguments = 1;
    } else if (r.literal("clear")) {
        call.operation = StorageCall::Operation::clear;
    } else {
        return std::nullopt;
    }
    if (!r.literal("(")) return std::nullopt;
    if (arguments >= 1) {
        auto key = r.stringLiteral();
        if (!key) return std::nullopt;
        call.key = *key;
    }
    if (arguments == 2) {
        if (!r.literal(",")) return std::nullopt;
        auto value = r.stringLiteral();
        if (!value) return std::nullopt;
        call.value = *value;
    }
    if (!r.literal(")")) return std::nullopt;
    (void)r.literal(";");
    if (!r.atEnd()) return std::nullopt;
    return call;
}

std::optional<std::vector<FormStatement>> recognizeFormStatements(std::string_view script) {
    Reader r(script);
    std::vector<FormStatement> statements;
    while (!r.atEnd()) {
        FormStatement statement;
        if (!r.literal("document") || !r.literal(".") || !r.literal("getElementById") || !r.literal("(")) return std::nullopt;
        auto id = r.stringLiteral();
        if (!id || !r.literal(")") || !r.literal(".")) return std::nullopt;
        statement.elementId = *id;
        if (r.literal("value")) {
            if (!r.literal("=")) return std::nullopt;
            auto value = r.stringLiteral();
            if (!value) return std::nullopt;
            statement.kind = FormStatement::Kind::setValue;
            statement.value = *value;
        } else if (r.literal("click")) {
            if (!r.literal("(") || !r.literal(")")) return std::nullopt;
            statement.kind = FormStatement::Kind::click;
        } else {
            return std::nullopt;
        }
        statements.push_back(std::move(statement));
        if (!r.literal(";") && !r.atEnd()) return std::nullopt;
    }
    if (statements.empty()) return std::nullopt;
    return statements;
}

}  // namespace sdk::detail
