// ZVStoriesHighlight.cpp — loading the stories and laying out the strip.
#include "features/home/ZVStoriesHighlight.h"

#include <sdk/foundation/AsciiCase.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/UserDefaults.h>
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
#include "platform/graphql/clients/GraphQLCalendarEventsClients.h"
#include "platform/rest/encoding/ZVEndpoint.h"
#include "platform/shell/ZVLocalization.h"

namespace Zadovov {

// Loads the stories for the home's strip and shows them in a horizontal row of cells whose first
// cell creates a new story. The source runs a chain of calendar, master reference and content
// search, and the view model keeps the resulting list and tells the controller, which reloads the
// row on the main queue. Item 0 of the row is the create cell, so item numbers run one ahead of
// positions in the story list. A chain that fails delivers an empty optional, and the view model
// then leaves the list it has. Screens are opened through replaceable closures, with pending pages
// as defaults.
ZVStoriesHighlightViewModel::ZVStoriesHighlightViewModel(std::shared_ptr<ZVStoriesSource> source)
    : source_(std::move(source)) {}

void ZVStoriesHighlightViewModel::loadStories() {
    if (!source_) return;
    std::weak_ptr<ZVStoriesHighlightViewModel> weak = weak_from_this();
    source_->loadStories([weak](std::optional<std::vector<ZVStory>> stories) {
        auto self = weak.lock();
        // An empty optional means the load failed and leaves the current list alone, whereas an
        // empty list is a real answer and replaces it.
        if (!self || !stories) return;
        self->shareables_ = std::move(*stories);
        if (self->onShareablesDidLoad) self->onShareablesDidLoad(true);
    });
}

// Maps an item of the row to a position in shareables(): item 3 gives 2. Item 0 and items past the
// end give nothing, so callers must check before indexing.
std::optional<std::size_t> ZVStoriesHighlightViewModel::shareableIndex(std::size_t item) const {
    if (item == 0 || item >= numberOfItems()) return std::nullopt;
    return item - 1;
}

ZVStoriesHighlightViewController::ZVStoriesHighlightViewController(std::shared_ptr<ZVStoriesHighlightViewModel> viewModel)
    : viewModel_(std::move(viewModel)) {
    // The base class gets the same view model object. The closures set below capture the plain
    // pointer, since shared_from_this is not usable while the constructor runs and a shared_ptr
    // stored in them would keep the controller alive.
    baseViewModel = viewModel_;
    // The content area's screens once it registers them; until then each cell opens the pending
    // page of what it stands for.
    auto textOr = [](std::string_view key, std::string fallback) {
        // A lookup that hands back the key itself counts as having no translation, so the fallback
        // text is used and the raw key is not shown.
        auto text = localizedForStoredCountry(key);
        return text == key ? fallback : text;
    };
    showAllShareables = [this, textOr] {
        // The navigation controller is looked up when the closure runs, because the strip may not
        // be inside one yet at construction. Without one the tap does nothing.
        auto navigation = navigationController();
        if (!navigation) return;
        navigation->pushViewController(homeSceneOrPending(kStoryboardName, shareablesScene, HomePendingIdentifiers::shareables,
                                                          textOr(seeAllTitleKey, "Ver todo")),
                                       true);
    };
    openCamera = [this, textOr] {
        // The camera is presented over the strip rather than pushed, so this path needs no
        // navigation controller.
        present(homeSceneOrPending(kStoryboardName, cameraScene, HomePendingIdentifiers::camera,
                                   textOr(createTitleKey, "Crear")),
                true);
    };
    openStory = [this, textOr](const ZVStory& story, std::size_t) {
        auto navigation = navigationController();
        if (!navigation) return;
        // An editable story with its text opens in the image visor, any other in its detail.
        if (story.opensImageVisor && makeImageVisor) {
            // A factory may return null, and the story then falls through to the next choice:
            // image visor, story detail, and last the registered scene or its pending page.
            if (auto visor = makeImageVisor(story)) return navigation->pushViewController(visor, true);
        }
        if (makeStoryScreen) {
            if (auto detail = makeStoryScreen(story)) return navigation->pushViewController(detail, true);
        }
        navigation->pushViewController(
            homeSceneOrPending(storyStoryboard, storyScene, HomePendingIdentifiers::story,
                               textOr(storyTitleKey, "Historia")),
            true);
    };
}

// The strip's own set-up only, not the base screen's (the host's bar and style stay as it set them).
void ZVStoriesHighlightViewController::viewDidLoad() {
    // A host that gives the strip no height of its own gets the head and one row of cells.
    auto preferred = view()->heightAnchor().constraintEqualToConstant(preferredHeight);
    // The low priority lets a height set by the host win over this one instead of conflicting with
    // it.
    preferred->priority = sdk::LayoutPriority::defaultLow;
    preferred->setActive(true);
    // The strip's head: the "see all" button at its trailing edge, in the band above the cells.
    auto head = std::make_shared<sdk::View>();
    head->translatesAutoresizingMaskIntoConstraints = false;
    view()->addSubview(head);
    auto seeAll = sdk::Button::make();
    seeAll->accessibilityIdentifier = std::string(seeAllIdentifier);
    seeAll->setTitle(localizedForStoredCountry(seeAllTitleKey));
    seeAll->titleLabel()->font = sdk::Font::systemFont(14, sdk::Font::Weight::semibold);
    seeAll->translatesAutoresizingMaskIntoConstraints = false;
    head->addSubview(seeAll);
    auto seeAllImage = sdk::Button::make();
    seeAllImage->accessibilityIdentifier = std::string(seeAllImageIdentifier);
    seeAllImage->setImage(sdk::Image::named("orangeRightArrow2"));
    seeAllImage->translatesAutoresizingMaskIntoConstraints = false;
    head->addSubview(seeAllImage);
    shareALL = seeAll;
    imageShareAll = seeAllImage;
    // The head is laid out from its trailing edge: the arrow ends 16 points in and is 20 wide, and
    // the title ends 4 before it, so the title's trailing edge is 40 points from the strip's.
    sdk::Constraint::activate({head->topAnchor().constraintEqualTo(view()->topAnchor()),
                               head->leadingAnchor().constraintEqualTo(view()->leadingAnchor()),
                               head->trailingAnchor().constraintEqualTo(view()->trailingAnchor()),
                               head->heightAnchor().constraintEqualToConstant(headHeight),
                               seeAllImage->trailingAnchor().constraintEqualTo(head->trailingAnchor(), -16),
                               seeAllImage->centerYAnchor().constraintEqualTo(head->centerYAnchor()),
                               seeAllImage->widthAnchor().constraintEqualToConstant(20),
                               seeAllImage->heightAnchor().constraintEqualToConstant(20),
                               seeAll->trailingAnchor().constraintEqualTo(seeAllImage->leadingAnchor(), -4),
                               seeAll->centerYAnchor().constraintEqualTo(head->centerYAnchor())});
    // The actions and the load callback hold the controller weakly. A strong reference in the
    // buttons of its own view would keep the controller alive through itself. The cast needs the
    // controller to be owned by a shared_ptr already.
    std::weak_ptr<ZVStoriesHighlightViewController> weak =
        std::static_pointer_cast<ZVStoriesHighlightViewController>(shared_from_this());
    // Title and arrow share one action. It reads showAllShareables at the moment of the tap, so a
    // host can replace that closure after the view has loaded.
    for (const auto& button : {seeAll, seeAllImage})
        button->addAction(
            [weak](sdk::Control&) {
                if (auto self = weak.lock(); self && self->showAllShareables) self->showAllShareables();
            },
            sdk::ControlEvent::touchUpInside);
    // The cells: one horizontal line of a flow layout, 52 points below the top.
    auto layout = std::make_shared<sdk::CollectionViewFlowLayout>();
    layout->scrollDirection = sdk::CollectionViewFlowLayout::ScrollDirection::horizontal;
    // Both spacings get the same value, so the gap between neighbouring cells is the same whether
    // the layout counts them as items of a line or as separate lines.
    layout->minimumInteritemSpacing = itemSpacing;
    layout->minimumLineSpacing = itemSpacing;
    layout->sectionInset = sectionInset;
    collectionView_ = std::make_shared<sdk::CollectionView>(sdk::Rect{}, layout);
    collectionView_->setBackgroundColor(sdk::Color::clear());
    collectionView_->translatesAutoresizingMaskIntoConstraints = false;
    collectionView_->showsHorizontalScrollIndicator = false;
    collectionView_->accessibilityIdentifier = "stories.collection";
    auto self = std::static_pointer_cast<ZVStoriesHighlightViewController>(shared_from_this());
    collectionView_->setDataSource(std::static_pointer_cast<sdk::CollectionViewDataSource>(self));
    collectionView_->setDelegate(std::static_pointer_cast<sdk::CollectionViewDelegate>(self));
    // Cells come from make rather than the bare constructor, because only make also builds their
    // subviews.
    collectionView_->registerCell(std::string(ZVStoriesCollectionViewCell::reuseIdentifier),
                                  [](const std::string& id) { return ZVStoriesCollectionViewCell::make(id); });
    view()->addSubview(collectionView_);
    sdk::Constraint::activate({collectionView_->topAnchor().constraintEqualTo(view()->topAnchor(), headHeight),
                               collectionView_->bottomAnchor().constraintEqualTo(view()->bottomAnchor()),
                               collectionView_->leadingAnchor().constraintEqualTo(view()->leadingAnchor()),
                               collectionView_->trailingAnchor().constraintEqualTo(view()->trailingAnchor())});
    viewModel_->onShareablesDidLoad = [weak](bool) {
        // The reload goes through the main queue whatever thread the story source completes on,
        // because it touches views.
        sdk::DispatchQueue::main().async([weak] {
            if (auto self = weak.lock()) self->reloadStrip();
        });
    };
    // Loading starts last, after the collection view and the callback are in place. An answer that
    // came before the callback was set would fill the list without reloading the row.
    viewModel_->loadStories();
}

void ZVStoriesHighlightViewController::reloadStrip() {
    std::weak_ptr<ZVStoriesHighlightViewController> weak =
        std::static_pointer_cast<ZVStoriesHighlightViewController>(shared_from_this());
    // The animation block is empty. The reload sits in its completion, and the weak reference
    // covers a controller that goes away in between.
    sdk::View::animate(0.3, [] {}, [weak](bool) {
        if (auto self = weak.lock()) self->collectionView_->reloadSections({0});
    });
}

// The count comes from the same numberOfItems that bounds shareableIndex, so the row and the index
// mapping stay in step. It includes the create cell.
int ZVStoriesHighlightViewController::numberOfItemsInSection(sdk::CollectionView&, int) {
    return static_cast<int>(viewModel_->numberOfItems());
}

std::shared_ptr<sdk::CollectionViewCell> ZVStoriesHighlightViewController::cellForItemAt(sdk::CollectionView& view,
                                                                                         const sdk::IndexPath& indexPath) {
    auto cell = view.dequeueReusableCell<ZVStoriesCollectionViewCell>(std::string(ZVStoriesCollectionViewCell::reuseIdentifier),
                                                                      indexPath);
    // A failed dequeue or an unexpected cell type yields a blank plain cell, so the collection
    // view does not receive null.
    if (!cell) return std::make_shared<sdk::CollectionViewCell>();
    // Item 0 has no story index and becomes the create cell, while item 1 shows story 0 and
    // carries the identifier prefix followed by "0".
    const auto index = viewModel_->shareableIndex(static_cast<std::size_t>(indexPath.item()));
    if (!index) {
        cell->accessibilityIdentifier = std::string(createIdentifier);
        cell->showCreate(localizedForStoredCountry(createTitleKey));
    } else {
        cell->accessibilityIdentifier = std::string(storyPrefix) + std::to_string(*index);
        cell->showStory(viewModel_->shareables()[*index]);
    }
    return cell;
}

void ZVStoriesHighlightViewController::didSelectItemAt(sdk::CollectionView&, const sdk::IndexPath& indexPath) {
    std::weak_ptr<ZVStoriesHighlightViewController> weak =
        std::static_pointer_cast<ZVStoriesHighlightViewController>(shared_from_this());
    const auto item = static_cast<std::size_t>(indexPath.item());
    // The create cell is handled before the index lookup, since shareableIndex gives nothing for
    // item 0 and the tap would otherwise be dropped.
    if (item == 0) {
        sdk::DispatchQueue::main().async([weak] {
            if (auto self = weak.lock(); self && self->openCamera) self->openCamera();
        });
        return;
    }
    const auto index = viewModel_->shareableIndex(item);
    // The story is then copied out of the list, because a load that finishes before the queued
    // block runs can replace the whole vector.
    if (!index) return;
    // The chosen story is marked with its place in the whole loaded list at once, then opened.
    const auto story = viewModel_->shareables()[*index];
    // The position passed here counts from one: with 10 stories loaded, a tap on item 3 marks
    // story index 2 as place 3 of 10. The total leaves out the create cell.
    if (markStoryPosition) markStoryPosition(story, viewModel_->shareables().size(), item);
    // Unlike the mark, openStory receives the index counted from zero.
    sdk::DispatchQueue::main().async([weak, story, index] {
        if (auto self = weak.lock(); self && self->openStory) self->openStory(story, *index);
    });
}

std::optional<sdk::Size> ZVStoriesHighlightViewController::sizeForItemAt(sdk::CollectionView&, const sdk::IndexPath&) {
    return sdk::Size{cellWidth, cellHeight};
}

namespace zv_stories_highlight {
namespace {
// A subview of a cell that leaves the touches to the cell, centred at `dy` from its middle.
void addCentred(sdk::View& cell, const std::shared_ptr<sdk::View>& view, double side, double dy) {
    // The view becomes a square of the given side. Callers that want a disc set its corner radius
    // to half of that side.
    view->translatesAutoresizingMaskIntoConstraints = false;
    view->isUserInteractionEnabled = false;
    cell.addSubview(view);
    sdk::Constraint::activate({view->centerXAnchor().constraintEqualTo(cell.centerXAnchor()),
                               view->centerYAnchor().constraintEqualTo(cell.centerYAnchor(), dy),
                               view->widthAnchor().constraintEqualToConstant(side),
                               view->heightAnchor().constraintEqualToConstant(side)});
}

// Draws a symbol as text, so the plus and the play mark need no image. The label has no size of
// its own here; addCentred gives it one.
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

ZVStoriesCollectionViewCell::ZVStoriesCollectionViewCell(std::string reuseIdentifier)
    : sdk::CollectionViewCell(std::move(reuseIdentifier)) {}

// Construction and build are separate steps, and the show methods use the subviews that build
// creates. Cells should therefore be obtained here and not by calling the constructor directly.
std::shared_ptr<ZVStoriesCollectionViewCell> ZVStoriesCollectionViewCell::make(std::string reuseIdentifier) {
    auto cell = std::make_shared<ZVStoriesCollectionViewCell>(std::move(reuseIdentifier));
    cell->build();
    return cell;
}

void ZVStoriesCollectionViewCell::build() {
    namespace parts = zv_stories_highlight;
    setBackgroundColor(sdk::Color::rgb255(242, 242, 247));
    layer()->cornerRadius = cornerRadius;
    layer()->masksToBounds = true;
    setClipsToBounds(true);
    // The picture is added first and fills the cell, so the create disc, the caption and the play
    // badge added later lie on top of it.
    storieImage = std::make_shared<sdk::ImageView>();
    storieImage->contentMode = sdk::ContentMode::scaleAspectFill;
    storieImage->layer()->cornerRadius = cornerRadius;
    storieImage->translatesAutoresizingMaskIntoConstraints = false;
    storieImage->isUserInteractionEnabled = false;
    addSubview(storieImage);
    sdk::Constraint::activate({storieImage->topAnchor().constraintEqualTo(topAnchor()),
                               storieImage->leadingAnchor().constraintEqualTo(leadingAnchor()),
                               storieImage->trailingAnchor().constraintEqualTo(trailingAnchor()),
                               storieImage->bottomAnchor().constraintEqualTo(bottomAnchor())});
    // The camera's plus in a disc, over its caption.
    storieCreate = std::make_shared<sdk::View>();
    storieCreate->setBackgroundColor(sdk::Color::rgb255(168, 120, 40));
    // Half of the side of 34 set on the next line, which makes the square a full circle.
    storieCreate->layer()->cornerRadius = 17;
    // Raised 14 points, the disc reaches from 31 above the cell's middle to 3 below it, which
    // leaves the lower part for the caption.
    parts::addCentred(*this, storieCreate, 34, -14);
    parts::addCentred(*storieCreate, parts::glyph("+", 24, sdk::Color::whiteColor()), 34, 0);
    labelCreate = std::make_shared<sdk::Label>();
    labelCreate->font = sdk::Font::systemFont(13, sdk::Font::Weight::medium);
    labelCreate->textColor = sdk::Color::rgb255(51, 51, 51);
    labelCreate->textAlignment = sdk::TextAlignment::center;
    labelCreate->translatesAutoresizingMaskIntoConstraints = false;
    labelCreate->isUserInteractionEnabled = false;
    addSubview(labelCreate);
    sdk::Constraint::activate({labelCreate->leadingAnchor().constraintEqualTo(leadingAnchor(), 2),
                               labelCreate->trailingAnchor().constraintEqualTo(trailingAnchor(), -2),
                               labelCreate->bottomAnchor().constraintEqualTo(bottomAnchor(), -10)});
    // The play badge of a story that holds a video.
    videoPlay = std::make_shared<sdk::View>();
    videoPlay->setBackgroundColor(sdk::Color::black().withAlphaComponent(0.45));
    videoPlay->layer()->cornerRadius = 14;
    parts::addCentred(*this, videoPlay, 28, 0);
    parts::addCentred(*videoPlay, parts::glyph("\u25B6", 13, sdk::Color::whiteColor()), 28, 0);
    // A new cell shows neither role until showCreate or showStory picks one, so both kinds of
    // overlay start hidden.
    storieCreate->setHidden(true);
    labelCreate->setHidden(true);
    videoPlay->setHidden(true);
}

// The cell may have shown a story before, so the play badge is hidden explicitly. The picture is
// not touched here; prepareForReuse has to have cleared it.
void ZVStoriesCollectionViewCell::showCreate(const std::string& caption) {
    videoPlay->setHidden(true);
    storieCreate->setHidden(false);
    labelCreate->setText(caption);
    labelCreate->setHidden(false);
    accessibilityLabel = caption;
}

// Sets the visibility of all three overlays, not only the badge, because a recycled cell can come
// from the create item. Without a thumbnail address the image view is left as it is.
void ZVStoriesCollectionViewCell::showStory(const ZVStory& story) {
    storieCreate->setHidden(true);
    labelCreate->setHidden(true);
    videoPlay->setHidden(!story.hasVideo);
    accessibilityLabel = story.hasVideo ? "video" : "image";
    // The thumbnail goes into the image view, which keeps only the last story's picture.
    if (story.thumbImageUrl && !story.thumbImageUrl->empty()) sdk::ImageLoader::shared().setImage(storieImage, *story.thumbImageUrl);
}

// Neither show method removes an old picture, so without this a recycled cell could display the
// previous story's image behind the create disc or in a story that has no thumbnail.
void ZVStoriesCollectionViewCell::prepareForReuse() {
    storieImage->imageURL.clear();
    storieImage->setImage(std::nullopt);
}

std::string storiesRoleTag(const std::optional<std::string>& storedProfile) {
    // The profile is put in upper case first, so "gr" and "GR" both give "GDN". A missing or
    // unknown profile ends in the empty tag, which loadMasterRef still sends as the role.
    const auto profile = storedProfile ? sdk::ascii::uppercased(*storedProfile) : std::string();
    if (profile == "ZKO" || profile == "LNN" || profile == "LIDER") return "LIDER";
    if (profile == "SV" || profile == "GR") return "GDN";
    if (profile == "ZK") return "ZK";
    return "";
}

// The profile is held as a function, not a value, so each load reads what is stored at that time
// and the function can be replaced.
ZVServiceStoriesSource::ZVServiceStoriesSource(std::shared_ptr<ZVServiceClient> client,
                                               std::shared_ptr<GraphQLCalendarClientProtocol> calendarClient,
                                               std::optional<ZVUser> user, StoriesFromReply storiesFromReply)
    : storedProfile([] { return sdk::UserDefaults::standard().string("profile"); }),
      client_(std::move(client)),
      calendarClient_(std::move(calendarClient)),
      user_(std::move(user)),
      storiesFromReply_(std::move(storiesFromReply)) {}

void ZVServiceStoriesSource::loadStories(std::function<void(std::optional<std::vector<ZVStory>>)> completion) {
    // Without her, her current cycle or her structures the chain stops, and the strip keeps what it shows.
    if (!user_ || !user_->currentCycleGQL || !user_->structures || user_->structures->empty() || !calendarClient_ ||
        !client_ || !storiesFromReply_)
        return completion(std::nullopt);
    // The check above guarantees at least one structure, so front() is valid. Only the first
    // structure decides which calendar is fetched.
    const auto structureCode = user_->structures->front().code;
    std::weak_ptr<ZVServiceStoriesSource> weak = weak_from_this();
    calendarClient_->fetchCalendar(user_->currentCycleGQL->cycleId, structureCode, [weak, completion](Result<CalendarGraphQL> result) {
        auto self = weak.lock();
        const auto* calendar = result.successValue();
        // The completion is called even when the source is already gone, so whoever asked always
        // gets an end to a calendar request that was answered.
        if (!self || !calendar) return completion(std::nullopt);
        // The calendar must be stored before loadMasterRef runs, because that method reads the
        // subcycle from it.
        self->calendar_ = std::make_shared<CalendarGraphQL>(*calendar);
        self->loadMasterRef(completion);
    });
}

// Second and third steps of the chain, entered from loadStories once the calendar is there. The
// client and the reply reader are copied into locals for the callbacks, which do not capture the
// source, so a request under way can finish after the source is destroyed. Both were checked for
// null in loadStories.
void ZVServiceStoriesSource::loadMasterRef(std::function<void(std::optional<std::vector<ZVStory>>)> completion) {
    auto client = client_;
    auto storiesFromReply = storiesFromReply_;
    // The back-end number of her current cycle (0 when it has none); no cycle without a current cycle.
    std::optional<std::int64_t> cycle;
    // loadStories checks currentCycleGQL, which is a different field, so currentCycle can still be
    // missing here. The filter then goes out without a cycle.
    if (user_ && user_->currentCycle) cycle = user_->currentCycle->number();
    // A missing calendar, a missing subcycle and a subcycle without an id all end in the same
    // empty value, and the filter key is left out.
    const auto subcycle = calendar_ && calendar_->subCycle ? calendar_->subCycle->id : std::nullopt;
    const auto role = storiesRoleTag(storedProfile ? storedProfile() : std::nullopt);
    // The client answers on its network thread; the answer is handed to the main queue.
    auto answer = [completion](std::optional<std::vector<ZVStory>> stories) {
        // Shared by every outcome from here on, so success and failure alike reach the completion
        // on the main queue.
        sdk::DispatchQueue::main().async([completion, stories = std::move(stories)] { completion(stories); });
    };
    ZVContentCallback<ZVPrismicMaster> callback;
    callback.onFailure = [answer](const std::optional<ZVNetworkError>&) { answer(std::nullopt); };
    callback.onSuccess = [client, cycle, subcycle, role, answer, storiesFromReply](const ZVPrismicMaster& master) {
        // The strip searches with the first reference the service lists, whatever its id.
        const auto ref = master.refs && !master.refs->empty() ? master.refs->front().ref : std::nullopt;
        // An empty reference list, or a first entry without a reference, ends the load as a
        // failure, because the search filter is built around that value.
        if (!ref) return answer(std::nullopt);
        // Only page 1 is requested, with pageSize as its length, and nothing here asks for further
        // pages.
        ZVContentFilter filter = {{"masterRef", *ref}, {"role", role}, {"lang", contentLanguage()}, {"page", "1"},
                                  {"pageSize", std::to_string(ZVStoriesHighlightViewModel::pageSize)}};
        // Unknown values are left out of the filter rather than sent empty. A cycle number of 0 is
        // a known value and is sent as "0".
        if (cycle) filter["cycle"] = std::to_string(*cycle);
        if (subcycle) filter["subCycleCalendar"] = *subcycle;
        client->searchContent(ZVEndpoint::shareablesSearch(), filter, [answer, storiesFromReply](const ZVResponse& response) {
            // An error, a status outside 200 to 299 or a missing body all count as failure, so a
            // 404 leaves the stories already in the strip.
            if (response.error || response.statusCode < 200 || response.statusCode >= 300 || !response.data)
                return answer(std::nullopt);
            // The body is read into stories here, on the client's thread, and only the finished
            // list crosses to the main queue.
            answer(storiesFromReply(std::string(response.data->begin(), response.data->end())));
        });
    };
    // Both handlers are set before the request starts, since the callback object is handed over in
    // this call.
    client->fetchMasterRef(callback);
}

}  // namespace Zadovov
