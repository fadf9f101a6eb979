// LiveshoppingScene.h — the live-shopping invitation: the consultant's personal link from the
// content back end, sharing the invitation text or the event's picture, and the way to the rules.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <sdk/foundation/PropertyValue.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Containers.h>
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
    // Sets an image view's picture from an address (the shared image loader unless replaced).
    static inline std::function<void(const std::shared_ptr<sdk::ImageView>&, const sdk::URL&)> imageDownloader;

    // The event's picture above the three actions, stacked in a scroll view; the spinner over
    // it while the link loads.
    std::shared_ptr<sdk::View> fillerView = std::make_shared<sdk::View>();
    std::shared_ptr<sdk::ImageView> thumbnailImageView = std::make_shared<sdk::ImageView>();
    std::shared_ptr<VizDS::ui::VizButton> shareLinkButton =
        std::make_shared<VizDS::ui::VizButton>(VizDS::ui::VizButton::contained, VizDS::ui::VizButton::Height::medium);
    std::shared_ptr<VizDS::ui::VizButton> shareImageButton =
        std::make_shared<VizDS::ui::VizButton>(VizDS::VizButton::Style::outlined, VizDS::ui::VizButton::Height::medium);
    std::shared_ptr<sdk::Button> rulesToShareButton = std::make_shared<sdk::Button>();
    std::shared_ptr<sdk::StackView> footerStackView = std::make_shared<sdk::StackView>();
    std::shared_ptr<sdk::StackView> contentStackView = std::make_shared<sdk::StackView>();
    std::shared_ptr<sdk::ActivityIndicatorView> activityIndicatorView =
        std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::medium);
    std::shared_ptr<sdk::ScrollView> scrollView = std::make_shared<sdk::ScrollView>();
    // The address the thumbnail was asked to load, when the model gave a valid one.
    std::optional<std::string> thumbnailAddress;
    // The content's fade-in once the link has come, over this time.
    static constexpr double fadeInDuration = 0.3;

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

struct LiveshoppingFactory {
    // The invitation of this event over a new container of the framework's services: its
    // trackers and the shop id the framework keeps.
    static std::shared_ptr<sdk::ViewController> make(LiveshoppingModel liveshoppingModel);
};

}  // namespace Rovada
