// DependencyContainer.h — how every keyboard scene reaches its collaborators: the store's
// members read once, on first use, and a few platform services; the digital-space data are
// read from and written to the store, so every scene sees what any scene stored.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <RovadaCore/AnalyticEvent.h>
#include <RovadaCore/KeyValueStorage.h>
#include <RovadaCore/SharingPreference.h>
#include <RovadaCore/TransactionalDataTracker.h>

#include <RovadaKeyboard/ContentItemCaptionProvider.h>
#include <RovadaKeyboard/ContentItemUse.h>
#include <RovadaKeyboard/RovadaKeyboard.h>

namespace RovadaKeyboard {

// The keyboard's sharing preference, kept as text under one key of a key-value storage.
class KeyboardSharingPreferenceProvider final : public RovadaCore::SharingPreferenceProvider {
public:
    static constexpr std::string_view defaultPreferenceKey = "keyboardSharingPreference";
    KeyboardSharingPreferenceProvider(std::shared_ptr<RovadaCore::KeyValueStorage> keyValueStorage,
                                      std::string preferenceKey)
        : keyValueStorage_(std::move(keyValueStorage)), preferenceKey_(std::move(preferenceKey)) {}
    // "WHATSAPP", "ECOMMERCE", "CUSTOMER_DECISION"; anything else (or nothing) is customerChoice.
    RovadaCore::SharingPreference sharingPreference() const override;
    void setSharingPreference(RovadaCore::SharingPreference preference) override;
    // Reads, lets `change` alter the value, writes it back.
    void modifySharingPreference(const std::function<void(RovadaCore::SharingPreference&)>& change);

private:
    std::shared_ptr<RovadaCore::KeyValueStorage> keyValueStorage_;
    std::string preferenceKey_;
};

class DependencyContainer final : public HasDigitalSpace {
public:
    // How the user-action tracker is made on first read (tests may replace it; nothing restores
    // the default but resetTransactionalDataTrackerFactory).
    using TrackerFactory = std::function<std::shared_ptr<RovadaCore::TransactionalDataTrackerProtocol>()>;
    static void setTransactionalDataTrackerFactory(TrackerFactory factory);
    static void resetTransactionalDataTrackerFactory();

    // Copies the trait collection (weakly) from the store now; everything else waits for first use.
    DependencyContainer();

    std::shared_ptr<RovadaCore::AnalyticsTracker> analyticsTracker();
    std::shared_ptr<TextDocumentProxy> textDocumentProxy();
    std::shared_ptr<UserDataProvider> userDataProvider();
    std::shared_ptr<PasteboardProxy> pasteboardProxy();
    std::shared_ptr<RovadaCore::TransactionalDataTrackerProtocol> transationalDataTracker();
    void setTransationalDataTracker(std::shared_ptr<RovadaCore::TransactionalDataTrackerProtocol> tracker);
    std::shared_ptr<KeyboardTraitCollection> keyboardTraitCollection() const { return keyboardTraitCollection_.lock(); }
    std::shared_ptr<RovadaCore::KeyValueStorage> sharedKeyValueStorage();
    std::shared_ptr<Device> device();
    std::shared_ptr<RovadaCore::SharingPreferenceProvider> sharingPreferencesProvider();

    std::optional<DigitalSpaceConfiguration> digitalSpaceConfiguration() const override;
    void setDigitalSpaceConfiguration(std::optional<DigitalSpaceConfiguration> configuration);
    std::optional<DigitalSpaceShop> digitalSpaceShop() const override;
    void setDigitalSpaceShop(std::optional<DigitalSpaceShop> shop);

private:
    template <class T>
    struct Lazy {
        bool read = false;
        std::shared_ptr<T> value;
    };
    template <class T, class Make>
    static std::shared_ptr<T> once(Lazy<T>& lazy, Make make) {
        if (!lazy.read) {
            lazy.value = make();
            lazy.read = true;
        }
        return lazy.value;
    }

    Lazy<RovadaCore::AnalyticsTracker> analyticsTracker_;
    Lazy<TextDocumentProxy> textDocumentProxy_;
    Lazy<UserDataProvider> userDataProvider_;
    Lazy<PasteboardProxy> pasteboardProxy_;
    Lazy<RovadaCore::TransactionalDataTrackerProtocol> transationalDataTracker_;
    std::weak_ptr<KeyboardTraitCollection> keyboardTraitCollection_;
    Lazy<RovadaCore::KeyValueStorage> sharedKeyValueStorage_;
    Lazy<Device> device_;
    Lazy<RovadaCore::SharingPreferenceProvider> sharingPreferencesProvider_;
};

}  // namespace RovadaKeyboard
