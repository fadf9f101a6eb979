// DependencyContainer.cpp — the keyboard scenes' collaborators.
#include <RovadaKeyboard/DependencyContainer.h>

#include <RovadaKeyboard/KeyboardTransactionalData.h>

namespace RovadaKeyboard {
namespace {
// One slot for the whole process, shared by all containers. It starts out empty and is created on
// the first call. transationalDataTracker() looks at it only when it has to make a tracker.
DependencyContainer::TrackerFactory& trackerFactory() {
    static DependencyContainer::TrackerFactory factory;
    return factory;
}
}  // namespace

// Turns the string stored under preferenceKey_ back into a preference. A null storage, a missing
// entry and a string that matches no preference all end in customerChoice, so callers get a usable
// value and no error.
RovadaCore::SharingPreference KeyboardSharingPreferenceProvider::sharingPreference() const {
    auto stored = keyValueStorage_ ? keyValueStorage_->string(preferenceKey_) : std::nullopt;
    if (stored) {
        if (auto preference = RovadaCore::sharingPreference::fromRawValue(*stored)) return *preference;
    }
    return RovadaCore::SharingPreference::customerChoice;
}

// Writes the raw form that sharingPreference() parses back. With a null storage the write is
// dropped, and the next read still gives customerChoice.
void KeyboardSharingPreferenceProvider::setSharingPreference(RovadaCore::SharingPreference preference) {
    if (keyValueStorage_) keyValueStorage_->set(RovadaCore::sharingPreference::rawValue(preference), preferenceKey_);
}

// The change works on a local copy, and the result is stored even when it leaves the value alone.
// A default that was merely assumed is therefore written out as customerChoice.
void KeyboardSharingPreferenceProvider::modifySharingPreference(
    const std::function<void(RovadaCore::SharingPreference&)>& change) {
    auto value = sharingPreference();
    change(value);
    setSharingPreference(value);
}

void DependencyContainer::setTransactionalDataTrackerFactory(TrackerFactory factory) { trackerFactory() = std::move(factory); }
void DependencyContainer::resetTransactionalDataTrackerFactory() { trackerFactory() = nullptr; }

// The trait collection is taken from the module variable at construction, so
// RovadaKeyboardFactory::make must assign it before a container is built.
DependencyContainer::DependencyContainer() : keyboardTraitCollection_(RovadaKeyboard::keyboardTraitCollection) {}

std::shared_ptr<RovadaCore::AnalyticsTracker> DependencyContainer::analyticsTracker() {
    return once(analyticsTracker_, [] { return RovadaKeyboard::analyticsTracker; });
}
std::shared_ptr<TextDocumentProxy> DependencyContainer::textDocumentProxy() {
    return once(textDocumentProxy_, [] { return RovadaKeyboard::textDocumentProxy; });
}
std::shared_ptr<UserDataProvider> DependencyContainer::userDataProvider() {
    return once(userDataProvider_, [] { return RovadaKeyboard::userDataProvider; });
}
std::shared_ptr<PasteboardProxy> DependencyContainer::pasteboardProxy() {
    return once(pasteboardProxy_, []() -> std::shared_ptr<PasteboardProxy> { return std::make_shared<GeneralPasteboard>(); });
}
std::shared_ptr<RovadaCore::TransactionalDataTrackerProtocol> DependencyContainer::transationalDataTracker() {
    return once(transationalDataTracker_, []() -> std::shared_ptr<RovadaCore::TransactionalDataTrackerProtocol> {
        // An installed factory wins over the default tracker. The first pair of parentheses
        // fetches the slot, the second runs the factory in it.
        if (trackerFactory()) return trackerFactory()();
        return KeyboardTransactionalDataTracker::makeDefault();
    });
}
// Fills the slot that the getter hands to once(). The read flag is set apart from the value, so
// even a null tracker is recorded as given.
void DependencyContainer::setTransationalDataTracker(std::shared_ptr<RovadaCore::TransactionalDataTrackerProtocol> tracker) {
    transationalDataTracker_.value = std::move(tracker);
    transationalDataTracker_.read = true;
}
std::shared_ptr<RovadaCore::KeyValueStorage> DependencyContainer::sharedKeyValueStorage() {
    return once(sharedKeyValueStorage_, [] { return RovadaKeyboard::sharedKeyValueStorage; });
}
std::shared_ptr<Device> DependencyContainer::device() {
    return once(device_, []() -> std::shared_ptr<Device> { return std::make_shared<CurrentDevice>(); });
}
std::shared_ptr<RovadaCore::SharingPreferenceProvider> DependencyContainer::sharingPreferencesProvider() {
    // Captures this because the storage comes from this container's own getter.
    return once(sharingPreferencesProvider_, [this]() -> std::shared_ptr<RovadaCore::SharingPreferenceProvider> {
        return std::make_shared<KeyboardSharingPreferenceProvider>(
            sharedKeyValueStorage(), std::string(KeyboardSharingPreferenceProvider::defaultPreferenceKey));
    });
}

// Configuration and shop live in module variables, not in the container: what one container sets,
// the others read. The getters return copies, so changing a result has no effect until it is set
// again.
std::optional<DigitalSpaceConfiguration> DependencyContainer::digitalSpaceConfiguration() const {
    return RovadaKeyboard::digitalSpaceConfiguration;
}
void DependencyContainer::setDigitalSpaceConfiguration(std::optional<DigitalSpaceConfiguration> configuration) {
    RovadaKeyboard::digitalSpaceConfiguration = std::move(configuration);
}
std::optional<DigitalSpaceShop> DependencyContainer::digitalSpaceShop() const { return RovadaKeyboard::digitalSpaceShop; }
void DependencyContainer::setDigitalSpaceShop(std::optional<DigitalSpaceShop> shop) {
    RovadaKeyboard::digitalSpaceShop = std::move(shop);
}

}  // namespace RovadaKeyboard
