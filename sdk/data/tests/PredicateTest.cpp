// PredicateTest.cpp — predicate formats under hostile input: nesting limits, wildcard matching
// in bounded time, and the parser's and binder's rejections.
#include <sdk/data/Predicate.h>

#include <gtest/gtest.h>

#include <string>

#include "ObjectStoreTestSupport.h"

namespace predicate_test {

using namespace sdk;
using namespace sdk::test;

namespace {

// Reserves the whole length first, so even the longest formats are built with a single allocation.
std::string repeated(std::string_view piece, std::size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

}  // namespace

TEST(Predicate, FormatsNestedTooDeeplyAreParseErrors) {
    const std::size_t limit = Predicate::maxNestingDepth;
    struct Case {
        std::string_view name;
        std::string format;
    };
    // The 4000-fold formats stand for input far past the limit, while the last one is the closest
    // that must fail; together with the format at exactly the limit below, it pins the boundary
    // from both sides.
    const Case tooDeep[] = {
        {"parentheses", repeated("(", 4000) + "SELF == 1" + repeated(")", 4000)},
        {"unclosed parentheses", repeated("(", 4000)},
        {"negations", repeated("!", 4000) + "SELF == 1"},
        {"NOT words", repeated("NOT ", 4000) + "SELF == 1"},
        {"lists", "SELF IN " + repeated("{", 4000)},
        {"one past the limit", repeated("(", limit + 1) + "SELF == 1" + repeated(")", limit + 1)},
    };
    for (const auto& c : tooDeep) {
        SCOPED_TRACE(std::string(c.name));
        auto parsed = Predicate::parse(c.format);
        ASSERT_TRUE(parsed.isFailure());
        EXPECT_EQ(parsed.error().code, Predicate::invalidPredicateError);
        // A predicate built from a bad format must answer false. Where the format is otherwise
        // complete, as with the parentheses or the even number of negations, it would be true for
        // 1, so false shows that it was not evaluated.
        EXPECT_FALSE(Predicate(c.format).evaluate(AttributeValue(1)));
    }

    // At the limit, and long flat chains, still work.
    EXPECT_TRUE(Predicate(repeated("(", limit) + "SELF == 1" + repeated(")", limit)).evaluate(AttributeValue(1)));
    // For 1 the comparison is false, so the result is true only after an odd number of negations.
    // This therefore counts on the limit being even: with a limit of 10, for example, 9 negations
    // give true.
    EXPECT_TRUE(Predicate(repeated("!", limit - 1) + "SELF == 2").evaluate(AttributeValue(1)));
    // Flat chains must not count as nesting. Only the last of the 20002 terms holds for 1, so the
    // evaluation has to get through the whole chain to find it, and for 2 none holds.
    std::string chain = "SELF == 0" + repeated(" OR SELF == 0", 20000) + " OR SELF == 1";
    EXPECT_TRUE(Predicate(chain).evaluate(AttributeValue(1)));
    EXPECT_FALSE(Predicate(chain).evaluate(AttributeValue(2)));
    // For 3 every term holds except SELF != 3 inside the group, so the false below depends on a
    // nested group near the end of a long chain being evaluated.
    std::string conjunction = repeated("SELF > 0 AND ", 20000) + "(SELF < 5 AND SELF != 3) AND SELF != 4";
    EXPECT_TRUE(Predicate(conjunction).evaluate(AttributeValue(1)));
    EXPECT_FALSE(Predicate(conjunction).evaluate(AttributeValue(3)));

    // A predicate composed in code far deeper than any format fails to bind instead of
    // overflowing the stack.
    Predicate composed("SELF == 1");
    // Each pass adds two negations, 8000 in all. They cancel out, so a full evaluation would give
    // true; the false expected below is the sign that it was refused.
    for (int i = 0; i < 4000; ++i) composed = Predicate::notPredicate(Predicate::notPredicate(composed));
    EXPECT_FALSE(composed.evaluate(AttributeValue(1)));
    Predicate shallow("SELF == 1");
    // Ten passes add three levels each, and the negations again cancel out. This shows that
    // composed predicates do work at moderate depth.
    for (int i = 0; i < 10; ++i) shallow = Predicate::andPredicate({Predicate::notPredicate(Predicate::notPredicate(shallow))});
    EXPECT_TRUE(shallow.evaluate(AttributeValue(1)));
}

TEST(Predicate, LikeMatchesWildcardsInBoundedTime) {
    struct Case {
        std::string_view name;
        std::string text;
        std::string pattern;
        std::string_view options;
        bool matches;
    };
    // Thirty equal letters make the many-star patterns costly for a matcher that tries each way of
    // sharing the text among the stars, as the number of ways grows explosively. No time is
    // measured; such a matcher would show itself by the test not finishing.
    const std::string as(30, 'a');
    // In the escaped cases the C++ text "a\\*c" is the pattern a\*c, whose star stands for itself.
    // Pairs such as "a*c" and "abc" against that one pattern check that the escape both matches
    // the sign and stops it from being a wildcard.
    const Case cases[] = {
        {"literal", "abc", "abc", "", true},
        {"literal differs", "abc", "abd", "", false},
        {"star alone", "", "*", "", true},
        {"star at the end", "pedido enviado", "pedido*", "", true},
        {"star at the start", "pedido enviado", "*enviado", "", true},
        {"stars around", "pedido enviado", "*do en*", "", true},
        {"star needs the rest", "pedido", "*x*", "", false},
        {"question mark is one unit", "abc", "a?c", "", true},
        {"question mark needs a unit", "ac", "a?c", "", false},
        {"question marks and stars", "abcdef", "?b*e?", "", true},
        {"escaped star is a star", "a*c", "a\\*c", "", true},
        {"escaped star is not any run", "abc", "a\\*c", "", false},
        {"escaped question mark", "a?", "a\\?", "", true},
        {"pattern longer than text", "ab", "ab?", "", false},
        {"case differs", "PEDIDO", "pedido*", "", false},
        {"case-insensitive", "PEDIDO Entregado", "pedido*entregado", "c", true},
        {"diacritic-insensitive", "pedido enviádo", "*enviado", "d", true},
        {"both", "ÉNVIADO", "envi?do", "cd", true},
        {"many stars, no match", as, "*a*a*a*a*a*a*a*a*a*a*b", "", false},
        {"many stars, match", as + "b", "*a*a*a*a*a*a*a*a*a*a*b", "", true},
        {"many stars, case-insensitive", as, "*A*A*A*A*A*A*A*A*A*A*B", "c", false},
        {"long alternating", std::string(5000, 'a'), repeated("*a", 2000) + "*b", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        std::string format = "SELF LIKE";
        if (!c.options.empty()) format += "[" + std::string(c.options) + "]";
        // The pattern goes in as an argument, so its backslashes are not read by the format parser
        // as they would be in quoted text. With options "cd" the format becomes SELF LIKE[cd] %@.
        Predicate p(format + " %@", {c.pattern});
        // An invalid predicate evaluates to false, which would let all the cases expecting no
        // match pass for the wrong reason.
        ASSERT_TRUE(p.isValid());
        EXPECT_EQ(p.evaluate(AttributeValue(c.text)), c.matches);
    }
}

// Runs the costly pattern through a fetch, where the match is made against stored rows and not by
// evaluate(), so that path needs its own check.
TEST(Predicate, AUsersSearchTextReachesTheStoreSafely) {
    auto container = openContainer();
    auto context = container->viewContext();
    insertPush(*context, "1", std::string(30, 'a'), 1);
    // Only this row has a b, and in upper case, so it is found only if the [c] option also takes
    // effect in the fetch.
    insertPush(*context, "2", std::string(30, 'a') + "B", 2);
    ASSERT_TRUE(context->save().isSuccess());
    FetchRequest request("CDPush");
    request.predicate = Predicate("title LIKE[c] %@", {"*a*a*a*a*a*a*a*a*a*a*b"});
    auto found = context->fetch(request);
    ASSERT_TRUE(found.isSuccess()) << found.error().localizedDescription;
    ASSERT_EQ(found.value().size(), 1u);
    EXPECT_EQ(found.value().front()->attributeValue("pushId"), AttributeValue("2"));
}

TEST(Predicate, ParserAndBinderRejectionsNameTheProblem) {
    struct Case {
        std::string_view name;
        std::string format;
        std::vector<PredicateArgument> arguments;
        long code;
        // A piece of the message that must appear in the error's description, so that a case
        // cannot pass by failing for another reason with the same code.
        std::string_view mentions;
    };
    // These formats fail by themselves, before any entity is known. In "list of keys" the unquoted
    // title is a key and not a text, and the text "12" given for %d is refused rather than
    // converted.
    const std::vector<Case> parseErrors = {
        {"unterminated text", "title == 'abc", {}, Predicate::invalidPredicateError, "unterminated text"},
        {"a lone percent", "title == %", {}, Predicate::invalidPredicateError, "a lone %"},
        {"unexpected character", "title == ;", {}, Predicate::invalidPredicateError, "unexpected character ';'"},
        {"unknown operator option", "title ==[x] 'a'", {}, Predicate::invalidPredicateError, "bad operator options"},
        {"unclosed options", "title ==[c 'a'", {}, Predicate::invalidPredicateError, "missing ]"},
        {"missing closing parenthesis", "(title == 'a'", {}, Predicate::invalidPredicateError, "missing )"},
        {"reserved word as key", "AND == 'a'", {}, Predicate::invalidPredicateError, "is not a key"},
        {"list of keys", "title IN {title}", {}, Predicate::invalidPredicateError, "a list holds only values"},
        {"list without separator", "title IN {'a' 'b'}", {}, Predicate::invalidPredicateError, "expected , or }"},
        {"trailing text", "title == 'a' 'b'", {}, Predicate::invalidPredicateError, "unexpected \"b\""},
        {"bad number", "userCode == 1.2.3e", {}, Predicate::invalidPredicateError, "bad number"},
        {"unexpected end", "title ==", {}, Predicate::invalidPredicateError, "unexpected end"},
        {"too few arguments", "title == %@ OR title == %@", {"a"}, Predicate::invalidPredicateError, "needs more arguments"},
        {"too many arguments", "title == %@", {"a", "b"}, Predicate::invalidPredicateError, "fewer arguments"},
        {"key argument that is not text", "%K == 'a'", {PredicateArgument(1)}, Predicate::invalidPredicateError, "%K"},
        {"number placeholder given text", "userCode == %d", {"12"}, Predicate::invalidPredicateError, "is not a number"},
    };
    for (const auto& c : parseErrors) {
        SCOPED_TRACE(std::string(c.name));
        auto parsed = Predicate::parse(c.format, c.arguments);
        ASSERT_TRUE(parsed.isFailure());
        EXPECT_EQ(parsed.error().domain, Predicate::errorDomain);
        EXPECT_EQ(parsed.error().code, c.code);
        EXPECT_NE(parsed.error().localizedDescription.find(c.mentions), std::string::npos) << parsed.error().localizedDescription;
    }

    auto container = openContainer();
    auto context = container->viewContext();
    // The menu serves as an object argument in the cases below and is saved with the push before
    // any fetch uses it.
    auto menu = context->insertNewObject("Menu");
    menu->setValue("country", std::string("PE"));
    auto push = insertPush(*context, "1", "a", 1);
    ASSERT_TRUE(context->save().isSuccess());
    // These formats parse, and go wrong only against the CDPush entity: read is a boolean,
    // userCode an integer and title a text. Changing those types in the shared model would change
    // what the cases test.
    const std::vector<Case> bindErrors = {
        {"SELF in a fetch", "SELF == 'a'", {}, Predicate::unknownKeyError, "SELF"},
        {"unknown key", "nope == 'a'", {}, Predicate::unknownKeyError, "keypath nope not found in entity CDPush"},
        {"value not of the key's type", "read == 'yes'", {}, Predicate::invalidPredicateError, "\"read\""},
        {"list value not of the key's type", "userCode IN {1, 'b'}", {}, Predicate::invalidPredicateError, "in the list"},
        {"IN with a value on the left", "'a' IN title", {}, Predicate::invalidPredicateError, "IN needs a list"},
        {"text operator on a number", "userCode CONTAINS 5", {}, Predicate::invalidPredicateError, "not text"},
        {"object compared with an attribute", "title == %@", {PredicateArgument(menu)}, Predicate::invalidPredicateError,
         "an object is compared"},
    };
    for (const auto& c : bindErrors) {
        SCOPED_TRACE(std::string(c.name));
        FetchRequest request("CDPush");
        request.predicate = Predicate(c.format, c.arguments);
        // Shows that the format itself was accepted, so the failure of the fetch comes from
        // binding it to the entity.
        ASSERT_TRUE(request.predicate->isValid());
        auto result = context->fetch(request);
        ASSERT_TRUE(result.isFailure());
        EXPECT_EQ(result.error().code, c.code);
        EXPECT_NE(result.error().localizedDescription.find(c.mentions), std::string::npos) << result.error().localizedDescription;
        // In memory there is no error to return, so the same predicate must simply not match a
        // real object.
        EXPECT_FALSE(request.predicate->evaluate(*push));
    }

    // A relationship compared other than for equality.
    FetchRequest items("MenuItem");
    // No MenuItem was ever inserted, so the failure has to come from checking the predicate and
    // not from comparing a row.
    items.predicate = Predicate("menu > %@", {PredicateArgument(menu)});
    auto result = context->fetch(items);
    ASSERT_TRUE(result.isFailure());
    EXPECT_NE(result.error().localizedDescription.find("only be compared for equality"), std::string::npos);
}

}  // namespace predicate_test
