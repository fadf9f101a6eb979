// ZVStoriesHighlight.cpp — loading the stories and laying out the strip.
#include "features/home/ZVStoriesHighlight.h"

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Controls.h>

#include "platform/shell/ZVLocalization.h"

namespace Zadovov {

ZVStoriesHighlightViewModel::ZVStoriesHighlightViewModel(std::shared_ptr<ZVStoriesSource> source)
    : source_(std::move(source)) {}

void ZVStoriesHighlightViewModel::loadStories() {
    if (!source_) return;
    std::weak_ptr<ZVStoriesHighlightViewModel> weak = weak_from_this();
    source_->loadStories([weak](std::optional<std::vector<ZVStory>> stories) {
        auto self = weak.lock();
        if (!self || !stories) return;
        self->shareables_ = std::move(*stories);
        if (self->onShareablesDidLoad) self->onShareablesDidLoad(true);
    });
}

std::optional<std::size_t> ZVStoriesHighlightViewModel::shareableIndex(std::size_t item) const {
    if (item == 0 || item > shareables_.size()) return std::nullopt;
    return item - 1;
}

ZVStoriesHighlightViewController::ZVStoriesHighlightViewController(std::shared_ptr<ZVStoriesHighlightViewModel> viewModel)
    : viewModel_(std::move(viewModel)) {
    baseViewModel = viewModel_;
}

void ZVStoriesHighlightViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    auto column = std::make_shared<sdk::StackView>();
    column->axis = sdk::StackView::Axis::vertical;
    column->setFrame(view()->bounds());
    view()->addSubview(column);
    auto seeAll = sdk::Button::make();
    seeAll->accessibilityIdentifier = std::string(seeAllIdentifier);
    seeAll->setTitle(localizedForStoredCountry(seeAllTitleKey));
    std::weak_ptr<ZVStoriesHighlightViewController> weak =
        std::static_pointer_cast<ZVStoriesHighlightViewController>(shared_from_this());
    seeAll->addAction(
        [weak](sdk::Control&) {
            if (auto self = weak.lock(); self && self->showAllShareables) self->showAllShareables();
        },
        sdk::ControlEvent::touchUpInside);
    column->addArrangedSubview(seeAll);
    strip_ = std::make_shared<sdk::StackView>();
    strip_->spacing = 7;
    column->addArrangedSubview(strip_);
    reloadStrip();
    viewModel_->onShareablesDidLoad = [weak](bool) {
        sdk::DispatchQueue::main().async([weak] {
            if (auto self = weak.lock()) self->reloadStrip();
        });
    };
    viewModel_->loadStories();
}

void ZVStoriesHighlightViewController::reloadStrip() {
    for (const auto& old : strip_->arrangedSubviews()) {
        strip_->removeArrangedSubview(old);
        old->removeFromSuperview();
    }
    std::weak_ptr<ZVStoriesHighlightViewController> weak =
        std::static_pointer_cast<ZVStoriesHighlightViewController>(shared_from_this());
    for (std::size_t item = 0; item < viewModel_->numberOfItems(); ++item) {
        auto cell = sdk::Button::make();
        const auto index = viewModel_->shareableIndex(item);
        if (!index) {
            cell->accessibilityIdentifier = std::string(createIdentifier);
            cell->setTitle(localizedForStoredCountry(createTitleKey));
        } else {
            const auto& story = viewModel_->shareables()[*index];
            cell->accessibilityIdentifier = std::string(storyPrefix) + std::to_string(*index);
            cell->accessibilityLabel = story.hasVideo ? "video" : "image";
        }
        cell->addAction(
            [weak, index](sdk::Control&) {
                auto self = weak.lock();
                if (!self) return;
                if (!index) {
                    if (self->openCamera) self->openCamera();
                } else if (*index < self->viewModel_->shareables().size() && self->openStory) {
                    self->openStory(self->viewModel_->shareables()[*index], *index);
                }
            },
            sdk::ControlEvent::touchUpInside);
        strip_->addArrangedSubview(cell);
    }
}

}  // namespace Zadovov
