// ZVPaymentsEnvironment.cpp — the payment screens' outside ends and the payment-methods article.
#include "features/payments/ZVPaymentsEnvironment.h"

#include <nlohmann/json.hpp>
#include <sdk/foundation/DispatchQueue.h>

#include "platform/rest/clients/ZVServiceClient.h"
#include "platform/shell/AppEnvironment.h"
#include "platform/uikit/Localization.h"

namespace Zadovov::payments {

namespace zv_payments_environment {
namespace {

// The plain text of a rich-text field: the texts of its blocks, one a line.
std::string richText(const nlohmann::json& field) {
    if (field.is_string()) return field.get<std::string>();
    if (!field.is_array()) return {};
    std::string out;
    for (const auto& block : field) {
        if (!block.is_object() || !block.contains("text") || !block["text"].is_string()) continue;
        if (!out.empty()) out += "\n";
        out += block["text"].get<std::string>();
    }
    return out;
}

std::optional<ZVHelpArticle> firstArticle(std::string_view body) {
    const auto json = nlohmann::json::parse(body, nullptr, false);
    if (!json.is_object() || !json.contains("results") || !json["results"].is_array()) return std::nullopt;
    for (const auto& result : json["results"]) {
        if (!result.is_object() || !result.contains("data") || !result["data"].is_object()) continue;
        const auto& data = result["data"];
        ZVHelpArticle article;
        if (data.contains("title")) article.title = richText(data["title"]);
        if (data.contains("body")) article.text = richText(data["body"]);
        else if (data.contains("text")) article.text = richText(data["text"]);
        if (article.title.empty() && article.text.empty()) continue;
        return article;
    }
    return std::nullopt;
}

std::string contentLanguage() {
    const auto code = VizCommon::country::abbreviation(currentCountry());
    std::string lower;
    for (char c : code) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower.empty() ? "es-ar" : "es-" + lower;
}

}  // namespace
}  // namespace zv_payments_environment

ZVPaymentsEnvironment& ZVPaymentsEnvironment::shared() {
    static ZVPaymentsEnvironment environment;
    return environment;
}

std::optional<std::string> paymentSettings::value(std::string_view key) {
    auto text = infoString(key);
    if (!text || text->empty()) return std::nullopt;
    return text;
}

void loadPaymentMethodsArticle(std::function<void(std::optional<ZVHelpArticle>, bool failed)> done) {
    namespace e = zv_payments_environment;
    if (auto& loader = ZVPaymentsEnvironment::shared().helpArticles) {
        loader(std::move(done));
        return;
    }
    auto client = ZVServiceClient::make({});
    const ZVContentFilter filter = {{"lang", e::contentLanguage()}};
    client->searchContent(ZVEndpoint::paymentMethodsSearch, filter, [client, done](const ZVResponse& response) {
        const bool failed = response.error || response.statusCode < 200 || response.statusCode >= 300 || !response.data;
        std::optional<ZVHelpArticle> article;
        if (!failed) article = e::firstArticle(std::string(response.data->begin(), response.data->end()));
        sdk::DispatchQueue::main().async([done, article, failed] {
            if (done) done(article, failed);
        });
    });
}

}  // namespace Zadovov::payments
