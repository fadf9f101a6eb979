// ZVTrackingResultViewControllers.h — the three attendance result screens: the registered code,
// a duplicate registration, and a failure with the ways to scan again or type the code.
#pragma once

#include <memory>
#include <string_view>

#include <sdk/ui/Controls.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>

#include "features/calendar/attendance/ZVTrackingResultViewModels.h"
#include "platform/uikit/Buttons.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

// Presents the outcome of an attendance scan, with one controller for each result and a typed
// accessor that hands each controller its own view model. A button press enters a small
// non-virtual handler, which does nothing but forward to a virtual method, so a subclass can
// change where the press leads by overriding that method alone. The views are held by weak
// pointers, which do not keep them alive, so each has to be locked and checked before use.
class ZVTrackingSuccessViewController : public ZVViewController {
public:
    static constexpr std::string_view kStoryboardName = "TrackingSuccess";
    std::weak_ptr<sdk::ImageView> checkImage;
    std::weak_ptr<sdk::Label> codeLabel, confirmedAssistanceLabel;
    std::weak_ptr<JXButton> trackAssistanceButton;

    std::shared_ptr<ZVTrackingSuccessViewModel> successViewModel() const { return viewModel<ZVTrackingSuccessViewModel>(); }
    std::optional<std::string> tagType() const override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    virtual void returnToScanner();
    void onScanAgainPressed() { returnToScanner(); }
};

// Unlike the success model, whose eventName is a plain string, this screen's model holds an
// optional, so the workshop's name may be missing here.
class ZVTrackingDuplicateViewController : public ZVViewController {
public:
    static constexpr std::string_view kStoryboardName = "TrackingDuplicate";
    static constexpr std::string_view buttonColor = "#f4ab34";
    std::weak_ptr<sdk::ImageView> iconImageView;
    std::weak_ptr<sdk::Label> textTitle, textSubTitle;
    std::weak_ptr<JXButton> buttonTakeAssistance;

    std::shared_ptr<ZVTrackingDuplicateViewModel> duplicateViewModel() const { return viewModel<ZVTrackingDuplicateViewModel>(); }
    std::optional<std::string> tagType() const override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    virtual void returnToScanner();
    void onScanAgainPressed() { returnToScanner(); }
};

// The one result with two ways on, each behind its own virtual method, so either can be overridden
// without touching the other. Its model holds both eventId and eventName as optionals, and either
// can be absent without the other.
class ZVTrackingFailureViewController : public ZVViewController {
public:
    static constexpr std::string_view kStoryboardName = "TrackingFailure";
    std::weak_ptr<JXButton> manualCodeButton, scanAgainButton;
    std::weak_ptr<sdk::Label> errorDescriptionLabel, errorTitleLabel;

    std::shared_ptr<ZVTrackingFailureViewModel> failureViewModel() const { return viewModel<ZVTrackingFailureViewModel>(); }
    std::optional<std::string> tagType() const override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    virtual void returnToScanner();
    virtual void openManualEntry();
    void onScanAgainPressed() { returnToScanner(); }
    void onManualCodePressed() { openManualEntry(); }
};

}  // namespace Zadovov
