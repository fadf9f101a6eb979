// ZVHelpArticle.cpp — help articles from content replies, their screen's opening and the
// payment-methods article.
#include "platform/help/ZVHelpArticle.h"

#include <array>
#include <utility>

#include <sdk/foundation/AsciiCase.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/JSON.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>

#include "platform/rest/clients/ZVServiceClient.h"
#include "platform/rest/models/ZVPrismicModels.h"
#include "platform/shell/ZVCountryType.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {
namespace zv_help_article {
namespace {

// Serves both directions of the mapping. The size has to follow the rows: with fewer rows than
// five the rest would be filled with general and an empty text, which fromRawValue would then
// match. The views point at string literals, so they stay valid for the whole run.
constexpr std::array<std::pair<ZVHelpArticleCategory, std::string_view>, 5> kCategories{{
    {ZVHelpArticleCategory::general, "General"},
    {ZVHelpArticleCategory::newOrder, "Nuevo Pedido"},
    {ZVHelpArticleCategory::orders, "Pedidos"},
    {ZVHelpArticleCategory::login, "Login"},
    {ZVHelpArticleCategory::payments, "Pagos"},
}};

}  // namespace
}  // namespace zv_help_article

std::string_view helpArticleCategory::rawValue(ZVHelpArticleCategory category) {
    for (const auto& [c, raw] : zv_help_article::kCategories)
        if (c == category) return raw;
    // Reached only for a value outside the table; it answers the same text as general.
    return "General";
}

std::optional<ZVHelpArticleCategory> helpArticleCategory::fromRawValue(std::string_view raw) {
    for (const auto& [c, text] : zv_help_article::kCategories)
        if (text == raw) return c;
    // Leaves the choice of a fallback to the caller. build() below takes general, for example for
    // "pagos", which differs from "Pagos" in case.
    return std::nullopt;
}

// Descends from the reply to "results" and the "data" of each result, testing each pointer and
// kind before use. A part that is missing or of another kind leaves its field of the article at
// the default and does not stop the others.
std::vector<ZVHelpArticle> ZVHelpArticleBuilder::build(const std::optional<nlohmann::json>& reply) {
    using namespace zv_help_article;
    std::vector<ZVHelpArticle> out;
    if (!reply) return out;
    const auto* results = zvPrismicMember(*reply, "results");
    if (!results || !results->is_array()) return out;
    for (const auto& result : *results) {
        ZVHelpArticle article;
        // Set before "data" is looked at, so a result without it still gives an article with a
        // category, though with no title and no paragraphs.
        article.category = ZVHelpArticleCategory::general;
        if (const auto* data = zvPrismicMember(result, "data"); data && data->is_object()) {
            // The title is a list of blocks of which only the first is used. The check for an
            // empty list has to come before front(), which is undefined on one.
            if (const auto* title = zvPrismicMember(*data, "title"); title && title->is_array() && !title->empty())
                article.title = zvPrismicText(title->front(), "text");
            // A block without text adds an empty paragraph, so three blocks give three entries and
            // positions match those in the reply.
            if (const auto* body = zvPrismicMember(*data, "body"); body && body->is_array())
                for (const auto& block : *body) article.text.push_back(zvPrismicText(block, "text").value_or(""));
            if (const auto* image = zvPrismicMember(*data, "image")) article.imageURL = zvPrismicText(*image, "url").value_or("");
            if (auto category = zvPrismicText(*data, "category"))
                article.category = helpArticleCategory::fromRawValue(*category).value_or(ZVHelpArticleCategory::general);
        }
        out.push_back(std::move(article));
    }
    return out;
}

// All conditions are tested before the push, so a false result means that the navigation stack was
// not touched.
bool openHelpArticle(const ZVHelpArticle& article, sdk::ViewController& from) {
    auto navigation = from.navigationController();
    const std::string storyboard(kZVHelpStoryboardName), scene(kZVHelpDetailSceneIdentifier);
    // Asks the registry first, so a scene that is not registered is never instantiated.
    if (!navigation || !sdk::Storyboard::hasScene(storyboard, scene)) return false;
    auto screen = sdk::Storyboard(storyboard).instantiateViewController(scene);
    if (!screen) return false;
    // The model is set before the push, so the screen has its article when it comes up. The model
    // holds its own copy, so the caller's article need not outlive this call.
    if (auto base = std::dynamic_pointer_cast<ZVViewController>(screen)) {
        base->baseViewModel = std::make_shared<ZVHelpDetailViewModel>(article);
        base->completion = nullptr;
    }
    navigation->pushViewController(screen, true);
    return true;
}

std::string helpContentLanguage() { return contentLanguage(); }

// Building the loader sends nothing; the requests start when it is called. Each call fetches the
// master reference and then, from that callback, searches with it, and each way out ends in the
// one answer function.
ZVHelpArticleLoader paymentMethodsArticleLoader(std::shared_ptr<ZVServiceClient> given) {
    return [given](ZVHelpArticleCompletion done) {
        // Looked up on each call and not when the loader is made. The callbacks below capture the
        // pointer, which keeps the client alive between the two requests.
        auto client = given ? given : ZVServiceClient::sharedClient();
        auto answer = [done](std::optional<ZVHelpArticle> article, bool failed) {
            // Even an outcome known at once is queued, so the completion does not run inside the
            // loader's call when that is made on the main queue. The article is moved into the
            // block, which owns it until it runs.
            sdk::DispatchQueue::main().async([done, article = std::move(article), failed] {
                if (done) done(article, failed);
            });
        };
        ZVContentCallback<ZVPrismicMaster> master;
        master.onSuccess = [client, answer](const ZVPrismicMaster& root) {
            // The first ref of the root; a root without one answers no article.
            if (!root.refs || root.refs->empty() || !root.refs->front().ref || root.refs->front().ref->empty())
                return answer(std::nullopt, false);
            // The star on ref relies on the check above, which has ruled out a missing or empty
            // reference.
            const ZVContentFilter filter = {{"masterRef", *root.refs->front().ref}, {"lang", helpContentLanguage()}};
            // Any status outside 200 to 299 counts as a failure, and so does a success without
            // data, such as a 204.
            client->searchContent(ZVEndpoint::paymentMethodsSearch, filter, [client, answer](const ZVResponse& response) {
                if (response.error || response.statusCode < 200 || response.statusCode >= 300 || !response.data)
                    return answer(std::nullopt, true);
                // The view covers the received bytes without copying them and carries their
                // length, so no terminator is needed. It is used only within this callback, while
                // the response exists.
                auto parsed = sdk::json::parse(
                    std::string_view(reinterpret_cast<const char*>(response.data->data()), response.data->size()));
                if (!parsed) return answer(std::nullopt, true);
                auto articles = ZVHelpArticleBuilder::build(parsed.value());
                // A reply that parses but holds no results is not a failure: the caller gets no
                // article and failed as false, unlike the unparsable reply above.
                if (articles.empty()) return answer(std::nullopt, false);
                answer(std::move(articles.front()), false);
            });
        };
        // The kind of network error is dropped; the caller learns only that a request failed.
        master.onFailure = [answer](const std::optional<ZVNetworkError>&) { answer(std::nullopt, true); };
        client->fetchMasterRef(std::move(master));
    };
}

}  // namespace Zadovov
