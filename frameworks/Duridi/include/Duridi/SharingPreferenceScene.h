// SharingPreferenceScene.h — how the consultant prefers to receive her customers' orders: the
// card group she picks from, the screen that stores her choice, its events and its factory.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>

#include <VizDS/Components.h>
#include <VizDS/VizDS.h>

#include <RovadaCore/CodeView.h>
#include <RovadaCore/SharingPreference.h>
#include <RovadaCore/TransactionalDataEvent.h>
#include <RovadaCore/VIPViewController.h>

#include <Duridi/DependencyContainer.h>

namespace Duridi {

struct GraphicRadioOption {
    std::string icon;  // the icon's name in the design system's set
    std::string name;
    std::optional<std::string> description;
    bool operator==(const GraphicRadioOption&) const = default;
};

// The preference as a card: icon, name and description in the configured language.
GraphicRadioOption asGraphicRadioOption(RovadaCore::SharingPreference preference);

// One card: filled with the primary colour when selected.
class GraphicRadioOptionView final : public sdk::View, public RovadaCore::CodeView {
public:
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override { applyColours(); }
    void setup(const GraphicRadioOption& option);
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    std::string describedText() const override { return nameLabel->text(); }

    const std::shared_ptr<sdk::View> selectionIndicatorBackground = std::make_shared<sdk::View>();
    const std::shared_ptr<VizDS::ui::IconView> graphicIconView = std::make_shared<VizDS::ui::IconView>(24, std::nullopt);
    const std::shared_ptr<sdk::Label> nameLabel = std::make_shared<sdk::Label>();
    const std::shared_ptr<sdk::Label> descriptionLabel = std::make_shared<sdk::Label>();
    // The name over the description, beside the icon.
    const std::shared_ptr<sdk::StackView> textStackView = std::make_shared<sdk::StackView>();
    const std::shared_ptr<sdk::StackView> rootStackView = std::make_shared<sdk::StackView>();

private:
    void applyColours();
    bool selected_ = false;
};

// A single choice among cards; it tells no one, the owner reads the index when it needs it.
class GraphicRadioGroupView final : public sdk::Control, public RovadaCore::CodeView {
public:
    static std::shared_ptr<GraphicRadioGroupView> make(std::vector<GraphicRadioOption> options = {});

    const std::vector<GraphicRadioOption>& options() const { return options_; }
    // Rebuilds the cards, marking the one at the selected index.
    void setOptions(std::vector<GraphicRadioOption> options);
    int selectedOptionIndex() const { return selectedOptionIndex_; }
    // Moves the mark (and animates the layout) only when the index changes.
    void setSelectedOptionIndex(int index);
    const std::vector<std::shared_ptr<GraphicRadioOptionView>>& optionViews() const { return optionViews_; }

    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;
    // The cards, stacked and pinned to the group's edges.
    const std::shared_ptr<sdk::StackView> rootStackView = std::make_shared<sdk::StackView>();

private:
    void selectOption();
    std::vector<GraphicRadioOption> options_;
    std::vector<std::shared_ptr<GraphicRadioOptionView>> optionViews_;
    int selectedOptionIndex_ = -1;
};

struct SharingPreferenceAnalytics final : RovadaCore::AnalyticEventConvertible {
    std::optional<RovadaCore::SharingPreference> set;  // nothing: the screen's view
    static SharingPreferenceAnalytics view() { return {}; }
    static SharingPreferenceAnalytics saved(RovadaCore::SharingPreference preference) { return {preference}; }
    SharingPreferenceAnalytics(std::optional<RovadaCore::SharingPreference> set = std::nullopt) : set(set) {}
    RovadaCore::AnalyticEvent asAnalyticEvent() const override;
};

// "RI_CHECKOUT_PREFERENCE_<raw value>_SAVED".
class SharingPreferenceTransactionalEvent final : public RovadaCore::TransactionalDataEventConvertible {
public:
    explicit SharingPreferenceTransactionalEvent(RovadaCore::SharingPreference preference) : preference_(preference) {}
    std::string action() const;
    std::shared_ptr<const RovadaCore::DictionaryConvertible> asTransactionalDataEvent() const override;

private:
    RovadaCore::SharingPreference preference_;
};

class SharingPreferenceViewing {
public:
    virtual ~SharingPreferenceViewing() = default;
    virtual void display(const std::vector<GraphicRadioOption>& options, int preSelectedOptionIndex) = 0;
};

class SharingPreferenceCoordinator final {
public:
    void close();
    std::weak_ptr<sdk::ViewController> viewController;
};

class SharingPreferencePresenter final {
public:
    explicit SharingPreferencePresenter(std::shared_ptr<SharingPreferenceCoordinator> coordinator)
        : coordinator(std::move(coordinator)) {}
    void present(const std::vector<RovadaCore::SharingPreference>& options, int preSelectedOptionIndex);
    void close() { coordinator->close(); }
    std::weak_ptr<SharingPreferenceViewing> view;
    const std::shared_ptr<SharingPreferenceCoordinator> coordinator;
};

class SharingPreferenceInteracting {
public:
    virtual ~SharingPreferenceInteracting() = default;
    virtual void fetchOptions() = 0;
    virtual void savePreference(int index) = 0;
    virtual void close() = 0;
};

class SharingPreferenceInteractor final : public SharingPreferenceInteracting {
public:
    SharingPreferenceInteractor(std::shared_ptr<SharingPreferencePresenter> presenter,
                                std::shared_ptr<DependencyContainer> dependencies)
        : dependencies_(std::move(dependencies)), presenter_(std::move(presenter)) {}
    void fetchOptions() override;
    void savePreference(int index) override;
    void close() override { presenter_->close(); }
    const std::vector<RovadaCore::SharingPreference>& options() const { return options_; }

private:
    std::shared_ptr<DependencyContainer> dependencies_;
    std::shared_ptr<SharingPreferencePresenter> presenter_;
    std::vector<RovadaCore::SharingPreference> options_;
};

class SharingPreferenceViewController final : public RovadaCore::VIPViewController<SharingPreferenceInteracting>,
                                              public SharingPreferenceViewing {
public:
    using RovadaCore::VIPViewController<SharingPreferenceInteracting>::VIPViewController;
    void viewDidLoad() override;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;
    void display(const std::vector<GraphicRadioOption>& options, int preSelectedOptionIndex) override;

    const std::shared_ptr<sdk::Label> headlineLabel = std::make_shared<sdk::Label>();
    const std::shared_ptr<sdk::Label> footerLabel = std::make_shared<sdk::Label>();
    // Made with its second card's place marked: the stored preference moves the mark from there.
    const std::shared_ptr<GraphicRadioGroupView> radioOptions = [] {
        auto group = GraphicRadioGroupView::make();
        group->setSelectedOptionIndex(1);
        return group;
    }();
    std::shared_ptr<VizDS::ui::VizButton> confirmPreferencesButton;
    std::shared_ptr<VizDS::ui::VizIconButton> closeButton;
    // The headline over the cards; the footer over the confirm button; the two, spread over the
    // screen.
    const std::shared_ptr<sdk::StackView> contentStackView = std::make_shared<sdk::StackView>();
    const std::shared_ptr<sdk::StackView> footerStackView = std::make_shared<sdk::StackView>();
    const std::shared_ptr<sdk::StackView> rootStackView = std::make_shared<sdk::StackView>();
};

namespace SharingPreferenceFactory {
// A navigation controller (no large titles, form sheet) around the preference screen.
std::shared_ptr<sdk::ViewController> make();
}  // namespace SharingPreferenceFactory

}  // namespace Duridi
