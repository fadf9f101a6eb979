// ZVContactInformationUpdate.h — the consultant's own contact data: mobile telephone, second
// telephone and e-mail, checked at every keystroke and saved through the gateway's contact
// update; its view model and screen.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <VizDS/Components.h>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/TextInput.h>

#include "platform/graphql/clients/GraphQLProfileClients.h"
#include "platform/graphql/clients/GraphQLUserClient.h"
#include "platform/uikit/ContainerViewController.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/ZVViewController.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov::profile {

enum class FeedbackState { neutral, success, error };

class ZVContactInformationUpdateViewModel : public ZVViewModel,
                                            public std::enable_shared_from_this<ZVContactInformationUpdateViewModel> {
public:
    ZVContactInformationUpdateViewModel(UserForProfile user, std::shared_ptr<GraphQLEditContactInfoClientProtocol> editContactClient);

    const UserForProfile user;
    const std::shared_ptr<GraphQLEditContactInfoClientProtocol> editContactClient;
    const std::string emailSuccessMessage;
    const std::string emailErrorMessage;
    std::function<void()> onInformationChanged;
    std::function<void()> onInformationFailed;
    // The signed-in user's country code ("MX", ...) (replaceable in tests).
    std::function<std::string()> countryCodeISO;
    // The signed-in consultant's code; nothing when no one is stored (replaceable in tests).
    std::function<std::optional<std::int64_t>()> storedUserCode;

    // The pre-filled values ("-" shows as empty).
    std::string prefilledMobile() const;
    std::string prefilledSecondary() const;
    std::string prefilledEmail() const;

    std::size_t maximumPhoneLength() const;
    std::string phoneValidationMessage() const;
    // A telephone: digits with an optional leading "+", 10 characters up to the maximum.
    bool isValidPhone(const std::string& text) const;
    static bool isValidEmail(const std::string& text);

    struct Check {
        FeedbackState state = FeedbackState::neutral;
        std::string message;
        bool operator==(const Check&) const = default;
    };
    enum class Field { mobile, secondary, email };
    Check check(Field field, const std::string& candidate) const;
    // The text after a keystroke: the typed text appended, or the last character removed.
    static std::string candidate(const std::string& current, const std::string& typed);
    bool canSubmit(FeedbackState mobile, FeedbackState secondary, FeedbackState email, const std::string& secondaryText) const;

    // Sends the update; exactly one of the two callbacks follows, also without a stored user.
    virtual void saveContactInformation(const std::string& mobilePhone, const std::string& secondaryPhone,
                                        const std::string& email);
};

class ZVContactInformationUpdateViewController : public ZVViewController,
                                                 public sdk::TextFieldDelegate,
                                                 public LoadingState {
public:
    static constexpr std::string_view identifier = "ZVContactInformationUpdateViewController";
    static constexpr std::string_view scrollIdentifier = "contact.scroll";
    static constexpr std::string_view mobileIdentifier = "contact.mobile";
    static constexpr std::string_view secondaryIdentifier = "contact.secondary";
    static constexpr std::string_view emailIdentifier = "contact.email";
    static constexpr std::string_view submitIdentifier = "contact.submit";
    // The form's spacing: the first field under the content's top, the gap between elements and
    // the side insets.
    static constexpr double formTop = 16, formGap = 32, formInset = 16;

    explicit ZVContactInformationUpdateViewController(std::shared_ptr<ZVContactInformationUpdateViewModel> viewModel);

    const std::shared_ptr<ZVContactInformationUpdateViewModel> viewModel;
    // The scrolling container of the form and its content.
    const std::shared_ptr<sdk::ScrollView> scrollView;
    const std::shared_ptr<sdk::View> contentView;
    std::shared_ptr<VizDS::ui::TextField> mobilePhone, secondaryPhone, email;
    FeedbackState mobilePhoneState = FeedbackState::neutral, secondaryPhoneState = FeedbackState::neutral,
                  emailState = FeedbackState::neutral;
    std::shared_ptr<VizDS::ui::VizButton> submitButton;
    // Keeps the focused field above the keys on the small screens.
    std::unique_ptr<ZVKeyboardManager> keyboardManager;
    std::function<void()> onInformationChanged;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    virtual void setupKeyboardManager();
    virtual void setupScrollView();
    virtual void setupForm();
    void submitContactInformation();
    virtual void setTextFieldDelegates();
    void updateSubmitButton();

    bool shouldChangeCharactersIn(sdk::TextField& field, sdk::Range range, const std::string& replacement) override;
    bool textFieldShouldReturn(sdk::TextField& field) override;
    void textFieldDidEndEditing(sdk::TextField& field) override;

    std::shared_ptr<LoadingView> loadingView() const override { return loadingView_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }

private:
    void apply(ZVContactInformationUpdateViewModel::Field field, const ZVContactInformationUpdateViewModel::Check& check);
    void showAlertText(const std::string& key);
    std::shared_ptr<LoadingView> loadingView_;
};

}  // namespace Zadovov::profile
