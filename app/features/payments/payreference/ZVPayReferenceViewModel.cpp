// ZVPayReferenceViewModel.cpp — the pay reference, the bank links and their logos.
#include "features/payments/payreference/ZVPayReferenceViewModel.h"

#include <array>
#include <cmath>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/StringFormat.h>
#include <sdk/net/URL.h>

#include <VizGraphQLClient/VizGraphQLClient.h>

#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/uikit/ImageExtensions.h"
#include "platform/uikit/Localization.h"

namespace Zadovov::payments {

// Fetches the consultant's reference and the bank links, and turns each link into a row with a
// logo. A fetch stores its result in the model before it tells the screen, which reads the public
// fields from the callback. Answers hold the model weakly, so one that comes after the model is
// gone is dropped. The bank links take two stages: the list itself, then one logo per link, with a
// single table reload when the last has arrived.
RPPImageResolutionType resolutionFor(double scale) {
    using C = RPPImageResolutionType::Case;
    static constexpr std::array<std::pair<C, double>, 6> kDensities{{
        {C::ldpi, 0.75}, {C::mdpi, 1.0}, {C::hdpi, 1.5}, {C::xhdpi, 2.0}, {C::xxhdpi, 3.0}, {C::xxxhdpi, 4.0}}};
    auto best = kDensities[0];
    // The strict comparison keeps the earlier entry on a tie: 1.25 is 0.25 away from both mdpi and
    // hdpi and gives mdpi. Scales outside the table take its nearest end, so 0 gives ldpi and 9
    // gives xxxhdpi.
    for (const auto& entry : kDensities)
        if (std::fabs(entry.second - scale) < std::fabs(best.second - scale)) best = entry;
    return best.first;
}

std::shared_ptr<ZVPayReferenceViewModel> ZVPayReferenceViewModel::make(Dependencies dependencies) {
    return make(loadStoredUser(), std::move(dependencies));
}

std::shared_ptr<ZVPayReferenceViewModel> ZVPayReferenceViewModel::make(std::optional<ZVUser> user, Dependencies dependencies) {
    // The constructor is private, which rules out make_shared. Handing the object straight to a
    // shared_ptr is what makes weak_from_this work in the fetches.
    return std::shared_ptr<ZVPayReferenceViewModel>(new ZVPayReferenceViewModel(std::move(user), std::move(dependencies)));
}

ZVPayReferenceViewModel::ZVPayReferenceViewModel(std::optional<ZVUser> user, Dependencies dependencies)
    : user(std::move(user)), deps_(std::move(dependencies)) {
    auto shared = VizGraphQLClient::VizGraphQLClient::shared();
    // Only the dependencies left empty are filled in, so a caller can replace one and keep the
    // defaults for the others.
    if (!deps_.payReference) deps_.payReference = std::make_shared<GraphQLPayReferenceClient>(shared);
    if (!deps_.rpp) deps_.rpp = std::make_shared<GraphQLRppClient>(shared);
    if (!deps_.images)
        deps_.images = [](const std::string& url, std::function<void(std::optional<sdk::Image>)> completion) {
            // The error is dropped here: a failed download reaches the row as no image, and the
            // row takes the fallback logo.
            downloadImage(url, [completion](std::optional<sdk::Image> image, std::optional<sdk::Error>) { completion(image); });
        };
}

void ZVPayReferenceViewModel::fetchPayReference() {
    // Without a stored consultant there is no reference to ask for; the bank list still loads.
    if (!user) return;
    std::weak_ptr<ZVPayReferenceViewModel> weak = weak_from_this();
    deps_.payReference->fetchPayReference(std::to_string(user->code), [weak](Result<std::optional<std::string>> result) {
        auto self = weak.lock();
        if (!self) return;
        // Two levels of absence: a null pointer means that the request failed, while an empty
        // optional behind it is a successful answer without a reference.
        const auto* reference = result.successValue();
        if (!reference) {
            if (self->onPayReferenceInfoFailed) self->onPayReferenceInfoFailed();
            return;
        }
        // An answer without an id is read: the code stays empty and the bar code is of the empty text.
        self->referenceCode = *reference;
        if (self->onPayReferenceInfoLoaded) self->onPayReferenceInfoLoaded();
    });
}

void ZVPayReferenceViewModel::fetchRppImages(double scale) {
    std::weak_ptr<ZVPayReferenceViewModel> weak = weak_from_this();
    deps_.rpp->fetchRppImages(resolutionFor(scale), [weak](Result<std::vector<RppLink>> result) {
        auto self = weak.lock();
        if (!self) return;
        const auto* links = result.successValue();
        if (!links) {
            if (self->onFetchRppImagesFailed) self->onFetchRppImagesFailed();
            return;
        }
        // Announced before the logos are asked for, so the heading changes first. With no links
        // the reload follows directly.
        if (self->onFetchRppImagesLoaded) self->onFetchRppImagesLoaded();
        self->loadBankImages(*links);
    });
}

void ZVPayReferenceViewModel::loadBankImages(const std::vector<RppLink>& links) {
    if (links.empty()) {
        if (reloadTableView) reloadTableView();
        return;
    }
    // The rows arrive as their logos do; the table reloads once every link has its row.
    auto remaining = std::make_shared<std::size_t>(links.size());
    std::weak_ptr<ZVPayReferenceViewModel> weak = weak_from_this();
    // The copies of this closure share one counter. With three links it goes 3, 2, 1, 0 and the
    // reload comes on the third arrival. Each link must arrive exactly once, with or without an
    // image; a lost completion would leave the count above 0 and the table without its reload.
    auto arrive = [weak, remaining](std::optional<sdk::Image> image, std::string name) {
        auto self = weak.lock();
        if (!self) return;
        self->arrPayBanks.push_back({image.value_or(sdk::Image::named(std::string(fallbackImageName))), std::move(name)});
        if (--*remaining == 0 && self->reloadTableView) self->reloadTableView();
    };
    for (const auto& link : links) {
        const std::string name = link.text.value_or("");
        const auto url = link.url ? sdk::URL::fromString(*link.url) : std::nullopt;
        // An address that can't be parsed or has no scheme never reaches the loader. Its row still
        // has to be counted, so it arrives through the main queue with no image.
        if (!url || !url->scheme()) {
            sdk::DispatchQueue::main().async([arrive, name] { arrive(std::nullopt, name); });
            continue;
        }
        deps_.images(url->absoluteString(), [arrive, name](std::optional<sdk::Image> image) { arrive(std::move(image), name); });
    }
}

std::string ZVPayReferenceViewModel::referenceCodeText() const {
    // Only an absent reference gives an empty line; an empty string is still put through the
    // format.
    if (!referenceCode) return {};
    return sdk::formatString(localized("pay-reference_code-number"), {*referenceCode});
}

}  // namespace Zadovov::payments
