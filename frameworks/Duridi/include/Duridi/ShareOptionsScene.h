// ShareOptionsScene.h — how the consultant's customers will order a shared magazine: through
// her digital space or by WhatsApp; the radio rows, the sheet and its factory.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/ui/Containers.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>

#include <VizDS/Components.h>

#include <RovadaCore/CodeView.h>
#include <RovadaCore/VIPViewController.h>

#include <Duridi/DependencyContainer.h>
#include <Duridi/HomeCoordinator.h>
#include <Duridi/MagazineDetailRecords.h>
#include <Duridi/MagazineShareManager.h>

namespace Duridi {

// Equality compares both texts: two options with the same title but different subtitles are
// different options. The radio group depends on this when it looks for the row of a given option.
struct ShareOptionViewModel {
    std::string title;
    std::string subtitle;
    bool operator==(const ShareOptionViewModel&) const = default;
};

// One row: a radio image beside its title over its subtitle.
class RadioOptionView final : public sdk::View, public RovadaCore::CodeView {
public:
    // The option is fixed for the life of the row, since radioOption is const. A changed text
    // needs a new row, which is why the group rebuilds its rows when its options change.
    explicit RadioOptionView(ShareOptionViewModel option);
    // Made and laid out for one option.
    static std::shared_ptr<RadioOptionView> make(ShareOptionViewModel option);
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;
    bool isSelected() const { return selected_; }
    // Changes this row alone and knows nothing of its neighbours. Calling it directly on a row of
    // a group can leave two rows marked; go through the group to keep a single choice.
    void setSelected(bool selected);
    const ShareOptionViewModel radioOption;
    const std::shared_ptr<sdk::ImageView> radioOptionImageView = std::make_shared<sdk::ImageView>();
    const std::shared_ptr<sdk::Label> titleLabel = std::make_shared<sdk::Label>();
    const std::shared_ptr<sdk::Label> subtitleLabel = std::make_shared<sdk::Label>();
    const std::shared_ptr<sdk::StackView> textStackView = std::make_shared<sdk::StackView>();
    const std::shared_ptr<sdk::StackView> rootStackView = std::make_shared<sdk::StackView>();
    std::string describedText() const override { return titleLabel->text(); }

private:
    bool selected_ = false;
};

// A single choice among rows; a tap marks the row tapped. The owner reads the index.
class RadioGroupView final : public sdk::View {
public:
    static std::shared_ptr<RadioGroupView> make();
    // Refers to the group's own list, which setOptions() replaces; do not hold iterators or
    // element references across that call.
    const std::vector<ShareOptionViewModel>& options() const { return options_; }
    // Rebuilds the rows and marks the first.
    void setOptions(std::vector<ShareOptionViewModel> options);
    // Marks the first row of an equal option (nothing when none matches); nothing unmarks.
    void setSelectedOption(const std::optional<ShareOptionViewModel>& option);
    // The group stores no index of its own: the mark lives in the rows' selected flags, and the
    // answer has to come from them. Empty when no row is marked, as in a group that has not been
    // given options.
    std::optional<int> selectedOptionIndex() const;
    const std::vector<std::shared_ptr<RadioOptionView>>& radioOptionViews() const { return rows_; }
    // The rows, stacked and pinned to the group's edges.
    const std::shared_ptr<sdk::StackView> rootStackView = std::make_shared<sdk::StackView>();

private:
    // Where the single choice is kept: marking one row has to clear the others. The index must be
    // a position in rows_.
    void select(int index);
    // Runs parallel to rows_: the row at a position shows the option at the same position. Change
    // the two lists together, or the index read by the owner would name another option.
    std::vector<ShareOptionViewModel> options_;
    std::vector<std::shared_ptr<RadioOptionView>> rows_;
};

// Keeps its own copies of all four values, so it does not depend on the sheet still being open
// when the event is built.
class ShareOptionsAnalytics final : public RovadaCore::AnalyticEventConvertible {
public:
    ShareOptionsAnalytics(std::string brand, Magazine magazine, MagazineSection section, ShareOption option)
        : brand_(std::move(brand)), magazine_(std::move(magazine)), section_(std::move(section)), option_(std::move(option)) {}
    RovadaCore::AnalyticEvent asAnalyticEvent() const override;

private:
    std::string brand_;
    Magazine magazine_;
    MagazineSection section_;
    ShareOption option_;
};

class ShareOptionsViewing {
public:
    virtual ~ShareOptionsViewing() = default;
    // The flag is given once for the whole call, not per option, so it cannot hide the subtitle of
    // one row and show that of another.
    virtual void display(const std::vector<ShareOptionViewModel>& shareOptions, bool hidesSubtitle) = 0;
};

class ShareOptionsCoordinator final {
public:
    explicit ShareOptionsCoordinator(std::shared_ptr<MagazineShareManager> manager) : magazineShareManager(std::move(manager)) {}
    void close();
    // The manager's overload for a picked option also needs a controller to present from;
    // viewController below is the one this class has, so it must be set first.
    void share(const Magazine& magazine, const std::string& brand, const ShareOption& option);
    // Weak because the interactor owns the presenter and the presenter owns this coordinator; a
    // strong link back to the sheet could keep the whole scene alive after it closes.
    std::weak_ptr<sdk::ViewController> viewController;
    // Shared ownership is required, not just convenient: the manager derives from
    // enable_shared_from_this, which works only for an object held by a shared_ptr.
    const std::shared_ptr<MagazineShareManager> magazineShareManager;
};

class ShareOptionsPresenter final {
public:
    explicit ShareOptionsPresenter(std::shared_ptr<ShareOptionsCoordinator> coordinator) : coordinator(std::move(coordinator)) {}
    // The view answers later with a bare index, so the view models have to be passed on in the
    // same order as these options.
    void present(const std::vector<ShareOption>& shareOptions, bool hidesSubtitle);
    // Last hop but one of a close: button, interactor, presenter, coordinator. The coordinator is
    // called without a null check, so the constructor must be given a real one.
    void close() { coordinator->close(); }
    std::weak_ptr<ShareOptionsViewing> view;
    const std::shared_ptr<ShareOptionsCoordinator> coordinator;
};

class ShareOptionsInteracting {
public:
    virtual ~ShareOptionsInteracting() = default;
    virtual void fetchShareOptions() = 0;
    // The index refers to the options last fetched, so fetchShareOptions() has to come first;
    // before that there is nothing to choose from.
    virtual void continueShareOption(int index) = 0;
    virtual void close() = 0;
};

class ShareOptionsInteractor final : public ShareOptionsInteracting {
public:
    ShareOptionsInteractor(std::shared_ptr<ShareOptionsPresenter> presenter, Magazine magazine, MagazineSection section,
                           std::shared_ptr<DependencyContainer> dependencies, std::string brand);
    void fetchShareOptions() override;
    void continueShareOption(int index) override;
    void close() override { presenter_->close(); }
    const std::vector<ShareOption>& shareOptions() const { return shareOptions_; }

private:
    std::shared_ptr<DependencyContainer> dependencies_;
    std::shared_ptr<ShareOptionsPresenter> presenter_;
    Magazine magazine_;
    MagazineSection section_;
    std::string brand_;
    // Empty at first. It is kept so that the index coming back from the sheet can be matched to a
    // full ShareOption, which the view never sees; the view gets only titles and subtitles.
    std::vector<ShareOption> shareOptions_;
};

class ShareOptionsViewController final : public RovadaCore::VIPViewController<ShareOptionsInteracting>,
                                         public ShareOptionsViewing,
                                         public ShareViewSourceProvider {
public:
    using RovadaCore::VIPViewController<ShareOptionsInteracting>::VIPViewController;
    void viewDidLoad() override;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;
    void display(const std::vector<ShareOptionViewModel>& shareOptions, bool hidesSubtitle) override;
    // Lets a share sheet opened from this screen anchor its popover to the button that was tapped.
    // continueButton starts as null, so ask for the source only once the button has been made.
    ShareViewSource shareViewSource() const override { return ShareViewSource::ofView(continueButton); }
    // The group's index is optional while continueShareOption() takes a plain int, so the case
    // with no marked row has to be settled here before the call.
    void continueButtonTapped();
    void closeButtonTapped() { interactor()->close(); }

    const std::shared_ptr<sdk::Label> headlineLabel = std::make_shared<sdk::Label>();
    const std::shared_ptr<sdk::Label> subtitleLabel = std::make_shared<sdk::Label>();
    const std::shared_ptr<sdk::Label> footerLabel = std::make_shared<sdk::Label>();
    const std::shared_ptr<RadioGroupView> radioGroupView = RadioGroupView::make();
    // Unlike the labels, the two buttons have no initialiser and are null after construction; they
    // must be created before the hierarchy or the constraints use them.
    std::shared_ptr<VizDS::ui::VizButton> continueButton;
    std::shared_ptr<VizDS::ui::VizIconButton> closeButton;
    // The close button beside the headline; the subtitle, the options and the footer; the two
    // over the hairline; all of it over the continue button.
    const std::shared_ptr<sdk::StackView> headerStackView = std::make_shared<sdk::StackView>();
    // Also null at first, so it has to be made before it is placed in a stack.
    std::shared_ptr<sdk::View> separatorView;
    const std::shared_ptr<sdk::StackView> contentStackView = std::make_shared<sdk::StackView>();
    const std::shared_ptr<sdk::StackView> topStackView = std::make_shared<sdk::StackView>();
    const std::shared_ptr<sdk::StackView> rootStackView = std::make_shared<sdk::StackView>();
};

namespace ShareOptionsFactory {
// Returns the concrete controller, so a caller can reach the sheet's own members; it still
// converts to a plain view controller pointer for presenting.
std::shared_ptr<ShareOptionsViewController> make(const Magazine& magazine, const MagazineSection& section,
                                                 const std::string& brand);
}  // namespace ShareOptionsFactory

}  // namespace Duridi
