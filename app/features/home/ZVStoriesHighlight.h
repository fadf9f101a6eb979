// ZVStoriesHighlight.h — the strip of the newest shareable stories: a "create" cell that opens
// the camera, then one cell per loaded story; and the "see all" buttons.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include "platform/rest/models/ZVUser.h"
#include "platform/uikit/ZVViewController.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

// One story as the strip shows it.
struct ZVStory {
    std::string id;
    std::optional<std::string> thumbImageUrl;
    bool hasVideo = false;
    std::optional<std::string> category;
    // One detail whose first attributed text has a text, in the category "Editables": the story
    // opens in the image visor.
    bool opensImageVisor = false;
    // The content area's shareable the story was made from (its own type, unseen here).
    std::shared_ptr<void> shareable;
    bool operator==(const ZVStory&) const = default;
};

// The role tag of a stored profile: "LIDER" for "ZKO", "LNN", "LIDER"; "GDN" for "SV", "GR"; "ZK"
// for "ZK"; empty for any other or none (upper-cased first).
std::string storiesRoleTag(const std::optional<std::string>& storedProfile);

// Where the stories come from (the content service's shareables of the current cycle).
class ZVStoriesSource {
public:
    virtual ~ZVStoriesSource() = default;
    // The stories, newest first; nothing when they could not be loaded. On the main queue.
    virtual void loadStories(std::function<void(std::optional<std::vector<ZVStory>>)> completion) = 0;
};

class ZVServiceClient;
class GraphQLCalendarClientProtocol;
struct CalendarGraphQL;

// The content service's shareables of the consultant's cycle and subcycle, newest first: the
// calendar of her current cycle and first structure (its subcycle), the master reference, then
// one page of the "shareable" search, whose reply the content area's shareable builder maps
// (handed in by the application). Without her, her current cycle or her structures nothing loads.
class ZVServiceStoriesSource final : public ZVStoriesSource, public std::enable_shared_from_this<ZVServiceStoriesSource> {
public:
    // The search's reply text as stories; nothing for text that is no search answer.
    using StoriesFromReply = std::function<std::optional<std::vector<ZVStory>>(std::string_view replyText)>;

    ZVServiceStoriesSource(std::shared_ptr<ZVServiceClient> client, std::shared_ptr<GraphQLCalendarClientProtocol> calendarClient,
                           std::optional<ZVUser> user, StoriesFromReply storiesFromReply);
    void loadStories(std::function<void(std::optional<std::vector<ZVStory>>)> completion) override;

    // The stored profile the role tag is read from (replaceable in tests).
    std::function<std::optional<std::string>()> storedProfile;
    // The calendar of the last load.
    const std::shared_ptr<CalendarGraphQL>& calendar() const { return calendar_; }

private:
    void loadMasterRef(std::function<void(std::optional<std::vector<ZVStory>>)> answer);
    std::shared_ptr<ZVServiceClient> client_;
    std::shared_ptr<GraphQLCalendarClientProtocol> calendarClient_;
    std::optional<ZVUser> user_;
    StoriesFromReply storiesFromReply_;
    std::shared_ptr<CalendarGraphQL> calendar_;
};

class ZVStoriesHighlightViewModel final : public ZVViewModel,
                                          public std::enable_shared_from_this<ZVStoriesHighlightViewModel> {
public:
    static constexpr std::size_t pageSize = 6;
    explicit ZVStoriesHighlightViewModel(std::shared_ptr<ZVStoriesSource> source);

    // A failed load keeps what the strip shows.
    void loadStories();
    std::function<void(bool)> onShareablesDidLoad;

    const std::vector<ZVStory>& shareables() const { return shareables_; }
    // One cell per loaded story, the first of them the create cell: the cells after it show the
    // stories in order, so the last loaded story has none, and nothing loaded shows no cell.
    std::size_t numberOfItems() const { return shareables_.size(); }
    // The story of cell `item` (cell 0 is the create cell); nothing for the create cell or past the end.
    std::optional<std::size_t> shareableIndex(std::size_t item) const;

private:
    std::shared_ptr<ZVStoriesSource> source_;
    std::vector<ZVStory> shareables_;
};

// A cell of the strip: the story's thumbnail with its play badge when it holds a video, or, as
// the create cell, the camera's plus over its caption.
class ZVStoriesCollectionViewCell final : public sdk::CollectionViewCell {
public:
    static constexpr std::string_view reuseIdentifier = "ZVStoriesCollectionViewCell";
    static constexpr double cornerRadius = 4.6;
    explicit ZVStoriesCollectionViewCell(std::string reuseIdentifier);
    // A cell with its parts in place (they need the cell held by a shared pointer).
    static std::shared_ptr<ZVStoriesCollectionViewCell> make(std::string reuseIdentifier);

    void showCreate(const std::string& caption);
    void showStory(const ZVStory& story);
    void prepareForReuse() override;

    std::shared_ptr<sdk::ImageView> storieImage;
    std::shared_ptr<sdk::View> storieCreate;
    std::shared_ptr<sdk::Label> labelCreate;
    std::shared_ptr<sdk::View> videoPlay;

private:
    void build();
};

class ZVStoriesHighlightViewController final : public ZVViewController,
                                               public sdk::CollectionViewDataSource,
                                               public sdk::CollectionViewDelegate,
                                               public sdk::CollectionViewDelegateFlowLayout {
public:
    static constexpr std::string_view kStoryboardName = "Shareable";
    static constexpr std::string_view createIdentifier = "stories.create";
    static constexpr std::string_view storyPrefix = "stories.story.";
    // A cell's size and the head above the cells.
    static constexpr double cellWidth = 65;
    static constexpr double cellHeight = 92;
    static constexpr double headHeight = 52;
    // The strip's spacing and its section's insets (a negative right inset).
    static constexpr double itemSpacing = 7;
    static constexpr sdk::EdgeInsets sectionInset{12, 20, 16, -10};
    // The height a host that sets none gives the strip: the head, then one row of cells.
    static constexpr double preferredHeight = headHeight + 12 + cellHeight + 16;
    static constexpr std::string_view seeAllIdentifier = "stories.seeAll";
    static constexpr std::string_view seeAllImageIdentifier = "stories.seeAllImage";
    static constexpr std::string_view createTitleKey = "stories.create";
    static constexpr std::string_view seeAllTitleKey = "stories.see_all";
    static constexpr std::string_view storyTitleKey = "stories.story";
    // The content area's scenes the cells open (the list and the camera in this storyboard).
    static constexpr std::string_view shareablesScene = "ZVShareableViewController";
    static constexpr std::string_view cameraScene = "ZVCameraViewController";
    static constexpr std::string_view storyStoryboard = "ShareableDetail";
    static constexpr std::string_view storyScene = "ZVShareableDetailViewController";

    explicit ZVStoriesHighlightViewController(std::shared_ptr<ZVStoriesHighlightViewModel> viewModel);
    void viewDidLoad() override;
    // The strip's section again, after a short pause for the loaded stories.
    void reloadStrip();
    const std::shared_ptr<sdk::CollectionView>& collectionView() const { return collectionView_; }

    int numberOfItemsInSection(sdk::CollectionView&, int section) override;
    std::shared_ptr<sdk::CollectionViewCell> cellForItemAt(sdk::CollectionView& view, const sdk::IndexPath& indexPath) override;
    void didSelectItemAt(sdk::CollectionView&, const sdk::IndexPath& indexPath) override;
    std::optional<sdk::Size> sizeForItemAt(sdk::CollectionView&, const sdk::IndexPath&) override;

    // What the cells open (the content area's camera, story and list screens; the pending page
    // while that area has not registered them). Replaceable.
    std::function<void()> openCamera;
    std::function<void(const ZVStory& story, std::size_t index)> openStory;
    // Marks the chosen story's place in the loaded list (its shareable's position), given the
    // number of loaded stories and the strip's item (counting the create cell); before it opens.
    std::function<void(const ZVStory& story, std::size_t count, std::size_t item)> markStoryPosition;
    std::function<void()> showAllShareables;
    // The screens a story opens, pushed by `openStory`: the image visor of an editable story with
    // its text, the shareable's detail of any other (the pending page without them).
    std::function<std::shared_ptr<sdk::ViewController>(const ZVStory&)> makeImageVisor;
    std::function<std::shared_ptr<sdk::ViewController>(const ZVStory&)> makeStoryScreen;
    // The head's two "see all" buttons: the text and the arrow; both open the shareables.
    std::shared_ptr<sdk::Button> shareALL;
    std::shared_ptr<sdk::Button> imageShareAll;

private:
    std::shared_ptr<ZVStoriesHighlightViewModel> viewModel_;
    std::shared_ptr<sdk::CollectionView> collectionView_;
};

}  // namespace Zadovov
