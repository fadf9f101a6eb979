// MagazineSectionScene.h — the "see all" screen of one magazine row: a two-column grid of
// covers with its cell and layout, the scene's interactor, presenter and coordinator, its
// analytics and its factory.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/ui/Lists.h>

#include <RovadaCore/AnalyticEvent.h>
#include <RovadaCore/CodeView.h>
#include <RovadaCore/VIPViewController.h>

#include <Duridi/DependencyContainer.h>
#include <Duridi/HomeCoordinator.h>
#include <Duridi/HomeViews.h>

namespace Duridi {

// The cover tile of the grid: image with shadow, badge bar and one line of name.
class MagazineCollectionViewCell final : public sdk::CollectionViewCell, public RovadaCore::CodeView {
public:
    // The default for both the constructor and make(). A collection view that dequeues these tiles
    // must register them under the same string the tile was built with.
    static constexpr std::string_view reuseIdentifier = "MagazineCollectionViewCell";
    explicit MagazineCollectionViewCell(std::string reuseIdentifier = std::string(MagazineCollectionViewCell::reuseIdentifier));
    static std::shared_ptr<MagazineCollectionViewCell> make(
        std::string reuseIdentifier = std::string(MagazineCollectionViewCell::reuseIdentifier));

    void setup(const MagazineViewModel& viewModel);
    void prepareForReuse() override;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;
    // Reads the label at the time of the call, so the answer follows the last name put there.
    std::string describedText() const override { return nameLabel_->text(); }

    const std::shared_ptr<sdk::Label> badgeLabel = std::make_shared<sdk::Label>();
    const std::shared_ptr<sdk::View> badgeView = std::make_shared<sdk::View>();
    // Hands out a reference to the tile's own pointer. The pointer cannot be reseated, but the
    // image view behind it can be changed; copy the pointer if it has to outlive the tile.
    const std::shared_ptr<sdk::ImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<sdk::Label>& nameLabel() const { return nameLabel_; }

private:
    const std::shared_ptr<sdk::ImageView> imageView_ = std::make_shared<sdk::ImageView>();
    const std::shared_ptr<sdk::Label> nameLabel_ = std::make_shared<sdk::Label>();
    const std::shared_ptr<MagazineShadowView> shadowContainer_ = std::make_shared<MagazineShadowView>();
};

// Two columns filling the usable width; tiles 1.5390625 times as high as wide.
class MagazineCollectionViewLayout final : public sdk::CollectionViewFlowLayout {
public:
    // By the ratio above, a tile 128 points wide is 197 high and one 160 wide is 246.25 high, so
    // heights need not be whole numbers.
    void prepare() override;
};

// Display names of brands in see-all titles ("HOME" is "Dizuvev", "CONSULTANT" "Zadovov").
std::optional<std::string> brandDisplayName(std::string_view brandRawValue);

// Owns copies of the section and the magazine, so the event can still be turned into its analytic
// form after the screen that made it is gone.
struct MagazineSectionAnalytics final : RovadaCore::AnalyticEventConvertible {
    MagazineSection section;
    Magazine magazine;
    MagazineSectionAnalytics(MagazineSection section, Magazine magazine)
        : section(std::move(section)), magazine(std::move(magazine)) {}
    // Takes both values by copy and moves them on, so a caller that passes temporaries or moved
    // values pays for no deep copy.
    static MagazineSectionAnalytics details(MagazineSection section, Magazine magazine) {
        return MagazineSectionAnalytics(std::move(section), std::move(magazine));
    }
    // "digital magazine - " and the section title.
    static RovadaCore::AnalyticScreenView screenView(const MagazineSection& section);
    RovadaCore::AnalyticEvent asAnalyticEvent() const override;
};

namespace MagazineMultiBrandSection::Analytics {
// "Digital Magazine - " and the brand row's title.
RovadaCore::AnalyticScreenView screenView(const BrandMagazineSection& section);
}  // namespace MagazineMultiBrandSection::Analytics

// The presenter's way back to the screen: what the interactor fetches arrives through display(),
// not as a return value.
class MagazineSectionViewing {
public:
    virtual ~MagazineSectionViewing() = default;
    // The title travels beside the view model and may be absent, so an implementation has to
    // handle the empty case.
    virtual void display(const MagazineSectionViewModel& section, const std::optional<std::string>& title) = 0;
};

class MagazineSectionCoordinating {
public:
    virtual ~MagazineSectionCoordinating() = default;
    virtual void showDetail(const std::shared_ptr<sdk::ViewController>& detail) = 0;
    // Weak because the interactor owns the presenter and the presenter owns this coordinator; a
    // strong pointer back to a controller that keeps its interactor would close a ring and none of
    // them would be freed. No constructor here takes it, so it has to be set once the controller
    // exists; until then it locks to null.
    std::weak_ptr<sdk::ViewController> viewController;
};

class MagazineSectionCoordinator final : public MagazineSectionCoordinating {
public:
    void showDetail(const std::shared_ptr<sdk::ViewController>& detail) override;
};

class MagazineSectionPresenting {
public:
    virtual ~MagazineSectionPresenting() = default;
    // The colour and the title may each be missing independently of the other; both are taken by
    // value, so the presenter may move them on.
    virtual void presentSection(const MagazineSection& section, std::optional<sdk::Color> brandColor,
                                std::optional<std::string> title) = 0;
    virtual void presentDetail(const std::shared_ptr<sdk::ViewController>& detail) = 0;
    // Weak for the same reason as the coordinator's controller. It has to be set before the first
    // fetch, or there is no view to receive the content.
    std::weak_ptr<MagazineSectionViewing> view;
};

class MagazineSectionPresenter final : public MagazineSectionPresenting {
public:
    explicit MagazineSectionPresenter(std::shared_ptr<MagazineSectionCoordinating> coordinator)
        : coordinator(std::move(coordinator)) {}
    void presentSection(const MagazineSection& section, std::optional<sdk::Color> brandColor,
                        std::optional<std::string> title) override;
    void presentDetail(const std::shared_ptr<sdk::ViewController>& detail) override;
    // Shared and const: the presenter keeps its coordinator alive and cannot be given another one
    // later.
    const std::shared_ptr<MagazineSectionCoordinating> coordinator;
};

class MagazineSectionInteracting {
public:
    virtual ~MagazineSectionInteracting() = default;
    virtual void fetchSectionContent() = 0;
    // Only a position crosses this boundary, not a magazine. The tiles on the screen must
    // therefore keep the order of the interactor's own list, or a tap would open the wrong cover.
    virtual void showMagazine(int index) = 0;
};

class MagazineSectionInteractor final : public MagazineSectionInteracting {
public:
    // The section and the brand row are copied in, so later changes to the caller's objects do not
    // reach this screen. Members are initialised in the order they are declared below,
    // dependencies first, not in the order of these parameters; an initialiser must not read a
    // parameter that an earlier one has moved from.
    MagazineSectionInteractor(std::shared_ptr<MagazineSectionPresenting> presenter, MagazineSection section,
                              std::optional<BrandMagazineSection> brandSection,
                              std::shared_ptr<DependencyContainer> dependencies,
                              std::shared_ptr<HomeDestinations> destinations = nullptr);
    void fetchSectionContent() override;
    void showMagazine(int index) override;

private:
    std::shared_ptr<DependencyContainer> dependencies_;
    std::shared_ptr<MagazineSectionPresenting> presenter_;
    MagazineSection section_;
    // Empty when the row was opened without a brand row, so test it before use.
    std::optional<BrandMagazineSection> brandSection_;
    std::shared_ptr<HomeDestinations> destinations_;
};

class MagazineSectionViewController final : public RovadaCore::VIPViewController<MagazineSectionInteracting>,
                                            public MagazineSectionViewing,
                                            public sdk::CollectionViewDataSource,
                                            public sdk::CollectionViewDelegate {
public:
    explicit MagazineSectionViewController(std::shared_ptr<MagazineSectionInteracting> interactor);

    void viewDidLoad() override;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;
    void display(const MagazineSectionViewModel& section, const std::optional<std::string>& title) override;

    // Ignores the section number and gives the same count for any of them, so the grid relies on
    // having one section; two would show the covers twice. The count is read live from items, so a
    // change to items needs a reload to keep the grid in step. It is zero until items is filled.
    int numberOfItemsInSection(sdk::CollectionView&, int) override { return static_cast<int>(items.size()); }
    std::shared_ptr<sdk::CollectionViewCell> cellForItemAt(sdk::CollectionView& view, const sdk::IndexPath& path) override;
    void didSelectItemAt(sdk::CollectionView&, const sdk::IndexPath& path) override;

    // Declared before collectionView on purpose to keep: members are built in declaration order,
    // so the layout already exists when the constructor initialises the collection view.
    const std::shared_ptr<MagazineCollectionViewLayout> collectionViewLayout = std::make_shared<MagazineCollectionViewLayout>();
    sdk::Color brandColor;
    // Const and without a default here, so the constructor's initialiser list has to supply it; it
    // cannot be assigned in viewDidLoad().
    const std::shared_ptr<sdk::CollectionView> collectionView;
    std::vector<MagazineViewModel> items;
};

namespace MagazineSectionFactory {
// The see-all screen of the row; a detail opened from it is built by the destinations (the
// framework's own when none are given).
std::shared_ptr<sdk::ViewController> make(const MagazineSection& section,
                                          const std::optional<BrandMagazineSection>& brandSection,
                                          std::shared_ptr<HomeDestinations> destinations = nullptr);
}  // namespace MagazineSectionFactory

}  // namespace Duridi
