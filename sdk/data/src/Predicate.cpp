// Predicate.cpp — parsing predicate formats, binding them to an entity and evaluating them.
#include <sdk/data/Predicate.h>

#include <cctype>
#include <cstdlib>
#include <mutex>
#include <unordered_map>

#include <unicode/normalizer2.h>
#include <unicode/regex.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <sdk/data/ManagedObject.h>

#include "PredicateNode.h"

namespace sdk {
namespace {

Error predicateError(long code, std::string message) {
    return Error{std::string(Predicate::errorDomain), code, std::move(message), {}};
}

// --- Tokens -------------------------------------------------------------------------------

struct Token {
    // The end kind closes the token list and is what lets the parser look ahead without checking
    // bounds.
    enum class Kind { end, identifier, string, number, symbol, placeholder };
    Kind kind = Kind::end;
    std::string text;  // identifier / string contents / symbol / placeholder letters
    // Offset of the token's first character in the format.
    std::size_t position = 0;
};

// Recursive descent over a token list made in advance. The grammar runs parseOr, parseAnd,
// parseNot, parsePrimary, from the loosest binding to the tightest, so "a OR b AND c" groups as a
// OR (b AND c). Each step returns null or false on failure with error_ already set, and callers
// pass that straight up. An instance serves one parse() call, because the token position and the
// argument position are not rewound.
class Parser {
public:
    Parser(std::string_view format, std::vector<PredicateArgument> args) : s_(format), args_(std::move(args)) {}

    Result<std::shared_ptr<const Predicate::Node>, Error> parse() {
        if (!tokenize()) return failure(error_);
        auto node = parseOr();
        if (!node) return failure(error_);
        // parseOr stops at the first token it cannot use, so leftovers have to be refused here. In
        // "a == 1 b == 2" the second "b" ends up at this check.
        if (peek().kind != Token::Kind::end) return failure(syntax("unexpected \"" + peek().text + "\""));
        // Too few arguments are caught when a placeholder asks for one; too many can be seen only
        // at the end.
        if (nextArg_ != args_.size())
            return failure(predicateError(Predicate::invalidPredicateError, "the format uses fewer arguments than given"));
        return std::shared_ptr<const Predicate::Node>(std::move(node));
    }

private:
    // Counts one level of nesting for as long as it lives; `deep()` tells when the format went
    // past the limit (the error is then set).
    struct Nesting {
        Parser& parser;
        // Counting in the constructor and destructor keeps depth_ right on every early return of
        // the parse methods. Non-copyable, as a copy would decrement twice.
        explicit Nesting(Parser& p) : parser(p) { ++parser.depth_; }
        ~Nesting() { --parser.depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
        bool deep() {
            // The limit itself is still allowed; one level more fails. This bounds the recursion,
            // so a long run of "(" or "NOT" gives an error instead of using up the stack.
            if (parser.depth_ <= Predicate::maxNestingDepth) return false;
            parser.error_ = parser.syntax("nested more than " + std::to_string(Predicate::maxNestingDepth) + " levels deep");
            return true;
        }
    };

    Error syntax(const std::string& what) {
        return predicateError(Predicate::invalidPredicateError,
                              "Unable to parse the format string \"" + std::string(s_) + "\": " + what);
    }

    // Splits the whole format into tokens before any grammar is applied. The order of the branches
    // matters: a sign is part of a number only when a digit follows it, and whatever no earlier
    // branch claims must be a known symbol. Placeholders are only recorded here; their arguments
    // are taken during parsing.
    bool tokenize() {
        std::size_t i = 0;
        while (i < s_.size()) {
            char c = s_[i];
            if (std::isspace(static_cast<unsigned char>(c))) { ++i; continue; }
            Token t;
            t.position = i;
            if (std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '#' || c == '@') {
                // A leading # is stepped over by hand because the loop below does not accept it.
                // It stays in the text, so "#and" differs from the word AND when names are
                // checked, and parseExpression strips it later. Dots are taken in, so "a.b" is a
                // single token.
                std::size_t j = i + (c == '#' ? 1 : 0);
                while (j < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[j])) || s_[j] == '_' ||
                                         s_[j] == '.' || s_[j] == '@'))
                    ++j;
                t.kind = Token::Kind::identifier;
                t.text = std::string(s_.substr(i, j - i));
                i = j;
            } else if (std::isdigit(static_cast<unsigned char>(c)) ||
                       ((c == '-' || c == '+') && i + 1 < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i + 1])))) {
                std::size_t j = i + 1;
                // Deliberately loose: "1.2.3" is taken as one token, and parseExpression refuses
                // it when the conversion stops before the end of the text.
                while (j < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[j])) || s_[j] == '.' || s_[j] == 'e' ||
                                         s_[j] == 'E'))
                    ++j;
                t.kind = Token::Kind::number;
                t.text = std::string(s_.substr(i, j - i));
                i = j;
            } else if (c == '\'' || c == '"') {
                std::string out;
                std::size_t j = i + 1;
                bool closed = false;
                while (j < s_.size()) {
                    // A backslash keeps the next character, turning n and t into newline and tab,
                    // so \' does not close the text. A backslash that is the very last character
                    // is copied as it is, and the text is then reported as unterminated.
                    if (s_[j] == '\\' && j + 1 < s_.size()) {
                        char e = s_[j + 1];
                        out += e == 'n' ? '\n' : e == 't' ? '\t' : e;
                        j += 2;
                    } else if (s_[j] == c) {
                        closed = true;
                        ++j;
                        break;
                    } else {
                        out += s_[j++];
                    }
                }
                if (!closed) { error_ = syntax("unterminated text"); return false; }
                t.kind = Token::Kind::string;
                t.text = std::move(out);
                i = j;
            } else if (c == '%') {
                std::size_t j = i + 1;
                // Takes length letters l, h and q and then one more letter. "%ld" gives "ld",
                // while "%Kname" gives the placeholder "K" followed by the identifier "name".
                while (j < s_.size() && std::isalpha(static_cast<unsigned char>(s_[j])) && s_[j] != '@') {
                    ++j;
                    if (s_[j - 1] != 'l' && s_[j - 1] != 'h' && s_[j - 1] != 'q') break;
                }
                // The @ form is accepted only directly after the percent sign, so "%@" has the
                // text "@".
                if (j < s_.size() && s_[j] == '@' && j == i + 1) ++j;
                t.kind = Token::Kind::placeholder;
                t.text = std::string(s_.substr(i + 1, j - i - 1));
                if (t.text.empty()) { error_ = syntax("a lone %"); return false; }
                i = j;
            } else {
                // Tried before the single characters; otherwise "<=" would come out as "<" and
                // "=", and "!=" as a negation.
                static constexpr std::string_view two[] = {"==", "!=", "<>", "<=", ">=", "=<", "=>", "&&", "||"};
                bool matched = false;
                for (auto sym : two) {
                    if (s_.substr(i, 2) == sym) {
                        t.kind = Token::Kind::symbol;
                        t.text = std::string(sym);
                        i += 2;
                        matched = true;
                        break;
                    }
                }
                if (!matched) {
                    if (std::string_view("=<>!(){},[]").find(c) == std::string_view::npos) {
                        error_ = syntax(std::string("unexpected character '") + c + "'");
                        return false;
                    }
                    t.kind = Token::Kind::symbol;
                    t.text = std::string(1, c);
                    ++i;
                }
            }
            tokens_.push_back(std::move(t));
        }
        // The sentinel's text is what error messages show when the format ends too early. It also
        // keeps tokens_ from being empty, which peek() and take() depend on.
        tokens_.push_back(Token{Token::Kind::end, "end of text", s_.size()});
        return true;
    }

    const Token& peek() const { return tokens_[pos_]; }
    // Never steps past the end token. Taking at the end returns it again and again, so peek()
    // stays in range whatever the grammar methods do.
    Token take() { return tokens_[pos_ < tokens_.size() - 1 ? pos_++ : pos_]; }
    static std::string upper(std::string s) {
        for (auto& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        return s;
    }
    // Keywords match in any letter case; w must be given in upper case. A quoted 'and' is a string
    // token and so never counts as a word.
    bool isWord(const Token& t, std::string_view w) const {
        return t.kind == Token::Kind::identifier && upper(t.text) == w;
    }
    bool isSymbol(const Token& t, std::string_view w) const { return t.kind == Token::Kind::symbol && t.text == w; }

    std::shared_ptr<Predicate::Node> parseOr() {
        auto left = parseAnd();
        if (!left) return nullptr;
        while (isWord(peek(), "OR") || isSymbol(peek(), "||")) {
            take();
            auto right = parseAnd();
            if (!right) return nullptr;
            // Folding to the left lets combine extend the same node, so "a OR b OR c" gives one
            // disjunction with three children.
            left = combine(Predicate::Node::Type::disjunction, left, right);
        }
        return left;
    }

    std::shared_ptr<Predicate::Node> parseAnd() {
        auto left = parseNot();
        if (!left) return nullptr;
        while (isWord(peek(), "AND") || isSymbol(peek(), "&&")) {
            take();
            auto right = parseNot();
            if (!right) return nullptr;
            left = combine(Predicate::Node::Type::conjunction, left, right);
        }
        return left;
    }

    // A chain of the same connective stays one node with many children, so that a long chain
    // of ANDs or ORs does not nest.
    static std::shared_ptr<Predicate::Node> combine(Predicate::Node::Type type, std::shared_ptr<Predicate::Node> a,
                                                    std::shared_ptr<Predicate::Node> b) {
        // Only the left side is merged. "a OR (b OR c)" keeps the bracketed part as a child of its
        // own, which gives the same result one level deeper. Changing a in place works because the
        // tree under construction has no other user yet.
        if (a->type == type) {  // the parser's own node: "(a OR b) OR c" is one chain as well
            a->children.push_back(std::move(b));
            return a;
        }
        auto n = std::make_shared<Predicate::Node>();
        n->type = type;
        n->children = {std::move(a), std::move(b)};
        return n;
    }

    std::shared_ptr<Predicate::Node> parseNot() {
        // NOT covers only the next primary, so "NOT a == 1 AND b == 2" negates the first
        // comparison alone. Each NOT in a row recurses and therefore counts as a nesting level.
        if (isWord(peek(), "NOT") || isSymbol(peek(), "!")) {
            Nesting level(*this);
            if (level.deep()) return nullptr;
            take();
            auto inner = parseNot();
            if (!inner) return nullptr;
            auto n = std::make_shared<Predicate::Node>();
            n->type = Predicate::Node::Type::negation;
            n->children = {std::move(inner)};
            return n;
        }
        return parsePrimary();
    }

    std::shared_ptr<Predicate::Node> parsePrimary() {
        // Parentheses group conditions, not values: what is inside is parsed as a full condition,
        // and the inner node is returned without a wrapper.
        if (isSymbol(peek(), "(")) {
            Nesting level(*this);
            if (level.deep()) return nullptr;
            take();
            auto inner = parseOr();
            if (!inner) return nullptr;
            if (!isSymbol(peek(), ")")) { error_ = syntax("missing )"); return nullptr; }
            take();
            return inner;
        }
        if (isWord(peek(), "TRUEPREDICATE") || isWord(peek(), "FALSEPREDICATE")) {
            auto n = std::make_shared<Predicate::Node>();
            n->type = isWord(take(), "TRUEPREDICATE") ? Predicate::Node::Type::truePredicate
                                                      : Predicate::Node::Type::falsePredicate;
            return n;
        }
        // Anything else must be a comparison of the form expression, operator, expression. A key
        // on its own is not a condition; write "done == YES".
        auto n = std::make_shared<Predicate::Node>();
        n->type = Predicate::Node::Type::comparison;
        if (!parseExpression(n->left)) return nullptr;
        if (!parseOperator(*n)) return nullptr;
        if (!parseExpression(n->right)) return nullptr;
        return n;
    }

    // Reads one operator and its optional bracketed options, as in ==[cd]. Options are accepted
    // after every operator; the ones that have no effect on the compared kinds are simply not used
    // at evaluation.
    bool parseOperator(Predicate::Node& n) {
        Token t = take();
        std::string w = upper(t.text);
        if (t.kind == Token::Kind::symbol) {
            if (w == "==" || w == "=") n.op = PredicateOperator::equal;
            else if (w == "!=" || w == "<>") n.op = PredicateOperator::notEqual;
            else if (w == "<") n.op = PredicateOperator::less;
            else if (w == "<=" || w == "=<") n.op = PredicateOperator::lessOrEqual;
            else if (w == ">") n.op = PredicateOperator::greater;
            else if (w == ">=" || w == "=>") n.op = PredicateOperator::greaterOrEqual;
            else { error_ = syntax("expected an operator, found \"" + t.text + "\""); return false; }
        } else if (t.kind == Token::Kind::identifier) {
            if (w == "IN") n.op = PredicateOperator::in;
            else if (w == "CONTAINS") n.op = PredicateOperator::contains;
            else if (w == "BEGINSWITH") n.op = PredicateOperator::beginsWith;
            else if (w == "ENDSWITH") n.op = PredicateOperator::endsWith;
            else if (w == "LIKE") n.op = PredicateOperator::like;
            else if (w == "MATCHES") n.op = PredicateOperator::matches;
            else { error_ = syntax("expected an operator, found \"" + t.text + "\""); return false; }
        } else {
            error_ = syntax("expected an operator, found \"" + t.text + "\"");
            return false;
        }
        if (isSymbol(peek(), "[")) {
            take();
            Token o = take();
            if (o.kind != Token::Kind::identifier) { error_ = syntax("bad operator options"); return false; }
            // The letters may come in any order and number. The n is accepted but sets nothing.
            for (char ch : o.text) {
                if (ch == 'c' || ch == 'C') n.options |= PredicateOption::caseInsensitive;
                else if (ch == 'd' || ch == 'D') n.options |= PredicateOption::diacriticInsensitive;
                else if (ch != 'n' && ch != 'N') { error_ = syntax("bad operator options"); return false; }
            }
            if (!isSymbol(take(), "]")) { error_ = syntax("missing ]"); return false; }
        }
        return true;
    }

    // Arguments are used up in the order their placeholders are parsed, which is left to right, as
    // the parser never backtracks. The pointer stays valid because args_ is not changed after
    // construction.
    const PredicateArgument* nextArgument() {
        if (nextArg_ >= args_.size()) {
            error_ = predicateError(Predicate::invalidPredicateError,
                                    "the format \"" + std::string(s_) + "\" needs more arguments than given");
            return nullptr;
        }
        return &args_[nextArg_++];
    }

    // Reads one operand into e, which must be freshly made: list items are appended and the value
    // of a nil constant relies on what is set here. Keys are stored by name only; whether they
    // exist is decided later by the Binder.
    bool parseExpression(PredicateExpression& e) {
        Token t = take();
        switch (t.kind) {
            case Token::Kind::end: error_ = syntax("unexpected end"); return false;
            case Token::Kind::string: e.kind = PredicateExpression::Kind::constant; e.value = t.text; return true;
            case Token::Kind::number: {
                e.kind = PredicateExpression::Kind::constant;
                char* endp = nullptr;
                // Without a dot or exponent the constant is an integer; with one it is a real. The
                // difference matters later, as normalize treats the two differently for integer
                // attributes.
                if (t.text.find_first_of(".eE") == std::string::npos) {
                    long long v = std::strtoll(t.text.c_str(), &endp, 10);
                    e.value = v;
                } else {
                    e.value = std::strtod(t.text.c_str(), &endp);
                }
                if (!endp || *endp != '\0') { error_ = syntax("bad number \"" + t.text + "\""); return false; }
                return true;
            }
            case Token::Kind::identifier: {
                std::string w = upper(t.text);
                e.kind = PredicateExpression::Kind::constant;
                // These words win over keys of the same name. An attribute called "true" can be
                // reached as #true or through %K.
                if (w == "YES" || w == "TRUE") { e.value = true; return true; }
                if (w == "NO" || w == "FALSE") { e.value = false; return true; }
                if (w == "NIL" || w == "NULL") { e.value = AttributeValue(); return true; }
                if (w == "SELF") { e.kind = PredicateExpression::Kind::self; return true; }
                static constexpr std::string_view reserved[] = {"AND", "OR", "NOT", "IN", "CONTAINS", "BEGINSWITH",
                                                                "ENDSWITH", "LIKE", "MATCHES", "TRUEPREDICATE",
                                                                "FALSEPREDICATE", "ANY", "ALL", "SOME", "NONE", "BETWEEN"};
                // Stops a keyword from silently becoming a key: in "a == AND" the fault is
                // reported here rather than as an unknown key during binding.
                for (auto r : reserved)
                    if (w == r) { error_ = syntax("\"" + t.text + "\" is not a key"); return false; }
                e.kind = PredicateExpression::Kind::keyPath;
                e.keyPath = t.text[0] == '#' ? t.text.substr(1) : t.text;
                return true;
            }
            case Token::Kind::placeholder: {
                const PredicateArgument* arg = nextArgument();
                if (!arg) return false;
                // %K puts a key in place of a value. The argument's text is used whole, without
                // the reserved word check and without stripping a #.
                if (t.text == "K") {
                    const auto* v = std::get_if<AttributeValue>(&arg->value);
                    if (!v || !v->string()) {
                        error_ = predicateError(Predicate::invalidPredicateError, "the argument for %K is not a key text");
                        return false;
                    }
                    e.kind = PredicateExpression::Kind::keyPath;
                    e.keyPath = *v->string();
                    return true;
                }
                if (const auto* v = std::get_if<AttributeValue>(&arg->value)) {
                    e.kind = PredicateExpression::Kind::constant;
                    e.value = *v;
                } else if (const auto* l = std::get_if<std::vector<AttributeValue>>(&arg->value)) {
                    e.kind = PredicateExpression::Kind::list;
                    e.list = *l;
                } else {
                    e.kind = PredicateExpression::Kind::object;
                    e.object = std::get<std::shared_ptr<ManagedObject>>(arg->value);
                    // A null object becomes a nil constant, so comparing a relationship with it
                    // tests for "no related object". It also means that later code can use an
                    // object expression without a null check.
                    if (!e.object) { e.kind = PredicateExpression::Kind::constant; e.value = AttributeValue(); }
                }
                // Every placeholder other than %@ asks for a number, so %d with a text or nil
                // argument fails here. Lists and objects are not constants and pass this test.
                if (t.text != "@" && e.kind == PredicateExpression::Kind::constant && !e.value.isNumber()) {
                    error_ = predicateError(Predicate::invalidPredicateError, "the argument for %" + t.text + " is not a number");
                    return false;
                }
                return true;
            }
            case Token::Kind::symbol:
                if (t.text == "{") {
                    // Lists need the nesting guard too, since "{{{{" recurses through
                    // parseExpression before the check on the item kind can refuse the inner list.
                    Nesting level(*this);
                    if (level.deep()) return false;
                    e.kind = PredicateExpression::Kind::list;
                    if (isSymbol(peek(), "}")) { take(); return true; }
                    while (true) {
                        PredicateExpression item;
                        if (!parseExpression(item)) return false;
                        // Keys, objects, list arguments and SELF are refused, so a list is fully
                        // known before evaluation. A %@ holding a single value is fine.
                        if (item.kind != PredicateExpression::Kind::constant) { error_ = syntax("a list holds only values"); return false; }
                        e.list.push_back(item.value);
                        Token sep = take();
                        if (isSymbol(sep, "}")) return true;
                        // After a comma another item must follow: in "{1,}" the closing brace is
                        // read as an item and fails.
                        if (!isSymbol(sep, ",")) { error_ = syntax("expected , or }"); return false; }
                    }
                }
                error_ = syntax("unexpected \"" + t.text + "\"");
                return false;
        }
        return false;
    }

    // Only a view: the caller's format text must outlive the parser. Predicate::parse makes its
    // own copy for the finished predicate.
    std::string_view s_;
    std::vector<PredicateArgument> args_;
    std::vector<Token> tokens_;
    std::size_t pos_ = 0;
    // Index of the next unused argument; parse() compares it with the argument count at the end.
    std::size_t nextArg_ = 0;
    int depth_ = 0;
    Error error_;
};

// --- Binding ------------------------------------------------------------------------------

bool isTextType(AttributeType t) {
    return t == AttributeType::string || t == AttributeType::UUID || t == AttributeType::URI ||
           t == AttributeType::transformable;
}

// The constant in the attribute's kind; nothing when it does not fit.
std::optional<AttributeValue> normalize(const AttributeValue& v, AttributeType type) {
    // Nil fits every type, so any attribute can be compared with nil.
    if (v.isNil()) return v;
    switch (type) {
        case AttributeType::boolean:
            if (v.isNumber()) return AttributeValue(*v.boolValue());
            return std::nullopt;
        case AttributeType::integer16:
        case AttributeType::integer32:
        case AttributeType::integer64:
            // A real is kept as it is instead of being cut to an integer. For "age > 2.5" a cut to
            // 2 would change which side of the limit a value falls on.
            if (v.kind() == AttributeValue::Kind::real) return v;
            if (v.isNumber()) return AttributeValue(*v.integerValue());
            return std::nullopt;
        case AttributeType::double_:
        case AttributeType::float_:
            if (v.isNumber()) return AttributeValue(*v.doubleValue());
            return std::nullopt;
        case AttributeType::date:
            if (v.kind() == AttributeValue::Kind::date) return v;
            return std::nullopt;
        case AttributeType::binaryData:
            if (v.kind() == AttributeValue::Kind::data) return v;
            return std::nullopt;
        default:
            if (v.string()) return v;
            return std::nullopt;
    }
}

// Turns a parsed tree into one tied to an entity: keys become indexes and constants take the
// attribute's kind, so errors in names and types show up before any object is read. A null entity
// means the predicate is to be tested against a plain value, where SELF is the only usable key.
// The error field is meaningful only after a method has failed.
struct Binder {
    const EntityDescription* entity;
    Error error;

    bool bindKey(const PredicateExpression& e, BoundExpression& out, const AttributeDescription*& attr,
                 const RelationshipDescription*& rel) {
        // Cleared first so that at most one of the two is set on return. Both stay null for SELF,
        // which tells bindValue that no type is known.
        attr = nullptr;
        rel = nullptr;
        if (e.kind == PredicateExpression::Kind::self) {
            if (entity) {
                error = predicateError(Predicate::unknownKeyError, "SELF is not supported in a fetch");
                return false;
            }
            out.kind = BoundExpression::Kind::self;
            return true;
        }
        if (!entity) {
            error = predicateError(Predicate::unknownKeyError, "the key \"" + e.keyPath + "\" has no object to read");
            return false;
        }
        // The key path is looked up whole, and attributes come before relationships.
        if (auto i = entity->attributeIndex(e.keyPath)) {
            attr = &entity->attributes()[*i];
            out.kind = BoundExpression::Kind::attribute;
            out.index = *i;
            out.column = attr->name;
            return true;
        }
        // A to-many relationship has no single value to compare, so it ends in the same unknown
        // key error as a misspelt name.
        if (auto i = entity->relationshipIndex(e.keyPath); i && !entity->relationships()[*i].isToMany) {
            rel = &entity->relationships()[*i];
            out.kind = BoundExpression::Kind::toOne;
            out.index = *i;
            out.column = rel->name;
            return true;
        }
        error = predicateError(Predicate::unknownKeyError,
                               "keypath " + e.keyPath + " not found in entity " + entity->name());
        return false;
    }

    bool bindValue(const PredicateExpression& e, BoundExpression& out, const AttributeDescription* attr,
                   const RelationshipDescription* rel, const std::string& key) {
        // Decides whether a plain value suits the other side: an attribute converts it, a
        // relationship takes nothing but nil, and with neither known it passes unchanged. An empty
        // result means it does not fit.
        auto fit = [&](const AttributeValue& v) -> std::optional<AttributeValue> {
            if (attr) return normalize(v, attr->attributeType);
            if (rel) return v.isNil() ? std::optional<AttributeValue>(v) : std::nullopt;
            return v;
        };
        if (e.kind == PredicateExpression::Kind::object) {
            // An object can be compared only with a relationship, and its entity name must equal
            // the destination's exactly.
            if (!rel || e.object->entity()->name() != rel->destinationEntityName) {
                error = predicateError(Predicate::invalidPredicateError, "an object is compared with \"" + key + "\"");
                return false;
            }
            out.kind = BoundExpression::Kind::constant;
            // The object is reduced to its primary key. ObjectSource::toOne yields the same kind
            // of value, so the comparison becomes one between two keys. The bound predicate no
            // longer refers to the object.
            out.value = e.object->objectID().primaryKey;
            return true;
        }
        if (e.kind == PredicateExpression::Kind::list) {
            out.kind = BoundExpression::Kind::list;
            for (const auto& v : e.list) {
                // One value that does not fit refuses the whole list; it is not skipped. An empty
                // list binds, and IN over it is false.
                auto n = fit(v);
                if (!n) {
                    error = predicateError(Predicate::invalidPredicateError, "a value in the list for \"" + key + "\" is not of its type");
                    return false;
                }
                out.list.push_back(*n);
            }
            return true;
        }
        auto n = fit(e.value);
        if (!n) {
            error = predicateError(Predicate::invalidPredicateError, "the value for \"" + key + "\" is not of its type");
            return false;
        }
        out.kind = BoundExpression::Kind::constant;
        out.value = *n;
        return true;
    }

    // `depth` counts the connectives above `n`. A format that parsed stays well within the
    // bound; a predicate composed in code may go past it.
    static constexpr int maxBoundDepth = 4 * Predicate::maxNestingDepth;
    std::optional<BoundPredicate> bind(const Predicate::Node& n, int depth = 0) {
        // The parser's limit does not cover trees built with andPredicate, orPredicate and
        // notPredicate, each of which adds a level. Without this check their depth would set the
        // depth of the recursion, here and in evaluatePredicate.
        if (depth > maxBoundDepth) {
            error = predicateError(Predicate::invalidPredicateError,
                                   "the predicate nests more than " + std::to_string(maxBoundDepth) + " levels deep");
            return std::nullopt;
        }
        BoundPredicate b;
        b.type = n.type;
        b.op = n.op;
        b.options = n.options;
        for (const auto& c : n.children) {
            auto child = bind(*c, depth + 1);
            if (!child) return std::nullopt;
            b.children.push_back(std::move(*child));
        }
        // Connectives, negations and the two fixed predicates are complete once their children are
        // bound; the rest concerns comparisons only.
        if (n.type != Predicate::Node::Type::comparison) return b;

        auto isKey = [](const PredicateExpression& e) {
            return e.kind == PredicateExpression::Kind::keyPath || e.kind == PredicateExpression::Kind::self;
        };
        const AttributeDescription* lattr = nullptr;
        const RelationshipDescription* lrel = nullptr;
        const AttributeDescription* rattr = nullptr;
        const RelationshipDescription* rrel = nullptr;
        // Keys are bound before values on both sides, because a value needs the attribute found
        // opposite it. In "3 < age" the left constant is fitted to the type of age. Two keys are
        // compared without any conversion.
        if (isKey(n.left) && !bindKey(n.left, b.left, lattr, lrel)) return std::nullopt;
        if (isKey(n.right) && !bindKey(n.right, b.right, rattr, rrel)) return std::nullopt;
        if (!isKey(n.left) && !isKey(n.right)) {
            // Two values: compared as they are.
            if (!bindValue(n.left, b.left, nullptr, nullptr, "value") || !bindValue(n.right, b.right, nullptr, nullptr, "value"))
                return std::nullopt;
        } else if (!isKey(n.right)) {
            if (!bindValue(n.right, b.right, lattr, lrel, n.left.keyPath)) return std::nullopt;
        } else if (!isKey(n.left)) {
            if (n.op == PredicateOperator::in) {
                error = predicateError(Predicate::invalidPredicateError, "IN needs a list on its right");
                return std::nullopt;
            }
            if (!bindValue(n.left, b.left, rattr, rrel, n.right.keyPath)) return std::nullopt;
        }
        // Catches what the branches above let through, such as "a IN b" or "a IN 5".
        // evaluatePredicate reads the right side's list without checking its kind.
        if (n.op == PredicateOperator::in && b.right.kind != BoundExpression::Kind::list) {
            error = predicateError(Predicate::invalidPredicateError, "IN needs a list on its right");
            return std::nullopt;
        }
        bool textOp = n.op == PredicateOperator::contains || n.op == PredicateOperator::beginsWith ||
                      n.op == PredicateOperator::endsWith || n.op == PredicateOperator::like ||
                      n.op == PredicateOperator::matches;
        if (textOp) {
            auto textSide = [](const BoundExpression& e, const AttributeDescription* a) {
                // Checks by declared type where there is one. SELF passes because its kind is
                // unknown until evaluation, and a nil constant passes too; in both cases
                // stringOperation returns false when a side turns out not to be text.
                if (e.kind == BoundExpression::Kind::attribute) return a && isTextType(a->attributeType);
                if (e.kind == BoundExpression::Kind::self) return true;
                if (e.kind == BoundExpression::Kind::constant) return e.value.string() != nullptr || e.value.isNil();
                return false;
            };
            if (!textSide(b.left, lattr) || !textSide(b.right, rattr)) {
                error = predicateError(Predicate::invalidPredicateError, "a text operator is used on a value that is not text");
                return std::nullopt;
            }
        }
        // Related objects are represented by primary keys, so ordering them would only compare key
        // numbers.
        if ((lrel || rrel) && n.op != PredicateOperator::equal && n.op != PredicateOperator::notEqual &&
            n.op != PredicateOperator::in) {
            error = predicateError(Predicate::invalidPredicateError, "a relationship can only be compared for equality");
            return std::nullopt;
        }
        return b;
    }
};

// Yields the single value of an expression. A list has none, which is why evaluatePredicate deals
// with IN before reading the right side.
AttributeValue read(const BoundExpression& e, const PredicateValueSource& s) {
    switch (e.kind) {
        case BoundExpression::Kind::attribute: return s.attribute(e.index);
        case BoundExpression::Kind::toOne: return s.toOne(e.index);
        case BoundExpression::Kind::self: return s.self();
        default: return e.value;
    }
}

// --- Text ---------------------------------------------------------------------------------

icu::UnicodeString foldUnicode(const std::string& s, int options) {
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(s);
    if (options & PredicateOption::diacriticInsensitive) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
        if (U_SUCCESS(status)) {
            // Decomposition splits an accented letter into the base letter and its marks: "é"
            // becomes "e" followed by U+0301, and dropping the mark leaves "e". If ICU reports an
            // error, the accents are kept and the comparison goes on.
            icu::UnicodeString d = nfd->normalize(u, status);
            if (U_SUCCESS(status)) {
                icu::UnicodeString stripped;
                for (int32_t i = 0; i < d.length();) {
                    UChar32 c = d.char32At(i);
                    if (u_charType(c) != U_NON_SPACING_MARK) stripped.append(c);
                    // Steps by whole code points; one outside the basic plane takes two units.
                    i += U16_LENGTH(c);
                }
                u = stripped;
            }
        }
    }
    if (options & PredicateOption::caseInsensitive) u.foldCase();
    return u;
}

// `*` matches any run of units, `?` one unit, `\x` the unit x. One pass with a single point
// to come back to (just after the last `*` seen): a later `*` makes earlier choices final, so
// the match takes at most |text|·|pattern| steps, no recursion and no exponential cases.
bool likeMatch(const icu::UnicodeString& s, const icu::UnicodeString& p) {
    // Negative codes cannot clash with a text unit, which lies between 0 and 65535. That is how an
    // escaped * or ?, stored as its plain unit, stays distinct from a wildcard.
    constexpr int32_t star = -1, any = -2;
    std::vector<int32_t> pattern;
    pattern.reserve(static_cast<std::size_t>(p.length()));
    for (int32_t i = 0; i < p.length(); ++i) {
        UChar c = p[i];
        if (c == '*') {
            // A run of stars means the same as one, so it is stored once.
            if (pattern.empty() || pattern.back() != star) pattern.push_back(star);
        } else if (c == '?') {
            pattern.push_back(any);
        } else if (c == '\\' && i + 1 < p.length()) {
            pattern.push_back(p[++i]);
        } else {
            pattern.push_back(c);
        }
    }
    const std::size_t n = static_cast<std::size_t>(s.length()), m = pattern.size();
    std::size_t si = 0, pi = 0;
    std::optional<std::size_t> lastStar;
    std::size_t resumeAt = 0;  // where the text resumes when the run under the last star grows
    while (si < n) {
        // A star never matches here, since no text unit equals its code; it is handled in the next
        // branch.
        if (pi < m && (pattern[pi] == any || pattern[pi] == static_cast<int32_t>(s[static_cast<int32_t>(si)]))) {
            ++si;
            ++pi;
        } else if (pi < m && pattern[pi] == star) {
            lastStar = pi++;
            resumeAt = si;
        } else if (lastStar) {
            // Lets the last star swallow one more unit and tries the rest again. With "a*b" on
            // "abcb", the star first takes nothing and b matches at index 1, but text is left
            // over. The retry at 2 meets "c", the one at 3 finds the final "b", and the match
            // succeeds.
            pi = *lastStar + 1;
            si = ++resumeAt;
        } else {
            return false;
        }
    }
    while (pi < m && pattern[pi] == star) ++pi;
    // The text is used up, so whatever remains of the pattern may be stars only. An empty pattern
    // matches only an empty text.
    return pi == m;
}

}  // namespace

namespace predicate_text {

std::string fold(const std::string& s, int options) {
    // Returns the bytes untouched, with no trip through UTF-16, which would replace malformed
    // UTF-8.
    if (options == 0) return s;
    std::string out;
    foldUnicode(s, options).toUTF8String(out);
    return out;
}

bool equal(const AttributeValue& a, const AttributeValue& b, int options) {
    // Options matter only when both sides are text; numbers, dates and nil go to the plain
    // comparison.
    if (options && a.string() && b.string()) return foldUnicode(*a.string(), options) == foldUnicode(*b.string(), options);
    return a == b;
}

std::optional<int> compare(const AttributeValue& a, const AttributeValue& b, int options) {
    // Nil has no order. The empty result makes all four ordering operators false in
    // evaluatePredicate, so neither "age < 3" nor "age >= 3" holds for a nil age.
    if (a.isNil() || b.isNil()) return std::nullopt;
    if (options && a.string() && b.string()) {
        std::string x = fold(*a.string(), options), y = fold(*b.string(), options);
        // Folded texts are ordered by their UTF-8 bytes, which is code point order, not the order
        // of any language.
        int c = x.compare(y);
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    auto o = AttributeValue::compare(a, b);
    return o < 0 ? -1 : o > 0 ? 1 : 0;
}

bool stringOperation(PredicateOperator op, const AttributeValue& a, const AttributeValue& b, int options) {
    // Nil or a value of another kind makes each text operator false rather than an error.
    if (!a.string() || !b.string()) return false;
    if (op == PredicateOperator::matches) {
        UErrorCode status = U_ZERO_ERROR;
        // Case is left to the regex engine instead of being folded, because folding the pattern
        // would turn \D into \d and reverse its meaning.
        uint32_t flags = (options & PredicateOption::caseInsensitive) ? UREGEX_CASE_INSENSITIVE : 0;
        icu::UnicodeString pattern = foldUnicode(*b.string(), options & PredicateOption::diacriticInsensitive);
        icu::RegexMatcher matcher(pattern, flags, status);
        // A malformed pattern shows up only here, at evaluation, and counts as no match. Parsing
        // and binding accept it.
        if (U_FAILURE(status)) return false;
        matcher.reset(foldUnicode(*a.string(), options & PredicateOption::diacriticInsensitive));
        bool m = matcher.matches(status);
        return U_SUCCESS(status) && m;
    }
    // The pattern is folded along with the text, so LIKE[c] 'A*' matches "abc". The wildcards and
    // the backslash are not changed by folding.
    icu::UnicodeString s = foldUnicode(*a.string(), options), p = foldUnicode(*b.string(), options);
    switch (op) {
        case PredicateOperator::contains: return s.indexOf(p) >= 0;
        case PredicateOperator::beginsWith: return s.startsWith(p);
        case PredicateOperator::endsWith: return s.endsWith(p);
        case PredicateOperator::like: return likeMatch(s, p);
        default: return false;
    }
}

}  // namespace predicate_text

// The step between parsing and evaluation. A predicate that failed to parse returns its stored
// error here, so callers need not test it first. The result fits only the given entity, as its
// indexes refer to that entity's attribute and relationship lists.
Result<BoundPredicate, Error> bindPredicate(const Predicate& predicate, const EntityDescription* entity) {
    if (!predicate.isValid()) return failure(*predicate.error());
    Binder binder{entity, {}};
    auto bound = binder.bind(*predicate.root());
    if (!bound) return failure(binder.error);
    return std::move(*bound);
}

// Walks a bound tree against one source of values. There are only two outcomes and no "unknown":
// an ordering test on nil is false, so its negation is true. "NOT age < 3" therefore holds for an
// object whose age is nil, while "age >= 3" does not.
bool evaluatePredicate(const BoundPredicate& p, const PredicateValueSource& s) {
    using T = Predicate::Node::Type;
    switch (p.type) {
        case T::truePredicate: return true;
        case T::falsePredicate: return false;
        case T::conjunction:
            // Stops at the first false child; with no children the result is true. The disjunction
            // below mirrors this and is false when empty.
            for (const auto& c : p.children)
                if (!evaluatePredicate(c, s)) return false;
            return true;
        case T::disjunction:
            for (const auto& c : p.children)
                if (evaluatePredicate(c, s)) return true;
            return false;
        // Relies on a negation having exactly one child, which the parser and notPredicate both
        // ensure.
        case T::negation: return !evaluatePredicate(p.children.front(), s);
        case T::comparison: break;
    }
    AttributeValue l = read(p.left, s);
    if (p.op == PredicateOperator::in) {
        for (const auto& v : p.right.list)
            if (predicate_text::equal(l, v, p.options)) return true;
        return false;
    }
    AttributeValue r = read(p.right, s);
    switch (p.op) {
        case PredicateOperator::equal: return predicate_text::equal(l, r, p.options);
        // The exact opposite of equal, so a pair that cannot be equal, such as a text and a
        // number, is reported as different.
        case PredicateOperator::notEqual: return !predicate_text::equal(l, r, p.options);
        case PredicateOperator::less: { auto c = predicate_text::compare(l, r, p.options); return c && *c < 0; }
        case PredicateOperator::lessOrEqual: { auto c = predicate_text::compare(l, r, p.options); return c && *c <= 0; }
        case PredicateOperator::greater: { auto c = predicate_text::compare(l, r, p.options); return c && *c > 0; }
        case PredicateOperator::greaterOrEqual: { auto c = predicate_text::compare(l, r, p.options); return c && *c >= 0; }
        default: return predicate_text::stringOperation(p.op, l, r, p.options);
    }
}

// Lets a list of texts be passed directly for "name IN %@"; it becomes a list argument like any
// other.
PredicateArgument::PredicateArgument(std::vector<std::string> v) {
    std::vector<AttributeValue> values;
    values.reserve(v.size());
    for (auto& s : v) values.emplace_back(std::move(s));
    value = std::move(values);
}

// Reports a bad format through the result, while the constructor taking the same arguments keeps
// the error inside the object. Only the syntax and the arguments are checked; keys are looked up
// at binding.
Result<Predicate, Error> Predicate::parse(std::string_view format, std::vector<PredicateArgument> arguments) {
    Parser parser(format, std::move(arguments));
    auto root = parser.parse();
    if (!root) return failure(root.error());
    Predicate p;
    p.format_ = std::string(format);
    p.root_ = root.value();
    return p;
}

// Does not report a bad format to the caller directly: the error is stored, isValid() has to be
// asked, and evaluate() returns false for such a predicate.
Predicate::Predicate(std::string_view format, std::vector<PredicateArgument> arguments) {
    auto parsed = parse(format, std::move(arguments));
    if (parsed) {
        *this = std::move(parsed).value();
    } else {
        format_ = std::string(format);
        error_ = std::make_shared<const Error>(parsed.error());
    }
}

namespace {
// Serves a plain value as SELF. The two key readers are never reached, because binding without an
// entity refuses every key. It only refers to the value, so it must not outlive it.
struct SelfSource final : PredicateValueSource {
    const AttributeValue& v;
    explicit SelfSource(const AttributeValue& value) : v(value) {}
    AttributeValue attribute(std::size_t) const override { return {}; }
    AttributeValue toOne(std::size_t) const override { return {}; }
    AttributeValue self() const override { return v; }
};
// Reads an object through the indexes found at binding, so the predicate must have been bound to
// this object's own entity. SELF is refused whenever there is an entity, which leaves self()
// unused.
struct ObjectSource final : PredicateValueSource {
    const ManagedObject& o;
    explicit ObjectSource(const ManagedObject& object) : o(object) {}
    AttributeValue attribute(std::size_t i) const override { return o.attributeValue(o.entity()->attributes()[i].name); }
    AttributeValue toOne(std::size_t i) const override {
        auto related = o.object(o.entity()->relationships()[i].name);
        // Gives the related object's primary key, or nil without one, to match the constants that
        // bindValue makes from objects and from nil.
        return related ? AttributeValue(related->objectID().primaryKey) : AttributeValue();
    }
    AttributeValue self() const override { return {}; }
};

}  // namespace

// False means either no match or a predicate that could not be bound, for instance one that names
// a key. Call bindPredicate to tell the two apart.
bool Predicate::evaluate(const AttributeValue& value) const {
    auto bound = bindPredicate(*this, nullptr);
    return bound && evaluatePredicate(bound.value(), SelfSource(value));
}

bool Predicate::evaluate(const ManagedObject& object) const {
    // Binds anew on every call. To test many objects of one entity, bind once and call
    // evaluatePredicate for each.
    auto bound = bindPredicate(*this, object.entity().get());
    return bound && evaluatePredicate(bound.value(), ObjectSource(object));
}

}  // namespace sdk

namespace sdk {

// An empty list gives a predicate that is always true, in line with a conjunction without
// children. The format is rebuilt as "(a) AND (b)" from the parts' own formats, so placeholders
// stay in it as written, without their arguments.
Predicate Predicate::andPredicate(const std::vector<Predicate>& predicates) {
    Predicate result;
    auto node = std::make_shared<Node>();
    node->type = predicates.empty() ? Node::Type::truePredicate : Node::Type::conjunction;
    for (const auto& p : predicates) {
        // The first invalid part is returned as the result, so its error reaches whoever uses the
        // combined predicate.
        if (!p.isValid()) return p;
        if (!result.format_.empty()) result.format_ += " AND ";
        result.format_ += "(" + p.format_ + ")";
        // Shares the part's tree instead of copying it. That is also why chains are not flattened
        // as in the parser: a shared node must not be changed. Each combination adds one level
        // towards the Binder's depth limit.
        node->children.push_back(p.root_);
    }
    if (predicates.empty()) result.format_ = "TRUEPREDICATE";
    result.root_ = std::move(node);
    return result;
}

// Built like andPredicate, but an empty list gives a predicate that is always false: none of zero
// alternatives holds.
Predicate Predicate::orPredicate(const std::vector<Predicate>& predicates) {
    Predicate result;
    auto node = std::make_shared<Node>();
    node->type = predicates.empty() ? Node::Type::falsePredicate : Node::Type::disjunction;
    for (const auto& p : predicates) {
        if (!p.isValid()) return p;
        if (!result.format_.empty()) result.format_ += " OR ";
        result.format_ += "(" + p.format_ + ")";
        node->children.push_back(p.root_);
    }
    if (predicates.empty()) result.format_ = "FALSEPREDICATE";
    result.root_ = std::move(node);
    return result;
}

Predicate Predicate::notPredicate(const Predicate& predicate) {
    // An invalid predicate stays invalid. Negating it would otherwise make a condition out of a
    // format that was never understood.
    if (!predicate.isValid()) return predicate;
    Predicate result;
    auto node = std::make_shared<Node>();
    node->type = Node::Type::negation;
    node->children.push_back(predicate.root_);
    // The parentheses are needed because NOT binds tighter than AND and OR: "NOT (a AND b)"
    // without them would negate a alone.
    result.format_ = "NOT (" + predicate.format_ + ")";
    result.root_ = std::move(node);
    return result;
}

}  // namespace sdk
