// ShowcaseHomeViews.cpp — the banner view, the cycle row, the search field and the dialogs.
#include "Home/ShowcaseHomeViews.h"

#include <VirazEdad/AnalyticsProvider.h>
#include <VizDS/VizDS.h>
#include <sdk/foundation/StringFormat.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Screen.h>

#include "Foundation/AccessibilityIdentifiers.h"
#include "Foundation/Localization.h"
#include "Foundation/Shimmer.h"

namespace VizShowcase {
namespace zv_showcase_home_views {
namespace {

// Works in place from left to right, and each search resumes after the text just inserted, so a
// replacement that itself contains the searched text is not replaced again. The searched text must
// not be empty: find would match it at every position and the loop would not end.
void replaceAll(std::string& text, const std::string& what, const std::string& by) {
    // With "a<br/>b" and a line feed, the match at 1 takes six characters, one goes in, and the
    // search goes on from 2, at the "b".
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + by.size())) text.replace(at, what.size(), by);
}

// Shared path of the ready-made dialogs: it builds one with a single primary button and presents
// it on the navigation controller that holds the given screen. The result is null when there is no
// screen or the screen has no navigation controller, so callers must be ready for null.
std::shared_ptr<VizDS::ui::VizDialogController> present(const std::string& title, const std::string& body, const std::string& button,
                                                        const std::shared_ptr<sdk::ViewController>& from,
                                                        std::function<void(std::weak_ptr<sdk::NavigationController>)> onTap) {
    auto navigation = from ? from->navigationController() : nullptr;
    // The button's handler outlives this call, so it holds the navigation controller weakly: an
    // open dialog does not keep the controller alive, and each tap handler has to lock the pointer
    // before using it.
    std::weak_ptr<sdk::NavigationController> weak = navigation;
    auto dialog = VizDS::ui::VizDialogController::standardStyleBuilder()
                      .configureTitle(title)
                      .configureBody(body)
                      .configurePrimaryButtonTitle(button, VizDS::AvailableTheme::onPrimary, [weak, onTap] { onTap(weak); })
                      .configureDismissActionHandler([] {})
                      .configureDivider(true)
                      .build();
    // The dialog is already built here but is given up, so its button handler never runs in this
    // case.
    if (!navigation) return nullptr;
    navigation->present(dialog, true);
    return dialog;
}

}  // namespace
}  // namespace zv_showcase_home_views

// A factory instead of a constructor, because the carousel's delegate is the view itself and a
// shared pointer to it exists only once make_shared has returned.
std::shared_ptr<ShowcaseBannerView> ShowcaseBannerView::make() {
    auto view = std::make_shared<ShowcaseBannerView>();
    view->contentView = std::make_shared<sdk::StackView>();
    view->contentView->axis = sdk::StackView::Axis::vertical;
    view->contentView->alignment = sdk::StackView::Alignment::center;
    view->contentView->spacing = 12;
    view->contentView->translatesAutoresizingMaskIntoConstraints = false;
    view->contentView->accessibilityIdentifier = std::string(AccessibilityIdentifiers::bannerView);
    // The screen width is read once, while the view is built. A screen 375 wide gives the carousel
    // 343 by 176, which leaves 32 of the width free.
    const double width = sdk::Screen::main().bounds().size.width;
    view->carousel = Carousel::make({width - 32, 176}, 8);
    view->carousel->translatesAutoresizingMaskIntoConstraints = false;
    // From here the carousel's image requests and taps arrive at loadImage and didSelectItem
    // below, which pass them on to the view's own delegate.
    view->carousel->delegate = view;
    view->contentView->addArrangedSubview(view->carousel);
    view->addSubview(view->contentView);
    // Activated after both views are in the tree. The four edges tie the view's size to its stack;
    // the width rule is needed because the stack centres its children and would not stretch the
    // carousel to full width.
    sdk::Constraint::activate({
        view->contentView->topAnchor().constraintEqualTo(view->topAnchor()),
        view->contentView->bottomAnchor().constraintEqualTo(view->bottomAnchor()),
        view->contentView->leftAnchor().constraintEqualTo(view->leftAnchor()),
        view->contentView->rightAnchor().constraintEqualTo(view->rightAnchor()),
        view->carousel->widthAnchor().constraintEqualTo(view->contentView->widthAnchor()),
    });
    return view;
}

// The completion moves on to the delegate, which is then the one to call it. With no delegate left
// it is dropped without being called.
void ShowcaseBannerView::loadImage(std::size_t index, std::function<void(std::optional<sdk::Image>)> completion) {
    if (auto target = delegate.lock()) target->showcaseBannerViewLoadImage(index, std::move(completion));
}

// The index goes on exactly as the carousel gave it; the view keeps no banner list to check it
// against.
void ShowcaseBannerView::didSelectItem(Carousel&, std::size_t index) {
    if (auto target = delegate.lock()) target->showcaseBannerViewDidSelectBanner(index);
}

// Builds the row without any cycle text; configure fills it in later through the select and the
// text field kept here.
std::shared_ptr<ShowcaseCycleView> ShowcaseCycleView::make() {
    auto view = std::make_shared<ShowcaseCycleView>();
    view->contentView = std::make_shared<sdk::StackView>();
    view->contentView->axis = sdk::StackView::Axis::vertical;
    view->contentView->alignment = sdk::StackView::Alignment::leading;
    view->contentView->distribution = sdk::StackView::Distribution::fill;
    view->contentView->spacing = stackSpacing;
    view->contentView->translatesAutoresizingMaskIntoConstraints = false;
    view->contentView->accessibilityIdentifier = std::string(AccessibilityIdentifiers::cycleView);
    Shimmer::setShimmerPlaceholder(*view->contentView, true);
    view->textField = std::make_shared<VizDS::ui::VizTextField>(theme);
    view->textField->accessibilityIdentifier = "cycleTextField";
    // The select is made around the same text field that the view keeps, so the field must exist
    // first, and configure can later write its text directly.
    view->select = VizDS::ui::VizSelect::make(view->textField, theme);
    view->select->accessibilityIdentifier = "cycleSelect";
    view->select->translatesAutoresizingMaskIntoConstraints = false;
    Shimmer::setShimmerPlaceholder(*view->select, true);
    // Read-only: the cycle is shown, not chosen.
    view->select->isUserInteractionEnabled = false;
    view->contentView->addArrangedSubview(view->select);
    view->addSubview(view->contentView);
    // Trailing and bottom offsets are negative because they move the stack inwards from those
    // edges: a row 360 wide leaves 344 for the stack. The select is tied to both sides of the
    // stack because leading alignment alone would leave it at its own width.
    sdk::Constraint::activate({
        view->contentView->topAnchor().constraintEqualTo(view->topAnchor(), vMargin),
        view->contentView->leadingAnchor().constraintEqualTo(view->leadingAnchor(), hMargin),
        view->contentView->trailingAnchor().constraintEqualTo(view->trailingAnchor(), -hMargin),
        view->contentView->bottomAnchor().constraintEqualTo(view->bottomAnchor(), -vMargin),
        view->contentView->heightAnchor().constraintGreaterThanOrEqualToConstant(0),
        view->select->leftAnchor().constraintEqualTo(view->contentView->leftAnchor()),
        view->select->rightAnchor().constraintEqualTo(view->contentView->rightAnchor()),
    });
    return view;
}

void ShowcaseCycleView::configure(const std::optional<Cycle>& cycle) {
    // The row is not cleared here: a cycle shown earlier stays on display.
    if (!cycle) return;
    const auto text = cycle->displayText();
    const auto label = localizedShowcase("cycleLabel");
    select->configureLabel(label);
    select->configureOptions({text});
    // The same localized text serves twice, bare as the select's label above and here as the
    // format that takes the cycle's text.
    textField->setText(sdk::formatString(label, {text}));
}

// Builds from the inside out: the icon button first, since the field takes it as its trailing
// button, then the field, which goes into the stack last.
std::shared_ptr<SearchView> SearchView::make() {
    auto view = std::make_shared<SearchView>();
    view->contentStackView = std::make_shared<sdk::StackView>();
    view->contentStackView->axis = sdk::StackView::Axis::vertical;
    view->contentStackView->distribution = sdk::StackView::Distribution::fill;
    view->contentStackView->spacing = 16;
    view->contentStackView->layoutMargins = sdk::EdgeInsets{0, 8, 0, 8};
    // Without this flag the stack would ignore the margins set above, and the field would lose its
    // 8 points of space on both sides.
    view->contentStackView->isLayoutMarginsRelativeArrangement = true;
    view->contentStackView->translatesAutoresizingMaskIntoConstraints = false;
    view->addSubview(view->contentStackView);
    sdk::Constraint::activate({view->contentStackView->topAnchor().constraintEqualTo(view->topAnchor()),
                               view->contentStackView->bottomAnchor().constraintEqualTo(view->bottomAnchor()),
                               view->contentStackView->leftAnchor().constraintEqualTo(view->leftAnchor()),
                               view->contentStackView->rightAnchor().constraintEqualTo(view->rightAnchor())});

    // The view owns the button and the button owns its tap handler, so a strong pointer in the
    // handler would close a cycle and the view would never be freed.
    std::weak_ptr<SearchView> weak = view;
    view->searchButton = std::make_shared<VizDS::ui::VizIconButton>(VizDS::VizIconButton::Style::standardDefault, 0);
    view->searchButton->configure(VizDSIcons::getIcon("outlined-action-search"));
    // The delegate is looked up at the moment of the tap, so it may be set or changed after make
    // has returned.
    view->searchButton->configure([weak] {
        if (auto self = weak.lock())
            if (auto target = self->delegate.lock()) target->searchViewDidTapSearchButton();
    });
    view->searchButton->accessibilityIdentifier = std::string(AccessibilityIdentifiers::searchButton);
    view->searchButton->isAccessibilityElement = true;

    view->textField = std::make_shared<VizDS::ui::VizTextField>(VizDS::AvailableTheme::onPrimary);
    view->textField->placeholder = localizedShowcase("searchPlaceholder");
    view->textField->configureTrailingButton(view->searchButton);
    // This is what brings the start of editing to textFieldDidBeginEditing.
    view->textField->delegate = view;
    view->textField->accessibilityIdentifier = std::string(AccessibilityIdentifiers::searchField);
    view->textField->isAccessibilityElement = true;
    Shimmer::setShimmerPlaceholder(*view->textField, true);
    view->contentStackView->addArrangedSubview(view->textField);
    return view;
}

// The delegate is told first and the click is recorded afterwards, whether or not a delegate is
// set.
void SearchView::textFieldDidBeginEditing(sdk::TextField&) {
    if (auto target = delegate.lock()) target->searchViewDidTapSearch();
    AnalyticsSingleton::shared().logSearchFieldClick();
}

// Takes a copy, so the caller's text is untouched. Tags are matched exactly, so "<br>" or "<B>"
// stay in the text. "<b>Sorry</b><br/>Try again" comes out as "Sorry", a line feed and "Try
// again".
std::string ShowcaseDialog::plainMessage(std::string message) {
    zv_showcase_home_views::replaceAll(message, "<br/>", "\n");
    zv_showcase_home_views::replaceAll(message, "</b>", "");
    zv_showcase_home_views::replaceAll(message, "<b>", "");
    return message;
}

// Two events belong to this dialog: one is logged during this call, the other when the button is
// tapped. Both carry the same content name, so a change to one must be made to the other as well.
std::shared_ptr<VizDS::ui::VizDialogController> ShowcaseDialog::showStockUnavailable(const std::shared_ptr<sdk::ViewController>& from,
                                                                                     std::function<void()> continuation) {
    auto dialog = zv_showcase_home_views::present(
        localizedShowcase("stockStatusUnavailableTitle"), localizedShowcase("stockStatusUnavailableMessage"), localizedShowcase("stockStatusButton"),
        from, [continuation](std::weak_ptr<sdk::NavigationController> weak) {
            // The continuation is optional, and calling an empty std::function would throw.
            if (continuation) continuation();
            // By now the navigation controller may be gone, or the continuation may already have
            // closed the dialog; dismiss is called only while something is still presented.
            if (auto navigation = weak.lock())
                if (navigation->presentedViewController()) navigation->dismiss(true);
            VirazEdad::AnalyticsProvider::shared().logEvent("click_modal", {{"content_type", "button"},
                                                                            {"content_name", "products unavailable"},
                                                                            {"clicked_button_name", "understand"},
                                                                            {"content_group", "showcase"},
                                                                            {"custom_content_group", "showcase"}});
        });
    VirazEdad::AnalyticsProvider::shared().logEvent("view_content", {{"content_type", "modal"},
                                                                     {"content_name", "products unavailable"},
                                                                     {"content_group", "showcase"},
                                                                     {"custom_content_group", "showcase"}});
    return dialog;
}

std::shared_ptr<VizDS::ui::VizDialogController> ShowcaseDialog::showAddToBasketError(const ErrorData& error,
                                                                                     const std::shared_ptr<sdk::ViewController>& from) {
    // The first button of the error names the dialog's button and further ones are ignored. The
    // localized text steps in only when the list is empty, not when the first title is blank.
    const std::string button = !error.buttons.empty() ? error.buttons.front().title : localizedShowcase("addToBasketButtonTitleError");
    // Only the message is cleared of tags; the title is shown as it came.
    return show(error.title, plainMessage(error.message), button, from);
}

// Shows the message as given, so a caller whose text may hold tags has to run plainMessage first,
// as showAddToBasketError does. Its events have fixed labels for a failed add to cart, whatever
// title and message are passed.
std::shared_ptr<VizDS::ui::VizDialogController> ShowcaseDialog::show(const std::string& title, const std::string& message,
                                                                     const std::string& buttonTitle,
                                                                     const std::shared_ptr<sdk::ViewController>& from) {
    // The handler captures nothing: it closes the dialog if one is still presented, then records
    // the tap.
    auto dialog = zv_showcase_home_views::present(title, message, buttonTitle, from, [](std::weak_ptr<sdk::NavigationController> weak) {
        if (auto navigation = weak.lock())
            if (navigation->presentedViewController()) navigation->dismiss(true);
        VirazEdad::AnalyticsProvider::shared().logEvent(
            "select_content", {{"content_type", "click_error"}, {"category", "error showcase"}, {"label", "add_products_to_cart"}});
    });
    VirazEdad::AnalyticsProvider::shared().logEvent(
        "view_content", {{"content_type", "view_error"}, {"category", "error showcase"}, {"label", "add_products_to_cart"}});
    return dialog;
}

// Goes to the shared helper directly and not through show, so neither the display nor the tap is
// logged as an add-to-cart error.
std::shared_ptr<VizDS::ui::VizDialogController> ShowcaseDialog::showBasketUnavailable(const std::shared_ptr<sdk::ViewController>& from) {
    return zv_showcase_home_views::present(localizedShowcase("basketUnavailableTitle"), localizedShowcase("basketUnavailableMessage"),
                                           localizedShowcase("basketUnavailableButton"), from,
                                           [](std::weak_ptr<sdk::NavigationController> weak) {
                                               if (auto navigation = weak.lock())
                                                   if (navigation->presentedViewController()) navigation->dismiss(true);
                                           });
}

}  // namespace VizShowcase
