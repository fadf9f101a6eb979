// ZVPayReferenceViewModel.h — the consultant's pay reference and the banks that take it: the
// reference read from the gateway, the bank links in the screen's density and their logos.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/Image.h>

#include "platform/graphql/clients/GraphQLPaymentClients.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov::payments {

// One bank row: its logo and its name.
struct ZVPayInBankCellViewModel {
    sdk::Image imageBank;
    std::string titleBank;
};

// The image density of the bank links nearest to a screen scale (the earlier one on a tie).
RPPImageResolutionType resolutionFor(double scale);

class ZVPayReferenceViewModel final : public ZVViewModel, public std::enable_shared_from_this<ZVPayReferenceViewModel> {
public:
    // A logo's download: the image, or none when it cannot be fetched or read. Runs its
    // completion once, on the main queue.
    using ImageLoader = std::function<void(const std::string& url, std::function<void(std::optional<sdk::Image>)> completion)>;
    static constexpr std::string_view fallbackImageName = "bank_azteca";

    struct Dependencies {
        std::shared_ptr<GraphQLPayReferenceProtocol> payReference;  // empty: over the shared client
        std::shared_ptr<GraphQLRppProtocol> rpp;                    // empty: over the shared client
        ImageLoader images;                                         // empty: the shared URL session
    };

    // The stored consultant's reference.
    static std::shared_ptr<ZVPayReferenceViewModel> make(Dependencies dependencies = {});
    static std::shared_ptr<ZVPayReferenceViewModel> make(std::optional<ZVUser> user, Dependencies dependencies);

    // The reference of the gateway (never a kept one): `onPayReferenceInfoLoaded` with the answer's
    // reference, absent when it has none; `onPayReferenceInfoFailed` for a failed request. Without a
    // stored consultant nothing is asked.
    void fetchPayReference();
    // The bank links in the density nearest to the screen's scale.
    void fetchRppImages(double scale);
    void loadBankImages(const std::vector<RppLink>& links);
    // "pay-reference_code-number" with the reference; empty without one.
    std::string referenceCodeText() const;

    std::optional<ZVUser> user;
    std::optional<std::string> referenceCode;
    std::vector<ZVPayInBankCellViewModel> arrPayBanks;

    std::function<void()> onPayReferenceInfoLoaded;
    std::function<void()> onPayReferenceInfoFailed;
    std::function<void()> onFetchRppImagesFailed;
    std::function<void()> onFetchRppImagesLoaded;
    std::function<void()> reloadTableView;

private:
    ZVPayReferenceViewModel(std::optional<ZVUser> user, Dependencies dependencies);
    Dependencies deps_;
};

}  // namespace Zadovov::payments
