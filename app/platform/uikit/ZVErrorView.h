// ZVErrorView.h — the placeholder views a screen shows instead of its content: the general
// error panel and its centred variant, the two-button error view, the image placeholder and the
// empty-list view; and the general-error protocol that lays a panel over a screen.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <sdk/foundation/Image.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/View.h>

namespace Zadovov {

class ZVErrorView : public sdk::View {
public:
    static constexpr const char* kErrorImageName = "ic-error-geral";

    // A transparent panel laid out by constraints; `image` replaces the panel's own icon.
    static std::shared_ptr<ZVErrorView> make(std::optional<std::string> title, std::optional<sdk::Image> image,
                                             bool showsTryAgain);

    std::function<void()> onTryAgainDidPressed;
    std::shared_ptr<sdk::ImageView> errorImageView;
    std::shared_ptr<sdk::Label> errorLabel;
    std::shared_ptr<sdk::Label> errorTitleLabel;
    std::shared_ptr<sdk::Button> tryAgainButton;

    virtual void setupView(const std::optional<std::string>& title, bool showsTryAgain);
    virtual void hideTryAgainButton();
    virtual void setMessage(const std::string& message);
    virtual void setTryAgainTitle(const std::string& title);
    void tryAgainButtonPressed();

    ZVErrorView();

protected:
    void buildFields();
    void wireButton(const std::shared_ptr<sdk::Button>& button);
};

class ZVCenteredErrorView : public ZVErrorView {
public:
    static std::shared_ptr<ZVCenteredErrorView> make(std::optional<std::string> title,
                                                     std::optional<sdk::Image> image, bool showsTryAgain);
    // Its own fields, styled for the centred look (the inherited ones stay off screen).
    std::shared_ptr<sdk::ImageView> centeredImageView;
    std::shared_ptr<sdk::Label> centeredLabel;
    std::shared_ptr<sdk::Label> centeredTitleLabel;
    std::shared_ptr<sdk::Button> centeredTryAgainButton;

    virtual void setupTitle(const std::optional<std::string>& title);
    virtual void setupMessage();
    virtual void setupImage(const std::optional<sdk::Image>& image);
    virtual void setupTryAgainButton();
    void hideTryAgainButton() override;
    void setMessage(const std::string& message) override;
    void setTryAgainTitle(const std::string& title) override;
};

class DoubleButtonErrorViewDelegate {
public:
    virtual ~DoubleButtonErrorViewDelegate() = default;
    virtual void didPressPrimaryErrorButton() = 0;
    virtual void didPressSecondaryErrorButton() = 0;
};

class DoubleButtonErrorView : public sdk::View {
public:
    // The laid-out view the screens use.
    static std::shared_ptr<DoubleButtonErrorView> make();
    // Fields only, nothing laid out.
    static std::shared_ptr<DoubleButtonErrorView> makeEmpty();

    std::weak_ptr<DoubleButtonErrorViewDelegate> delegate;
    std::shared_ptr<sdk::ImageView> errorImageView;
    std::shared_ptr<sdk::Label> errorLabel;
    std::shared_ptr<sdk::StackView> buttonsStackView;
    std::shared_ptr<sdk::Button> primaryButton;
    std::shared_ptr<sdk::Button> secondaryButton;

    void primaryErrorButtonPressed();
    void secondaryErrorButtonPressed();

private:
    void buildFields();
    void layout();
};

// A bare image placeholder.
class ErrorView : public sdk::View {
public:
    static std::shared_ptr<ErrorView> make();
    std::shared_ptr<sdk::ImageView> imageView;
};

// The empty-list placeholder; connecting its label shows "tableview.no_results". Its own label
// stands centred in the view, across its width less a margin on each side.
class ZVEmptyTableView : public sdk::View {
public:
    static constexpr double kLabelMargin = 16;

    static std::shared_ptr<ZVEmptyTableView> make();
    std::shared_ptr<sdk::Label> noResultsLabel() const { return label_.lock(); }
    void setNoResultsLabel(const std::shared_ptr<sdk::Label>& label);
    void layoutSubviews() override;

private:
    std::weak_ptr<sdk::Label> label_;
};

// Where a general error panel goes, and its distances from that view's edges.
struct ZVErrorContainer {
    std::shared_ptr<sdk::View> view;
    double top = 0;
    double bottom = 0;
    double leading = 0;
    double trailing = 0;
};

// A screen that shows the general error panel over its content.
class ZVCanShowGeneralError {
public:
    virtual ~ZVCanShowGeneralError() = default;
    virtual std::shared_ptr<ZVErrorView> errorView() const = 0;
    virtual void setErrorView(std::shared_ptr<ZVErrorView> view) = 0;
    // The root view the panel goes in.
    virtual std::shared_ptr<sdk::View> errorHostView() = 0;

    // Creates the panel once (centred or not), lays it out, sets the texts and fades it in.
    void showGeneralError(const std::string& message, std::optional<std::string> title = std::nullopt,
                          std::optional<sdk::Image> image = std::nullopt, bool showsTryAgain = true,
                          std::optional<std::string> tryAgainTitle = std::nullopt,
                          std::optional<ZVErrorContainer> container = std::nullopt, bool layoutAgain = false,
                          bool centered = false);
    void hideGeneralError();
    void layoutGeneralErrorView(const std::optional<ZVErrorContainer>& container);

    static constexpr double kFadeDuration = 0.3;
};

}  // namespace Zadovov
