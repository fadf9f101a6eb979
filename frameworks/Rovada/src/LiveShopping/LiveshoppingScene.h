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

// The shop id is written as an escaped GraphQL string, so no shop id can end its literal and
// change the query.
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

class LiveshoppingViewController;

// What the scene shows; the screen does it.
class LiveshoppingViewing {
public:
    virtual ~LiveshoppingViewing() = default;
    // The picture at the address in the thumbnail (nothing for an address that is no URL) and the title.
    virtual void displayThumbnail(const std::string& image, const std::string& titleText) = 0;
    // The spinner on and the content hidden while the link loads; then the spinner off and the content fading in.
    virtual void startLoadingLink() = 0;
    virtual void stopLoadingLink() = 0;
    virtual void showLoadingDialog() = 0;
    virtual void hideLoadingDialog(std::function<void()> completion) = 0;
    virtual void displayShareSheet(const std::string& liveText) = 0;
    virtual void displayShareSheetOfFile(const std::string& liveImagePath) = 0;
    virtual void displayDismissableDialog(const std::string& title, const std::string& body,
                                          const std::string& primaryButtonTitle) = 0;
};

// Opens the rules screen over the scene's screen.
class LiveshoppingCoordinating {
public:
    virtual ~LiveshoppingCoordinating() = default;
    std::weak_ptr<sdk::ViewController> viewController;
    virtual void openRulesToShare(const LiveshoppingModel& model) = 0;
};

class LiveshoppingCoordinator final : public LiveshoppingCoordinating {
public:
    explicit LiveshoppingCoordinator(std::function<std::shared_ptr<sdk::ViewController>(const LiveshoppingModel&)> rulesFactory)
        : rulesFactory_(std::move(rulesFactory)) {}
    void openRulesToShare(const LiveshoppingModel& model) override;

private:
    std::function<std::shared_ptr<sdk::ViewController>(const LiveshoppingModel&)> rulesFactory_;
};

// Hands what the interactor decided to the screen (held weakly), and the rules to the coordinator.
class LiveshoppingPresenting {
public:
    virtual ~LiveshoppingPresenting() = default;
    virtual void presentThumbnail(const std::string& image, const std::string& titleText) = 0;
    virtual void presentStartLoadingLink() = 0;
    virtual void presentStopLoadingLink() = 0;
    virtual void presentLoadingDialog() = 0;
    virtual void presentHideLoadingDialog(std::function<void()> completion) = 0;
    virtual void presentShareSheet(const std::string& liveText) = 0;
    virtual void presentShareSheetOfFile(const std::string& liveImagePath) = 0;
    // The error dialog: the framework's error title over the error's localized description, with
    // its closing button.
    virtual void present(const sdk::Error& error) = 0;
    virtual void presentRulesToShare(const LiveshoppingModel& model) = 0;
};

class LiveshoppingPresenter final : public LiveshoppingPresenting {
public:
    explicit LiveshoppingPresenter(std::shared_ptr<LiveshoppingCoordinating> coordinator)
        : coordinator_(std::move(coordinator)) {}
    std::weak_ptr<LiveshoppingViewing> view;
    void presentThumbnail(const std::string& image, const std::string& titleText) override;
    void presentStartLoadingLink() override;
    void presentStopLoadingLink() override;
    void presentLoadingDialog() override;
    void presentHideLoadingDialog(std::function<void()> completion) override;
    void presentShareSheet(const std::string& liveText) override;
    void presentShareSheetOfFile(const std::string& liveImagePath) override;
    void present(const sdk::Error& error) override;
    void presentRulesToShare(const LiveshoppingModel& model) override;
    const std::shared_ptr<LiveshoppingCoordinating>& coordinator() const { return coordinator_; }

private:
    std::shared_ptr<LiveshoppingCoordinating> coordinator_;
};

// What the screen asks of the scene.
class LiveshoppingInteracting {
public:
    virtual ~LiveshoppingInteracting() = default;
    virtual void fetchThumbnail() = 0;
    virtual void shareLiveLink() = 0;
    virtual void fetchImage() = 0;
    virtual void openRulesToShare() = 0;
    virtual const LiveshoppingModel& model() const = 0;
};

// The link request, the picture's download and file, the events; owns the presenter and the service.
class LiveshoppingInteractor final : public LiveshoppingInteracting,
                                     public std::enable_shared_from_this<LiveshoppingInteractor> {
public:
    LiveshoppingInteractor(std::shared_ptr<LiveshoppingPresenting> presenter, LiveshoppingDependencies dependencies,
                           LiveshoppingModel model)
        : presenter_(std::move(presenter)), d_(std::move(dependencies)), model_(std::move(model)) {}
    void fetchThumbnail() override;
    void shareLiveLink() override;
    void fetchImage() override;
    void openRulesToShare() override;
    const LiveshoppingModel& model() const override { return model_; }
    const std::shared_ptr<LiveshoppingPresenting>& presenter() const { return presenter_; }

private:
    void fetchLink(const std::optional<std::string>& shopId);
    // The picture written under its title in the temporary folder; the file's path or the error's text.
    sdk::Result<std::string, sdk::Error> storeImageTemporary(const sdk::Data& data) const;
    void send(LiveshoppingTransactionalEvent event);

    std::shared_ptr<LiveshoppingPresenting> presenter_;
    LiveshoppingDependencies d_;
    LiveshoppingModel model_;
};

class LiveshoppingViewController final : public sdk::ViewController, public LiveshoppingViewing {
public:
    static std::shared_ptr<LiveshoppingViewController> make(LiveshoppingModel model, LiveshoppingDependencies dependencies);

    void loadView() override;
    void viewDidLoad() override;

    // The three actions, handed to the interactor.
    void shareLiveLink() { interactor_->shareLiveLink(); }
    void fetchImage() { interactor_->fetchImage(); }
    void openRules() { interactor_->openRulesToShare(); }

    // The picture's file: its title as one safe name component, ".jpeg", in the temporary folder.
    static std::string picturePath(const std::optional<std::string>& titleText);

    const LiveshoppingModel& model() const { return interactor_->model(); }
    const std::shared_ptr<LiveshoppingInteracting>& interactor() const { return interactor_; }
    // Sets an image view's picture from an address (the shared image loader unless replaced).
    static inline std::function<void(const std::shared_ptr<sdk::ImageView>&, const sdk::URL&)> imageDownloader;

    // The scene's displays.
    void displayThumbnail(const std::string& image, const std::string& titleText) override;
    void startLoadingLink() override;
    void stopLoadingLink() override;
    void showLoadingDialog() override;
    void hideLoadingDialog(std::function<void()> completion) override;
    void displayShareSheet(const std::string& liveText) override;
    void displayShareSheetOfFile(const std::string& liveImagePath) override;
    void displayDismissableDialog(const std::string& title, const std::string& body,
                                  const std::string& primaryButtonTitle) override;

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
    // The "preparing the picture" dialog, built the first time it is shown and reused.
    const std::shared_ptr<ds::VizDialogController>& loadingDialogController() const { return loadingDialog_; }
    // The address the thumbnail was asked to load, when the model gave a valid one.
    std::optional<std::string> thumbnailAddress;
    // The content's fade-in once the link has come, over this time.
    static constexpr double fadeInDuration = 0.3;

private:
    LiveshoppingViewController() = default;
    void presentSheet(sdk::ActivityItem item);

    std::shared_ptr<LiveshoppingInteracting> interactor_;
    std::shared_ptr<ds::VizDialogController> loadingDialog_;
};

struct LiveshoppingFactory {
    // The invitation of this event over a new container of the framework's services: its
    // trackers and the shop id the framework keeps.
    static std::shared_ptr<sdk::ViewController> make(LiveshoppingModel liveshoppingModel);
};

}  // namespace Rovada
