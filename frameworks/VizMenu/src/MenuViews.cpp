// MenuViews.cpp — the menu's shared views, built in code.
#include "MenuViews.h"

#include <cmath>
#include <vector>

#include <sdk/foundation/Bundle.h>
#include <sdk/ui/Gestures.h>

#include <VizCommon/Localization.h>

namespace VizMenu {

std::string menuText(const std::string& key) { return VizCommon::localized(key, sdk::Bundle::forModule("VizMenu")); }

std::shared_ptr<ErrorView> ErrorView::make() {
    auto v = std::make_shared<ErrorView>();
    v->setBackgroundColor(sdk::Color::whiteColor());
    std::optional<sdk::Image> sad;
    if (sdk::Bundle::forModule("VizMenu").path("sad", "png")) sad = sdk::Image::named("sad");
    v->icon = std::make_shared<sdk::ImageView>(sad);
    v->icon->setTintColor(VizDS::VizColors::highEmphasis());
    v->icon->accessibilityIdentifier = "error_icon";
    v->addSubview(v->icon);
    v->label->setText(menuText("error.title"));
    v->label->textColor = VizDS::VizColors::highEmphasis();
    v->label->textAlignment = sdk::TextAlignment::center;
    v->label->font = VizDS::VizFonts::font(4, 0);
    v->addSubview(v->label);
    v->button = std::make_shared<VizDS::ui::VizButton>(VizDS::ui::VizButton::contained, VizDS::ui::VizButton::Height::medium);
    v->button->configure(menuText("error.reload"));
    v->button->accessibilityIdentifier = "error_reload_button";
    std::weak_ptr<ErrorView> weak = v;
    v->button->addAction(
        [weak](sdk::Control&) {
            if (auto self = weak.lock()) self->tappedTryAgainButton();
        },
        sdk::ControlEvent::touchUpInside);
    v->addSubview(v->button);
    // The sad face a little above the middle, the message 21 points under it, the reload button
    // near the bottom; text and button 16 points inside the sides.
    for (auto part : std::initializer_list<std::shared_ptr<sdk::View>>{v->icon, v->label, v->button}) {
        part->translatesAutoresizingMaskIntoConstraints = false;
    }
    sdk::Constraint::activate({
        v->icon->centerXAnchor().constraintEqualTo(v->centerXAnchor()),
        v->icon->centerYAnchor().constraintEqualTo(v->centerYAnchor(), -34),
        v->icon->widthAnchor().constraintEqualToConstant(64),
        v->icon->heightAnchor().constraintEqualToConstant(64),
        v->label->leadingAnchor().constraintEqualTo(v->leadingAnchor(), 16),
        v->label->trailingAnchor().constraintEqualTo(v->trailingAnchor(), -16),
        v->label->topAnchor().constraintEqualTo(v->icon->bottomAnchor(), 21),
        v->button->centerXAnchor().constraintEqualTo(v->centerXAnchor()),
        v->button->leadingAnchor().constraintEqualTo(v->leadingAnchor(), 16),
        v->button->trailingAnchor().constraintEqualTo(v->trailingAnchor(), -16),
        v->button->heightAnchor().constraintEqualToConstant(44),
        v->button->bottomAnchor().constraintEqualTo(v->bottomAnchor(), -55),
    });
    return v;
}

std::vector<std::shared_ptr<VizMenuItemViewModel>> VizMenuItemViewModel::subItems() const {
    std::vector<std::shared_ptr<VizMenuItemViewModel>> out;
    for (const auto& child : menuItem.subItems) out.push_back(std::make_shared<VizMenuItemViewModel>(child, delegate));
    return out;
}

std::shared_ptr<VizGroupedMenuSubItemView> VizGroupedMenuSubItemView::make(std::shared_ptr<VizMenuItemViewModel> viewModel) {
    auto v = std::make_shared<VizGroupedMenuSubItemView>();
    v->viewModel = std::move(viewModel);
    const auto& vm = *v->viewModel;
    v->setBackgroundColor(VizDS::VizColors::background());
    v->accessibilityIdentifier = "menu_" + vm.itemId();
    std::weak_ptr<VizGroupedMenuSubItemView> weak = v;
    v->addGestureRecognizer(std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer&) {
        if (auto self = weak.lock()) self->tapAction();
    }));
    auto icon = VizDSIcons::icon(vm.itemIconString());
    v->iconView = std::make_shared<VizDS::ui::IconView>(
        VizDS::VizSizes::standard, icon ? std::optional<std::string>(VizDSIcons::getIcon(*icon)) : std::nullopt);
    const double alpha = vm.shouldDisableItem() ? 0.5 : 1.0;
    v->iconView->setTintColor(VizDS::VizColors::onPrimary().withAlphaComponent(alpha));
    v->addSubview(v->iconView);
    v->titleLabel->setText(vm.itemTitle());
    v->titleLabel->textColor = VizDS::VizColors::onPrimary().withAlphaComponent(alpha);
    v->titleLabel->font = VizDS::VizFonts::font(7, 0);
    v->addSubview(v->titleLabel);
    v->isNewBadgeTag = VizDS::ui::VizTag::make();
    v->isNewBadgeTag->configure(3);
    v->isNewBadgeTag->configureText(menuText("menu.new"));
    v->isNewBadgeTag->setHidden(!vm.shouldShowIsNewBadge());
    v->addSubview(v->isNewBadgeTag);
    using VizDS::VizSizes::standard;
    for (const auto& part : std::vector<std::shared_ptr<sdk::View>>{v->iconView, v->titleLabel, v->isNewBadgeTag}) {
        part->translatesAutoresizingMaskIntoConstraints = false;
    }
    sdk::Constraint::activate({v->iconView->leadingAnchor().constraintEqualTo(v->leadingAnchor(), 16),
                               v->iconView->centerYAnchor().constraintEqualTo(v->centerYAnchor()),
                               v->iconView->widthAnchor().constraintEqualToConstant(standard),
                               v->iconView->heightAnchor().constraintEqualToConstant(standard),
                               v->titleLabel->leadingAnchor().constraintEqualTo(v->iconView->trailingAnchor(), 16),
                               v->titleLabel->centerYAnchor().constraintEqualTo(v->centerYAnchor()),
                               v->isNewBadgeTag->leadingAnchor().constraintEqualTo(v->titleLabel->trailingAnchor(), 12),
                               v->isNewBadgeTag->centerYAnchor().constraintEqualTo(v->centerYAnchor())});
    return v;
}

VizGroupedMenuGroupCell::VizGroupedMenuGroupCell(sdk::TableViewCell::Style style, std::string reuseIdentifier)
    : sdk::TableViewCell(style, std::move(reuseIdentifier)) {}

void VizGroupedMenuGroupCell::setup() {
    if (built_) return;
    built_ = true;
    auto content = contentView();
    content->addSubview(groupContainerView);
    separeteView->setBackgroundColor(sdk::Color::rgb255(219, 219, 219));
    groupContainerView->addSubview(separeteView);
    arrowIconView = std::make_shared<VizDS::ui::IconView>(VizDS::VizSizes::semi, VizDSIcons::getIcon("outlined-navigation-arrowbottom"));
    arrowIconView->setTintColor(VizDS::VizColors::mediumEmphasis());
    groupContainerView->addSubview(arrowIconView);
    titleLabel->textColor = VizDS::VizColors::onPrimary();
    titleLabel->font = VizDS::VizFonts::font(7, 0);
    groupContainerView->addSubview(titleLabel);
    subitemsStackView->axis = sdk::StackView::Axis::vertical;
    content->addSubview(subitemsStackView);
    using VizDS::VizSizes::semi;
    for (const auto& part : std::vector<std::shared_ptr<sdk::View>>{groupContainerView, separeteView, arrowIconView, titleLabel,
                                                                    subitemsStackView}) {
        part->translatesAutoresizingMaskIntoConstraints = false;
    }
    sdk::Constraint::activate({
        groupContainerView->topAnchor().constraintEqualTo(content->topAnchor()),
        groupContainerView->leadingAnchor().constraintEqualTo(content->leadingAnchor()),
        groupContainerView->trailingAnchor().constraintEqualTo(content->trailingAnchor()),
        groupContainerView->heightAnchor().constraintEqualToConstant(48),
        separeteView->bottomAnchor().constraintEqualTo(groupContainerView->bottomAnchor()),
        separeteView->leadingAnchor().constraintEqualTo(groupContainerView->leadingAnchor()),
        separeteView->trailingAnchor().constraintEqualTo(groupContainerView->trailingAnchor()),
        separeteView->heightAnchor().constraintEqualToConstant(1),
        arrowIconView->centerYAnchor().constraintEqualTo(groupContainerView->centerYAnchor()),
        arrowIconView->trailingAnchor().constraintEqualTo(groupContainerView->trailingAnchor(), -16),
        arrowIconView->widthAnchor().constraintEqualToConstant(semi),
        arrowIconView->heightAnchor().constraintEqualToConstant(semi),
        titleLabel->centerYAnchor().constraintEqualTo(groupContainerView->centerYAnchor()),
        titleLabel->leadingAnchor().constraintEqualTo(groupContainerView->leadingAnchor(), 16),
        titleLabel->trailingAnchor().constraintEqualTo(arrowIconView->leadingAnchor(), -16),
        subitemsStackView->topAnchor().constraintEqualTo(groupContainerView->bottomAnchor()),
        subitemsStackView->leadingAnchor().constraintEqualTo(content->leadingAnchor()),
        subitemsStackView->trailingAnchor().constraintEqualTo(content->trailingAnchor()),
        subitemsStackView->bottomAnchor().constraintEqualTo(content->bottomAnchor()),
    });
}

void VizGroupedMenuGroupCell::setViewModel(std::shared_ptr<VizGroupedMenuGroupCellViewModel> viewModel) {
    if (!viewModel) return;
    setup();
    viewModel_ = std::move(viewModel);
    titleLabel->setText(viewModel_->groupItem.label);
    const bool hidden = viewModel_->groupIsHidden;
    subitemsStackView->setHidden(hidden);
    separeteView->setHidden(hidden);
    for (auto view : std::vector<std::shared_ptr<sdk::View>>(subitemsStackView->arrangedSubviews())) view->removeFromSuperview();
    for (const auto& entry : viewModel_->groupItem.menus) {
        auto entryView = VizGroupedMenuSubItemView::make(std::make_shared<VizMenuItemViewModel>(entry, viewModel_->subItemDelegate));
        entryView->setHidden(hidden);
        subitemsStackView->addArrangedSubview(entryView);
        auto height = entryView->heightAnchor().constraintGreaterThanOrEqualToConstant(48);
        height->priority = 250;
        height->setActive(true);
    }
    arrowIconView->setTransform(hidden ? sdk::AffineTransform{} : sdk::AffineTransform::rotation(M_PI));
}

void VizGroupedMenuGroupCell::applyFold() {
    if (!viewModel_) return;
    for (const auto& view : subitemsStackView->arrangedSubviews()) view->setHidden(viewModel_->groupIsHidden);
}

std::shared_ptr<ZorudedeErrorView> ZorudedeErrorView::make(std::weak_ptr<ZorudedeErrorViewDelegate> delegate) {
    auto v = std::make_shared<ZorudedeErrorView>();
    v->delegate = std::move(delegate);
    v->setBackgroundColor(VizDS::VizColors::background());
    v->errorStackView->axis = sdk::StackView::Axis::vertical;
    v->errorStackView->alignment = sdk::StackView::Alignment::center;
    v->errorStackView->distribution = sdk::StackView::Distribution::fillProportionally;
    v->errorStackView->spacing = 32;
    v->titleLabel->setText(menuText("zorudede.errorTitle"));
    v->titleLabel->font = VizDS::VizFonts::font(VizDS::VizFonts::Size::m, VizDS::VizFonts::Weight::bold);
    v->titleLabel->textColor = VizDS::VizColors::onPrimary();
    v->messageLabel->setText(menuText("zorudede.errorMessage"));
    v->messageLabel->font = VizDS::VizFonts::font(VizDS::VizFonts::Size::m);
    v->messageLabel->textColor = VizDS::VizColors::onPrimary();
    v->messageLabel->textAlignment = sdk::TextAlignment::center;
    v->messageLabel->numberOfLines = 0;
    v->errorStackView->addArrangedSubview(v->titleLabel);
    v->errorStackView->addArrangedSubview(v->messageLabel);
    v->addSubview(v->errorStackView);
    v->tryAgainButton = std::make_shared<VizDS::ui::VizButton>(VizDS::ui::VizButton::contained, VizDS::ui::VizButton::Height::medium);
    v->tryAgainButton->configure(menuText("zorudede.errorTryAgainTitle"));
    v->tryAgainButton->accessibilityIdentifier = "zorudede_try_again_button";
    std::weak_ptr<ZorudedeErrorView> weak = v;
    v->tryAgainButton->addAction(
        [weak](sdk::Control&) {
            if (auto self = weak.lock()) self->tryAgainAction();
        },
        sdk::ControlEvent::touchUpInside);
    v->addSubview(v->tryAgainButton);
    // The two texts in the middle, the button 16 points over the safe-area bottom; both 32 points
    // inside the sides.
    v->errorStackView->translatesAutoresizingMaskIntoConstraints = false;
    v->tryAgainButton->translatesAutoresizingMaskIntoConstraints = false;
    sdk::Constraint::activate({
        v->errorStackView->leadingAnchor().constraintEqualTo(v->leadingAnchor(), 32),
        v->errorStackView->trailingAnchor().constraintEqualTo(v->trailingAnchor(), -32),
        v->errorStackView->centerYAnchor().constraintEqualTo(v->centerYAnchor()),
        v->tryAgainButton->leadingAnchor().constraintEqualTo(v->leadingAnchor(), 32),
        v->tryAgainButton->trailingAnchor().constraintEqualTo(v->trailingAnchor(), -32),
        v->tryAgainButton->bottomAnchor().constraintEqualTo(v->safeAreaLayoutGuide()->bottomAnchor(), -16),
    });
    v->accessibilityIdentifier = "zorudede_error_view";
    return v;
}

std::shared_ptr<ZorudedeLoadingView> ZorudedeLoadingView::make() {
    auto v = std::make_shared<ZorudedeLoadingView>();
    v->setBackgroundColor(sdk::Color::whiteColor());
    v->loadingView->color = VizDS::VizColors::secondary();
    v->loadingView->hidesWhenStopped = true;
    v->loadingView->startAnimating();
    v->loadingView->translatesAutoresizingMaskIntoConstraints = false;
    v->addSubview(v->loadingView);
    // The indicator sits in the middle of the overlay, whatever its size.
    sdk::Constraint::activate({v->loadingView->centerXAnchor().constraintEqualTo(v->centerXAnchor()),
                               v->loadingView->centerYAnchor().constraintEqualTo(v->centerYAnchor())});
    v->accessibilityIdentifier = "zorudede_loading_view";
    return v;
}

}  // namespace VizMenu
