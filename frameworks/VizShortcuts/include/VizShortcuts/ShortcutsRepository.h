// ShortcutsRepository.h — the favourites kept in the standard preferences, one list per profile type.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <sdk/foundation/Result.h>

#include <VizShortcuts/ShortcutModels.h>

namespace sdk {
// Reads and writes the lists of favourites through one interface with two implementations, one
// over the preferences and one that hands its calls unchanged to another source. Callers that hold
// the interface can therefore be given either. A forward declaration is enough here, since the
// header only binds and stores a reference.
class UserDefaults;
}

namespace VizShortcuts {

using UpdateResult = sdk::Result<sdk::Unit, ShortcutsError>;

class ShortcutsRepositoryDataSource {
public:
    virtual ~ShortcutsRepositoryDataSource() = default;
    // Nothing when nothing usable is stored.
    virtual std::optional<std::vector<ShortcutModel>> getFavoriteShortcuts(ShortcutProfileType type) = 0;
    // Takes the complete list for one profile type, not a single change. Success carries no value.
    virtual UpdateResult updateShortcuts(const std::vector<ShortcutModel>& shortcuts, ShortcutProfileType type) = 0;
};

class UserDefaultsDataSource final : public ShortcutsRepositoryDataSource {
public:
    explicit UserDefaultsDataSource(sdk::UserDefaults& userDefaults) : userDefaults_(userDefaults) {}
    std::optional<std::vector<ShortcutModel>> getFavoriteShortcuts(ShortcutProfileType type) override;
    UpdateResult updateShortcuts(const std::vector<ShortcutModel>& shortcuts, ShortcutProfileType type) override;

private:
    // Not owned: the preferences object must outlive this data source.
    sdk::UserDefaults& userDefaults_;
};

using ShortcutsRepositoryProtocol = ShortcutsRepositoryDataSource;

class ShortcutsRepository final : public ShortcutsRepositoryProtocol {
public:
    // The source must not be null, because both methods dereference it without a check.
    explicit ShortcutsRepository(std::shared_ptr<ShortcutsRepositoryDataSource> dataSource) : dataSource_(std::move(dataSource)) {}
    std::optional<std::vector<ShortcutModel>> getFavoriteShortcuts(ShortcutProfileType type) override {
        return dataSource_->getFavoriteShortcuts(type);
    }
    UpdateResult updateShortcuts(const std::vector<ShortcutModel>& shortcuts, ShortcutProfileType type) override {
        return dataSource_->updateShortcuts(shortcuts, type);
    }

private:
    std::shared_ptr<ShortcutsRepositoryDataSource> dataSource_;
};

}  // namespace VizShortcuts
