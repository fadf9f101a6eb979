// ZVStoriesHighlight.cpp — loading the stories and laying out the strip.
#include "features/home/ZVStoriesHighlight.h"

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/ImageLoader.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Navigation.h>

#include <nlohmann/json.hpp>

#include "features/home/ZVHomePendingViewController.h"
#include "features/home/ZVNews.h"
#include "platform/rest/clients/ZVServiceClient.h"
#include "platform/rest/encoding/ZVEndpoint.h"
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
    if (item == 0 || item >= numberOfItems()) return std::nullopt;
    return item - 1;
}

ZVStoriesHighlightViewController::ZVStoriesHighlightViewController(std::shared_ptr<ZVStoriesHighlightViewModel> viewModel)
    : viewModel_(std::move(viewModel)) {
    baseViewModel = viewModel_;
    // The content area's screens once it registers them; until then each cell opens the pending
    // page of what it stands for.
    auto textOr = [](std::string_view key, std::string fallback) {
        auto text = localizedForStoredCountry(key);
        return text == key ? fallback : text;
    };
    showAllShareables = [this, textOr] {
        auto navigation = navigationController();
        if (!navigation) return;
        navigation->pushViewController(homeSceneOrPending(kStoryboardName, shareablesScene, HomePendingIdentifiers::shareables,
                                                          textOr(seeAllTitleKey, "Ver todo")),
                                       true);
    };
    openCamera = [this, textOr] {
        present(homeSceneOrPending(kStoryboardName, cameraScene, HomePendingIdentifiers::camera,
                                   textOr(createTitleKey, "Crear")),
                true);
    };
    openStory = [this, textOr](const ZVStory&, std::size_t) {
        auto navigation = navigationController();
        if (!navigation) return;
        navigation->pushViewController(
            homeSceneOrPending(storyStoryboard, storyScene, HomePendingIdentifiers::story,
                               textOr(storyTitleKey, "Historia")),
            true);
    };
}

void ZVStoriesHighlightViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    auto column = std::make_shared<sdk::StackView>();
    column->axis = sdk::StackView::Axis::vertical;
    column->translatesAutoresizingMaskIntoConstraints = false;
    view()->addSubview(column);
    // The column is the highlight: a view sized by its content is as tall as what it shows; a view
    // given a taller frame (as a window's root) keeps the column at the top at its own height.
    auto fitsContent = column->bottomAnchor().constraintEqualTo(view()->bottomAnchor());
    fitsContent->priority = sdk::LayoutPriority::defaultLow;
    sdk::Constraint::activate({column->topAnchor().constraintEqualTo(view()->topAnchor()),
                               column->leadingAnchor().constraintEqualTo(view()->leadingAnchor()),
                               column->trailingAnchor().constraintEqualTo(view()->trailingAnchor()),
                               column->bottomAnchor().constraintLessThanOrEqualTo(view()->bottomAnchor()), fitsContent});
    // The strip's head: the "see all" button at its trailing edge, the stories 52 points below the top.
    auto head = std::make_shared<sdk::View>();
    head->translatesAutoresizingMaskIntoConstraints = false;
    auto seeAll = sdk::Button::make();
    seeAll->accessibilityIdentifier = std::string(seeAllIdentifier);
    seeAll->setTitle(localizedForStoredCountry(seeAllTitleKey));
    seeAll->titleLabel()->font = sdk::Font::systemFont(14, sdk::Font::Weight::semibold);
    seeAll->translatesAutoresizingMaskIntoConstraints = false;
    head->addSubview(seeAll);
    sdk::Constraint::activate({head->heightAnchor().constraintEqualToConstant(headHeight),
                               seeAll->trailingAnchor().constraintEqualTo(head->trailingAnchor(), -16),
                               seeAll->centerYAnchor().constraintEqualTo(head->centerYAnchor())});
    std::weak_ptr<ZVStoriesHighlightViewController> weak =
        std::static_pointer_cast<ZVStoriesHighlightViewController>(shared_from_this());
    seeAll->addAction(
        [weak](sdk::Control&) {
            if (auto self = weak.lock(); self && self->showAllShareables) self->showAllShareables();
        },
        sdk::ControlEvent::touchUpInside);
    column->addArrangedSubview(head);
    // The cells scroll sideways when there are more than the screen's width holds.
    auto row = std::make_shared<sdk::ScrollView>();
    row->showsHorizontalScrollIndicator = false;
    row->translatesAutoresizingMaskIntoConstraints = false;
    strip_ = std::make_shared<sdk::StackView>();
    strip_->spacing = 7;
    strip_->translatesAutoresizingMaskIntoConstraints = false;
    row->addSubview(strip_);
    sdk::Constraint::activate({row->heightAnchor().constraintEqualToConstant(cellHeight),
                               strip_->topAnchor().constraintEqualTo(row->topAnchor()),
                               strip_->leadingAnchor().constraintEqualTo(row->leadingAnchor(), 16),
                               strip_->trailingAnchor().constraintEqualTo(row->trailingAnchor(), -16),
                               strip_->bottomAnchor().constraintEqualTo(row->bottomAnchor()),
                               strip_->heightAnchor().constraintEqualTo(row->heightAnchor())});
    column->addArrangedSubview(row);
    reloadStrip();
    viewModel_->onShareablesDidLoad = [weak](bool) {
        sdk::DispatchQueue::main().async([weak] {
            if (auto self = weak.lock()) self->reloadStrip();
        });
    };
    viewModel_->loadStories();
}

namespace zv_stories_highlight {
namespace {
// A rounded portrait card of the strip's size.
std::shared_ptr<sdk::Button> makeCell() {
    auto cell = sdk::Button::make(sdk::Button::Type::custom);
    cell->translatesAutoresizingMaskIntoConstraints = false;
    cell->setBackgroundColor(sdk::Color::rgb255(242, 242, 247));
    cell->layer()->cornerRadius = 4.6;
    cell->layer()->masksToBounds = true;
    sdk::Constraint::activate({cell->widthAnchor().constraintEqualToConstant(ZVStoriesHighlightViewController::cellWidth),
                               cell->heightAnchor().constraintEqualToConstant(ZVStoriesHighlightViewController::cellHeight)});
    return cell;
}

// A subview of a cell that leaves the touches to the cell, centred at `dy` from its middle.
void addCentred(sdk::View& cell, const std::shared_ptr<sdk::View>& view, double side, double dy) {
    view->translatesAutoresizingMaskIntoConstraints = false;
    view->isUserInteractionEnabled = false;
    cell.addSubview(view);
    sdk::Constraint::activate({view->centerXAnchor().constraintEqualTo(cell.centerXAnchor()),
                               view->centerYAnchor().constraintEqualTo(cell.centerYAnchor(), dy),
                               view->widthAnchor().constraintEqualToConstant(side),
                               view->heightAnchor().constraintEqualToConstant(side)});
}

std::shared_ptr<sdk::Label> glyph(const std::string& text, double size, sdk::Color color) {
    auto label = std::make_shared<sdk::Label>();
    label->setText(text);
    label->font = sdk::Font::systemFont(size, sdk::Font::Weight::semibold);
    label->textAlignment = sdk::TextAlignment::center;
    label->textColor = color;
    return label;
}
}  // namespace
}  // namespace zv_stories_highlight

void ZVStoriesHighlightViewController::reloadStrip() {
    namespace cells = zv_stories_highlight;
    for (const auto& old : strip_->arrangedSubviews()) {
        strip_->removeArrangedSubview(old);
        old->removeFromSuperview();
    }
    std::weak_ptr<ZVStoriesHighlightViewController> weak =
        std::static_pointer_cast<ZVStoriesHighlightViewController>(shared_from_this());
    for (std::size_t item = 0; item < viewModel_->numberOfItems(); ++item) {
        auto cell = cells::makeCell();
        const auto index = viewModel_->shareableIndex(item);
        if (!index) {
            // The create cell: a camera's plus in a disc over its caption.
            cell->accessibilityIdentifier = std::string(createIdentifier);
            cell->setTitle(localizedForStoredCountry(createTitleKey));
            cell->setTitleColor(sdk::Color::rgb255(51, 51, 51));
            cell->titleLabel()->font = sdk::Font::systemFont(13, sdk::Font::Weight::medium);
            cell->titleEdgeInsets = sdk::EdgeInsets{46, 2, 8, 2};
            auto disc = std::make_shared<sdk::View>();
            disc->setBackgroundColor(sdk::Color::rgb255(168, 120, 40));
            disc->layer()->cornerRadius = 17;
            cells::addCentred(*cell, disc, 34, -14);
            cells::addCentred(*disc, cells::glyph("+", 24, sdk::Color::whiteColor()), 34, 0);
        } else {
            const auto& story = viewModel_->shareables()[*index];
            cell->accessibilityIdentifier = std::string(storyPrefix) + std::to_string(*index);
            cell->accessibilityLabel = story.hasVideo ? "video" : "image";
            // The thumbnail fills the card; a story without one shows the bare card.
            auto thumbnail = std::make_shared<sdk::ImageView>();
            thumbnail->contentMode = sdk::ContentMode::scaleAspectFill;
            thumbnail->translatesAutoresizingMaskIntoConstraints = false;
            cell->addSubview(thumbnail);
            sdk::Constraint::activate({thumbnail->topAnchor().constraintEqualTo(cell->topAnchor()),
                                       thumbnail->leadingAnchor().constraintEqualTo(cell->leadingAnchor()),
                                       thumbnail->trailingAnchor().constraintEqualTo(cell->trailingAnchor()),
                                       thumbnail->bottomAnchor().constraintEqualTo(cell->bottomAnchor())});
            if (story.thumbImageUrl && !story.thumbImageUrl->empty()) {
                std::weak_ptr<sdk::ImageView> target = thumbnail;
                sdk::ImageLoader::shared().load(*story.thumbImageUrl, [target](const sdk::Result<sdk::Image, sdk::Error>& result) {
                    if (auto view = target.lock(); view && result.isSuccess()) view->setImage(result.value());
                });
            }
            if (story.hasVideo) {
                auto badge = std::make_shared<sdk::View>();
                badge->setBackgroundColor(sdk::Color::black().withAlphaComponent(0.45));
                badge->layer()->cornerRadius = 14;
                cells::addCentred(*cell, badge, 28, 0);
                cells::addCentred(*badge, cells::glyph("\u25B6", 13, sdk::Color::whiteColor()), 28, 0);
            }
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

ZVServiceStoriesSource::ZVServiceStoriesSource(std::shared_ptr<ZVServiceClient> client, std::optional<int64_t> cycle,
                                               std::optional<std::string> subcycle, StoriesFromReply storiesFromReply)
    : client_(std::move(client)), storiesFromReply_(std::move(storiesFromReply)), cycle_(cycle), subcycle_(std::move(subcycle)) {}

void ZVServiceStoriesSource::loadStories(std::function<void(std::optional<std::vector<ZVStory>>)> completion) {
    if (!client_ || !cycle_ || !storiesFromReply_) return completion(std::nullopt);
    auto client = client_;
    auto storiesFromReply = storiesFromReply_;
    const auto cycle = *cycle_;
    const auto subcycle = subcycle_.value_or("");
    // The client answers on its network thread; the answer is handed to the main queue.
    auto answer = [completion](std::optional<std::vector<ZVStory>> stories) {
        sdk::DispatchQueue::main().async([completion, stories = std::move(stories)] { completion(stories); });
    };
    ZVContentCallback<ZVPrismicMaster> callback;
    callback.onFailure = [answer](const std::optional<ZVNetworkError>&) { answer(std::nullopt); };
    callback.onSuccess = [client, cycle, subcycle, answer, storiesFromReply](const ZVPrismicMaster& master) {
        // The strip searches with the first reference the service lists, whatever its id.
        const auto ref = master.refs && !master.refs->empty() ? master.refs->front().ref : std::nullopt;
        if (!ref) return answer(std::nullopt);
        const ZVContentFilter filter = {{"masterRef", *ref}, {"cycle", std::to_string(cycle)}, {"subCycleCalendar", subcycle},
                                        {"lang", contentLanguage()}, {"page", "1"},
                                        {"pageSize", std::to_string(ZVStoriesHighlightViewModel::pageSize)}};
        client->searchContent(ZVEndpoint::shareablesSearch(), filter, [answer, storiesFromReply](const ZVResponse& response) {
            if (response.error || response.statusCode < 200 || response.statusCode >= 300 || !response.data)
                return answer(std::nullopt);
            answer(storiesFromReply(std::string(response.data->begin(), response.data->end())));
        });
    };
    client->fetchMasterRef(callback);
}

}  // namespace Zadovov
