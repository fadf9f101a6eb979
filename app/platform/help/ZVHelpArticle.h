// ZVHelpArticle.h — the help articles of the content service as every screen uses them: the
// article record, its categories, the builder from a search reply, the view model of the help
// area's article screen and its opening through the scene registry, and the loader of the
// payment-methods article that the order and bill screens open.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include <sdk/ui/ViewController.h>

#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

class ZVServiceClient;

enum class ZVHelpArticleCategory { general, newOrder, orders, login, payments };
namespace helpArticleCategory {
// "General", "Nuevo Pedido", "Pedidos", "Login", "Pagos": also the section titles.
std::string_view rawValue(ZVHelpArticleCategory category);
// The category of exactly that text (case and accents count); nothing otherwise.
std::optional<ZVHelpArticleCategory> fromRawValue(std::string_view raw);
}  // namespace helpArticleCategory

struct ZVHelpArticle {
    std::optional<std::string> title;
    std::vector<std::string> text;  // the paragraphs, in order
    std::string imageURL;           // empty without a picture
    std::optional<ZVHelpArticleCategory> category;
    bool operator==(const ZVHelpArticle&) const = default;
};

struct ZVHelpArticleBuilder {
    // One article a result of the reply's "results", in order, with no filtering; nothing without
    // a reply. Never fails.
    static std::vector<ZVHelpArticle> build(const std::optional<nlohmann::json>& reply);
};

// The model of the help article screen: the one article it shows.
class ZVHelpDetailViewModel : public ZVViewModel {
public:
    explicit ZVHelpDetailViewModel(ZVHelpArticle article) : helpArticle(std::move(article)) {}
    ZVHelpArticle helpArticle;
};

// The help area's article screen, as the scene registry names it.
inline constexpr std::string_view kZVHelpStoryboardName = "Help";
inline constexpr std::string_view kZVHelpDetailSceneIdentifier = "ZVHelpDetailViewController";

// Pushes the article screen on `from`'s navigation controller, animated, over a new view model
// of the article; false, and nothing shown, without a navigation controller or while no area has
// registered the screen.
bool openHelpArticle(const ZVHelpArticle& article, sdk::ViewController& from);

// Looks up the payment-methods article: (its first article, false); (nothing, false) when the
// answer has no usable master reference or no article; (nothing, true) when a request failed.
// Answers once, on the main queue.
using ZVHelpArticleCompletion = std::function<void(std::optional<ZVHelpArticle> article, bool failed)>;
using ZVHelpArticleLoader = std::function<void(ZVHelpArticleCompletion completion)>;
// The content service's master reference (the first ref of its root), then the documents tagged
// "payment-methods" under that ref in the stored country's content language.
ZVHelpArticleLoader paymentMethodsArticleLoader(std::shared_ptr<ZVServiceClient> client = nullptr);

// The language the stored country's content is written in: its text "language" ("es-ar",
// "pt-br", "en-my"), else "es-" and its code, "pt-br" for Brazil, "es-ar" without a country.
std::string helpContentLanguage();

}  // namespace Zadovov
