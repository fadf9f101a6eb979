// ZVPaymentsEnvironment.cpp — the payment screens' outside ends.
#include "features/payments/ZVPaymentsEnvironment.h"

#include "platform/shell/AppEnvironment.h"

namespace Zadovov::payments {

// Keeps one environment, made on first use, which the payment code consults at the time of each
// call. An empty setting counts as missing, and the article lookup uses the environment's loader
// before the default one.
ZVPaymentsEnvironment& ZVPaymentsEnvironment::shared() {
    static ZVPaymentsEnvironment environment;
    return environment;
}

std::optional<std::string> paymentSettings::value(std::string_view key) {
    auto text = infoString(key);
    if (!text || text->empty()) return std::nullopt;
    return text;
}

void loadPaymentMethodsArticle(ZVHelpArticleCompletion done) {
    if (auto& loader = ZVPaymentsEnvironment::shared().helpArticles) return loader(std::move(done));
    paymentMethodsArticleLoader()(std::move(done));
}

}  // namespace Zadovov::payments
