// ShortcutsView.h — the strip of shortcut tiles under the home header: the service's shortcuts
// allowed by the configured paths, or built-in ones, a loading indicator, taps and badges.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>

#include <VizCommon/Country.h>
#include <Hovera/VizHome.h>

namespace Hovera {

// The built-in shortcuts.
enum class Fallback {
    cycle, logout, orders, magazineDigital, trainings, myPosts, metrics, universe, newOrder, businessManagement, group,
    training, myOrders,
};

// Where the strip's view updates run.
class DispatchQueueType {
public:
    virtual ~DispatchQueueType() = default;
    virtual void async(std::function<void()> block) = 0;
};

class ShortcutsViewModelType;

class ShortcutsView : public sdk::View {
public:
    // Over the shared URL session, publishing on the main queue.
    static std::shared_ptr<ShortcutsView> make(std::vector<std::string> paths, Brand brand, VizCommon::Country country,
                                               std::optional<std::string> profile);
    static std::shared_ptr<ShortcutsView> make(std::shared_ptr<ShortcutsViewModelType> viewModel,
                                               std::shared_ptr<DispatchQueueType> queue);

    virtual void startLoading();
    // Loads; the tiles of the answer replace the shown ones.
    virtual void loadShortcuts(std::function<void()> completion = nullptr);
    virtual void configurePaths(std::vector<std::string> paths);
    virtual void configureFallback(std::vector<Fallback> fallback);
    virtual void configureAction(std::function<void(const std::vector<std::string>&)> action);
    virtual void configureProfile(std::optional<std::string> profile);
    // Empties the row, shows the indicator, loads.
    virtual void updateShortcuts(std::function<void()> completion = nullptr);
    // A badge on the tile of the shortcut with that second identifier.
    virtual void configureBadge(unsigned badge, const std::string& forFirebaseId);

    const std::shared_ptr<sdk::StackView>& stackView() const { return stackView_; }
    const std::shared_ptr<sdk::ActivityIndicatorView>& activityIndicator() const { return activityIndicator_; }

private:
    void setup();
    void configureViewModel();
    void configureShortcuts();

    std::shared_ptr<sdk::StackView> stackView_;
    std::shared_ptr<sdk::ActivityIndicatorView> activityIndicator_;
    std::shared_ptr<DispatchQueueType> queue_;
    std::shared_ptr<ShortcutsViewModelType> viewModel_;
    std::function<void(const std::vector<std::string>&)> action_;
    std::function<void()> completion_;
};

}  // namespace Hovera
