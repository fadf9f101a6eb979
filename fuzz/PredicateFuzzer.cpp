// PredicateFuzzer.cpp — predicate formats, and a user's search text as a LIKE pattern. The
// input is a format, or after a first line "LIKE" a pattern line and a text line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <sdk/data/Predicate.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    constexpr std::string_view likeHeader = "LIKE\n";
    if (input.substr(0, likeHeader.size()) == likeHeader) {
        input.remove_prefix(likeHeader.size());
        auto newline = input.find('\n');
        std::string pattern(input.substr(0, newline));
        std::string text(newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1));
        for (const char* format : {"SELF LIKE %@", "SELF LIKE[c] %@", "SELF LIKE[cd] %@"}) {
            sdk::Predicate predicate(format, {pattern});
            (void)predicate.evaluate(sdk::AttributeValue(text));
        }
        return 0;
    }
    auto parsed = sdk::Predicate::parse(input, {sdk::PredicateArgument("a"), sdk::PredicateArgument(1)});
    if (!parsed) parsed = sdk::Predicate::parse(input);
    if (!parsed) return 0;
    (void)parsed.value().evaluate(sdk::AttributeValue("abc"));
    (void)parsed.value().evaluate(sdk::AttributeValue(2));
    (void)sdk::Predicate::notPredicate(parsed.value()).evaluate(sdk::AttributeValue(2.5));
    return 0;
}
