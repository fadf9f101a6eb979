// ZVManualAssistanceViewController.h — typing an attendant's code when it cannot be scanned: the
// code is looked up as a consultant, outside Peru then as a document in the leader's group, and
// the one found is registered for the workshop.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/ui/Constraints.h>

#include <sdk/ui/Label.h>

#include "features/calendar/attendance/AssistanceProtocol.h"
#include "platform/uikit/Buttons.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/TableControls.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

class ZVManualAssistanceViewModel : public ZVViewModel {
public:
    static constexpr std::string_view tagType = "manualAssistance";
    ZVManualAssistanceViewModel(const std::string& eventId, const std::string& eventName,
                                std::shared_ptr<GraphQLUserClientProtocol> userClient,
                                std::shared_ptr<GraphQLEventsClientProtocol> eventClient,
                                std::shared_ptr<GraphQLGroupClientProtocol> groupClient,
                                std::optional<std::int64_t> currentUserCode);
    std::shared_ptr<GraphQLUserClientProtocol> userClient;
    std::shared_ptr<GraphQLEventsClientProtocol> eventClient;
    std::shared_ptr<GraphQLGroupClientProtocol> groupClient;
    std::optional<std::int64_t> currentUserCode;  // the signed-in leader
    ZVEvent eventParam;                          // only the workshop's identifier and title

    // A view model over the shared clients for the signed-in consultant.
    static std::shared_ptr<ZVManualAssistanceViewModel> make(const std::string& eventId, const std::string& eventName);
};

class ZVManualAssistanceViewController : public ZVViewController, public LoadingState, public AssistanceProtocol {
public:
    static constexpr std::string_view kStoryboardName = "ManualAssistance";
    static constexpr std::string_view enabledColor = "#f4ab34";
    static constexpr std::string_view disabledColor = "c2c2c2";
    static constexpr std::string_view tintColor = "#E9AA25";

    ZVManualAssistanceViewController();
    ~ZVManualAssistanceViewController() override;
    std::weak_ptr<sdk::Label> titleLabel, subtitleLabel;
    std::weak_ptr<JXButton> trackAssistanceButton, scanAgainButton;
    std::weak_ptr<ZVUnderlinedVerificationTextField> codeTextField;

    std::shared_ptr<ZVManualAssistanceViewModel> manualViewModel();
    std::optional<std::string> tagType() const override;
    std::shared_ptr<LoadingView> loadingView() const override { return loadingView_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    virtual void trackAssistance();
    virtual void updateTrackButton(bool enabled);
    void onTrackAssistancePressed() { trackAssistance(); }
    void onScanAgainPressed();

protected:
    std::shared_ptr<sdk::NavigationController> assistanceNavigation() override { return navigationController(); }

private:
    void buildViews();
    // The keyboard's frame on the screen as it will stand; none once it goes.
    void keyboardFrameChanged(const std::optional<sdk::Rect>& keyboard);
    // The buttons' constraints over the bottom, with the room each keeps there.
    std::vector<std::pair<std::shared_ptr<sdk::Constraint>, double>> buttonsAbove_;
    std::vector<sdk::NotificationCenter::ObserverToken> keyboardTokens_;
    void registerAttendant(const std::string& userId);
    void failed();
    std::shared_ptr<SmallLoadingView> loadingView_;
    std::shared_ptr<ZVManualAssistanceViewModel> viewModel_;
    bool viewModelRead_ = false;
};

}  // namespace Zadovov
