// ZVTermsBaseViewController.h — the common screen of the legal texts accepted during sign-in: a
// title, a long text whose edges fade while there is more to read, an accept button, and a
// loading view over everything until the text arrives.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/ui/Label.h>
#include <sdk/ui/Layer.h>
#include <sdk/ui/TextInput.h>

#include "platform/uikit/Buttons.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov::profile {

class ZVTermsBaseViewController : public ZVViewController, public LoadingState, public sdk::TextViewDelegate {
public:
    static constexpr std::string_view acceptButtonIdentifier = "acceptButton";
    static constexpr std::string_view titleIdentifier = "terms.title";
    static constexpr std::string_view textIdentifier = "terms.text";
    static constexpr std::string_view titleFontName = "ZododSans-Bold";
    static constexpr std::string_view textFontName = "Roboto-Regular";

    ZVTermsBaseViewController();

    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;
    // The accept action: nothing here; the screens built on the base replace it.
    virtual void didTapButton() {}

    // The text view's scrolling, as its delegate hears it: scrolling shows both fades, coming to
    // rest at the very end hides the lower one and at the very top the upper one.
    void scrollViewDidScroll(sdk::ScrollView& scrollView) override;
    void scrollViewDidEndDecelerating(sdk::ScrollView& scrollView) override;

    // LoadingState.
    std::shared_ptr<LoadingView> loadingView() const override { return loadingView_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }
    // Shows the loading view over the screen.
    void showLoading() { startLoading(); }
    // Stops the indicator and takes the loading view away.
    void hideLoading() { stopLoading(); }

    const std::shared_ptr<sdk::Label>& titleLabel();
    const std::shared_ptr<sdk::TextView>& textView();
    const std::shared_ptr<JXButton>& acceptButton();
    const std::shared_ptr<sdk::View>& topGradientView();
    const std::shared_ptr<sdk::View>& bottomGradientView();
    const std::shared_ptr<sdk::GradientLayer>& topGradientLayer();
    const std::shared_ptr<sdk::GradientLayer>& bottomGradientLayer();
    sdk::Point lastContentOffset{0, 0};
    // The delegate an opener made for this screen alone, kept as long as the screen.
    std::shared_ptr<void> retainedDelegate;
    // Runs once the screen closed itself because its text could not be loaded, so the opener
    // goes on without an acceptance instead of waiting for one (the consultant stays on the
    // login screen, not signed in).
    std::function<void()> onClosedWithoutAcceptance;

    // The loaded document in place of the loading view.
    void showDocument(const std::optional<std::string>& title, const std::optional<std::string>& body);
    // The document could not be loaded: the screen closes, then `onClosedWithoutAcceptance` runs once.
    void closeWithoutAcceptance();

protected:
    virtual void addSubviews();
    virtual void setupConstraints();

private:
    std::shared_ptr<LoadingView> loadingView_;
    std::shared_ptr<sdk::GradientLayer> topGradientLayer_, bottomGradientLayer_;
    std::shared_ptr<sdk::Label> titleLabel_;
    std::shared_ptr<sdk::TextView> textView_;
    std::shared_ptr<JXButton> acceptButton_;
    std::shared_ptr<sdk::View> topGradientView_, bottomGradientView_;
};

}  // namespace Zadovov::profile
