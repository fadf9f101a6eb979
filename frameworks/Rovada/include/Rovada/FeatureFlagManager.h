// FeatureFlagManager.h — the developer screen that lists the per-brand feature flags with their
// values for the main brand, lets each be switched, and on "Apply" installs the switched values
// over the host's remote configuration for the rest of the process.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/ui/Controls.h>
#include <sdk/ui/Lists.h>

#include <RovadaCore/ToggleSettings.h>
#include <RovadaCore/VIPViewController.h>

#include <Rovada/DependencyContainer.h>

namespace Rovada {

// Flag data runs in a loop: the interactor holds the switchable values in a map, the presenter
// turns that map into rows for the view, and a switch change travels from the cell through its
// delegate to the screen. The interactor owns the presenter and the presenter owns the
// coordinator, while the links back to the view and the controller are weak and have to be
// assigned after construction. The interactor's map and the screen's row vector are separate
// copies, so changing one does not update the other.
struct FeatureFlagViewModel {
    std::string key;
    bool value = false;
    // Key and value both count: {"a", true} and {"a", false} are different rows.
    bool operator==(const FeatureFlagViewModel&) const = default;
};

// The overridden flags over the host's remote configuration: the flags' keys (and the
// "md_toggles" document, with the flags laid over every brand's entries) answer the overrides;
// every other key is the host's answer.
class FeatureFlagManagerRemote final : public RovadaCore::RovadaRemoteConfig {
public:
    explicit FeatureFlagManagerRemote(std::map<std::string, std::string> flags) : flags(std::move(flags)) {}
    std::optional<std::string> getValue(std::string_view key) const override;
    // An empty optional differs from a stored false, so `if (getToogle(key))` tests only whether
    // there is an answer; dereference the result to get the flag.
    std::optional<bool> getToogle(std::string_view key) const override;
    // Does nothing: the completion is not called.
    void fetch(std::function<void()> completion) override;
    // Const, so this is a snapshot: changing an override takes a new instance. The map uses the
    // default comparator, so finding a string_view key needs a std::string built from it first.
    const std::map<std::string, std::string> flags;
};

class FeatureFlagManagerViewing {
public:
    virtual ~FeatureFlagManagerViewing() = default;
    virtual void display(std::vector<FeatureFlagViewModel> featureFlags) = 0;
};

class FeatureFlagManagerCoordinating {
public:
    virtual ~FeatureFlagManagerCoordinating() = default;
    virtual void close() = 0;
    // Weak, so the coordinator does not keep the screen alive; lock it and check for null before
    // use.
    std::weak_ptr<sdk::ViewController> viewController;
};

class FeatureFlagManagerCoordinator final : public FeatureFlagManagerCoordinating {
public:
    void close() override;
};

class FeatureFlagManagerPresenting {
public:
    virtual ~FeatureFlagManagerPresenting() = default;
    // The map guarantees one entry per key and iterates in byte order, so "Z" comes before "a".
    virtual void present(const std::map<std::string, bool>& featureFlags) = 0;
    virtual void close() = 0;
    std::weak_ptr<FeatureFlagManagerViewing> view;
};

class FeatureFlagManagerPresenter final : public FeatureFlagManagerPresenting {
public:
    explicit FeatureFlagManagerPresenter(std::shared_ptr<FeatureFlagManagerCoordinating> coordinator)
        : coordinator(std::move(coordinator)) {}
    // Sorted by key.
    void present(const std::map<std::string, bool>& featureFlags) override;
    // The coordinator is dereferenced without a check, so the constructor must be given a non-null
    // one.
    void close() override { coordinator->close(); }
    const std::shared_ptr<FeatureFlagManagerCoordinating> coordinator;
};

class FeatureFlagManagerInteracting {
public:
    virtual ~FeatureFlagManagerInteracting() = default;
    virtual void fetchFeatures() = 0;
    virtual void applyOverrides() = 0;
    virtual void setFlag(const std::string& key, bool value) = 0;
    virtual void cancel() = 0;
};

class FeatureFlagManagerInteractor final : public FeatureFlagManagerInteracting {
public:
    FeatureFlagManagerInteractor(std::shared_ptr<FeatureFlagManagerPresenting> presenter,
                                 std::shared_ptr<HasToggleSettings> dependencies)
        : presenter(std::move(presenter)), dependencies(std::move(dependencies)) {}
    void fetchFeatures() override;
    void applyOverrides() override;
    // Inserts the key when it is absent and otherwise overwrites it: setting "x" to true and then
    // false leaves one entry, false. The presenter is not called, so the rows are not redrawn from
    // here.
    void setFlag(const std::string& key, bool value) override { featureFlags[key] = value; }
    // Leaves the map as it is and only asks for the screen to close.
    void cancel() override { presenter->close(); }
    const std::shared_ptr<FeatureFlagManagerPresenting> presenter;
    const std::shared_ptr<HasToggleSettings> dependencies;
    std::map<std::string, bool> featureFlags;
};

// Declared ahead because the delegate's method takes the cell by reference while the cell itself
// holds a delegate.
class FeatureFlagTableViewCell;

class FeatureFlagTableViewCellDelegate {
public:
    virtual ~FeatureFlagTableViewCellDelegate() = default;
    // The cell passes itself because it stores no flag key; the receiver has to work out which row
    // it belongs to.
    virtual void featureFlagTableViewCellValueChanged(FeatureFlagTableViewCell& cell, bool value) = 0;
};

class FeatureFlagTableViewCell final : public sdk::TableViewCell, public RovadaCore::CodeView {
public:
    static constexpr std::string_view reuseIdentifier = "FeatureFlagTableViewCell";
    FeatureFlagTableViewCell() : sdk::TableViewCell(sdk::TableViewCell::Style::defaultStyle, std::string(reuseIdentifier)) {}
    void buildViewHierarchy() override;
    void setupConstraints() override {}
    void setupAdditionalConfiguration() override;
    void switchValueChanged();
    std::shared_ptr<sdk::Switch> flagSwitch = std::make_shared<sdk::Switch>();
    std::weak_ptr<FeatureFlagTableViewCellDelegate> delegate;
};

class FeatureFlagManagerViewController final : public RovadaCore::VIPViewController<FeatureFlagManagerInteracting>,
                                               public FeatureFlagManagerViewing,
                                               public FeatureFlagTableViewCellDelegate,
                                               public sdk::TableViewDataSource {
public:
    using RovadaCore::VIPViewController<FeatureFlagManagerInteracting>::VIPViewController;
    void viewDidLoad() override;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;
    void display(std::vector<FeatureFlagViewModel> featureFlags) override;
    void featureFlagTableViewCellValueChanged(FeatureFlagTableViewCell& cell, bool value) override;
    // The section is ignored, and an empty flag list gives zero rows.
    int numberOfRowsInSection(sdk::TableView&, int) override { return static_cast<int>(featureFlags.size()); }
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) override;
    void cancelButtonTapped();
    void applyButtonTapped();

    // The row count is read from here, so the table needs a reload whenever the contents are
    // replaced.
    std::vector<FeatureFlagViewModel> featureFlags;
    std::shared_ptr<sdk::TableView> tableView =
        std::make_shared<sdk::TableView>(sdk::Rect{}, sdk::TableView::Style::grouped);
};

struct FeatureFlagManagerFactory {
    static std::shared_ptr<sdk::ViewController> make();
};

}  // namespace Rovada
