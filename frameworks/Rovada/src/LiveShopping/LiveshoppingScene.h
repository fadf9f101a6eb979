// LiveshoppingScene.h — the live-shopping invitation: the consultant's personal link from the
// content back end, sharing the invitation text or the event's picture, and the way to the rules.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <sdk/foundation/PropertyValue.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/ViewController.h>

#include <RovadaCore/HttpAdapter.h>
#include <RovadaCore/PerformanceTracker.h>
#include <RovadaCore/TransactionalDataEvent.h>
#include <RovadaCore/TransactionalDataTracker.h>

#include <Rovada/ContentRequest.h>
#include <Rovada/PropertiesMapper.h>

#include "Share/DesignSystem.h"

namespace Rovada {

struct LiveshoppingModel {
    std::optional<std::string> image, titleText, shareText, shopId, link;
    bool operator==(const LiveshoppingModel&) const = default;
};

// The shop id is written as an escaped GraphQL string.
class LiveshoppingLinkRequest final : public ContentGraphQLRequest {
public:
    explicit LiveshoppingLinkRequest(std::string shopId) : shopId(std::move(shopId)) {}
    std::string query() const override;
    std::string shopId;
};

struct LiveshoppingLinkResponse {
    ShareableLink shareableLink;
};
void from_json(const nlohmann::json& json, LiveshoppingLinkResponse& out);

enum class LiveshoppingTransactionalEvent { viewShareScreen, tapShareLink };
std::string_view rawValue(LiveshoppingTransactionalEvent event);

class LiveshoppingServicing : public RovadaCore::Service {
public:
    using LinkResult = sdk::Result<RovadaCore::NestedDataResponse<LiveshoppingLinkResponse>, RovadaCore::HttpRequestError>;
    // Both complete on the main queue.
    virtual void getLinkToShare(const std::string& shopId, std::function<void(LinkResult)> completion) = 0;
    virtual void getImageToShare(const sdk::URL& url,
                                 std::function<void(sdk::Result<sdk::Data, RovadaCore::HttpAdapterError>)> completion) = 0;
};

class LiveshoppingService final : public LiveshoppingServicing {
public:
    void getLinkToShare(const std::string& shopId, std::function<void(LinkResult)> completion) override;
    void getImageToShare(const sdk::URL& url,
                         std::function<void(sdk::Result<sdk::Data, RovadaCore::HttpAdapterError>)> completion) override;
};

struct LiveshoppingDependencies {
    std::shared_ptr<RovadaCore::PerformanceTracker> performanceTracker;
    std::shared_ptr<RovadaCore::TransactionalDataTrackerProtocol> transactionalDataTracker;
    std::optional<std::string> storedShopId;
    std::shared_ptr<LiveshoppingServicing> service;
    // Builds the rules screen for the model.
    std::function<std::shared_ptr<sdk::ViewController>(const LiveshoppingModel&)> rulesFactory;
};

class LiveshoppingViewController final : public sdk::ViewController {
public:
    static std::shared_ptr<LiveshoppingViewController> make(LiveshoppingModel model, LiveshoppingDependencies dependencies);

    void loadView() override;
    void viewDidLoad() override;

    void shareLiveLink();
    void fetchImage();
    void openRules();

    // The picture's file: its title as one safe name component, ".jpeg", in the temporary folder.
    static std::string picturePath(const std::optional<std::string>& titleText);

    const LiveshoppingModel& model() const { return model_; }
    std::shared_ptr<sdk::ImageView> thumbnailImageView = std::make_shared<sdk::ImageView>();
    std::shared_ptr<sdk::Button> shareLinkButton = std::make_shared<sdk::Button>();
    std::shared_ptr<sdk::Button> shareImageButton = std::make_shared<sdk::Button>();
    std::shared_ptr<sdk::Button> rulesToShareButton = std::make_shared<sdk::Button>();
    std::shared_ptr<sdk::ActivityIndicatorView> activityIndicatorView = std::make_shared<sdk::ActivityIndicatorView>();
    std::shared_ptr<sdk::View> scrollView = std::make_shared<sdk::View>();
    std::optional<std::string> thumbnailAddress;
    double contentAlpha = 1;

private:
    LiveshoppingViewController() = default;
    void fetchLink(const std::optional<std::string>& shopId);
    void send(LiveshoppingTransactionalEvent event);
    void presentError(const std::string& title, const std::string& body);
    void presentSheet(sdk::ActivityItem item);

    LiveshoppingModel model_;
    LiveshoppingDependencies d_;
    std::shared_ptr<ds::VizDialogController> loadingDialog_;
};

}  // namespace Rovada
