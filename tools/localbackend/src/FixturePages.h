// FixturePages.h — web pages written as fixtures: a route answers "GET <prefix><name>" with the
// page of <folder>/<name>.json as the back end's phone pages look:
//   {"title": "...", "bar": "...", "heading": "...", "paragraphs": ["...", ...],
//    "cards": [{"title": "...", "text": "..."}], "note": "..."}
// (every member but "title" may be left out; the texts are plain, not HTML).
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "LocalBackend.h"

namespace LocalBackend {

// The page of a fixture's text; nothing when the text is no page.
inline std::optional<std::string> fixturePage(const std::string& text) {
    const auto page = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!page.is_object() || !page.contains("title") || !page["title"].is_string()) return std::nullopt;
    auto textOf = [](const nlohmann::json& value, const char* key) {
        const auto found = value.find(key);
        return found != value.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    const std::string title = textOf(page, "title");
    std::string body;
    if (const auto heading = textOf(page, "heading"); !heading.empty()) body += "<h1>" + htmlEscaped(heading) + "</h1>";
    if (const auto paragraphs = page.find("paragraphs"); paragraphs != page.end() && paragraphs->is_array())
        for (const auto& paragraph : *paragraphs)
            if (paragraph.is_string()) body += "<p>" + htmlEscaped(paragraph.get<std::string>()) + "</p>";
    if (const auto cards = page.find("cards"); cards != page.end() && cards->is_array())
        for (const auto& card : *cards) {
            if (!card.is_object()) continue;
            body += "<div class=\"card\"><h2>" + htmlEscaped(textOf(card, "title")) + "</h2><p class=\"row\">" +
                    htmlEscaped(textOf(card, "text")) + "</p></div>";
        }
    if (const auto note = textOf(page, "note"); !note.empty()) body += "<p class=\"note\">" + htmlEscaped(note) + "</p>";
    const auto bar = textOf(page, "bar");
    return simpleWebPage(title, body, bar.empty() ? std::string("Zodod") : bar);
}

// The page of <folder>/<name>.json; nothing when there is none or `name` is no plain name.
inline std::optional<std::string> fixturePage(const LocalBackendConfig& config, const std::string& folder,
                                              const std::string& name) {
    if (!isSafeFixtureName(name)) return std::nullopt;
    const auto text = readSharedFixture(config, folder + "/" + name + ".json");
    if (!text) return std::nullopt;
    return fixturePage(*text);
}

}  // namespace LocalBackend
