/*
 * Checks how shared keyboard values reach a DependencyContainer, how the keyboard picks its
 * language, how a sharing preference maps to stored text, and what the pasteboard holds after an
 * image is set. RovadaKeyboardFactory::make sets process-wide values that containers pick up, so
 * the order of make, container creation and first read decides what a check sees. The tests that
 * depend on those values open a ScopedKeyboardStore first.
 */
#include <RovadaKeyboard/DependencyContainer.h>
#include <RovadaKeyboard/HomeContainer.h>

#include <gtest/gtest.h>

#include <sdk/foundation/Bundle.h>
#include <sdk/system/Pasteboard.h>

#include "KeyboardTestSupport.h"

namespace RovadaKeyboard::dependency_container_test {
namespace {

using test::FakeConsultant;
using test::FakeTraits;
using test::RecordingAnalytics;
using test::ScopedKeyboardStore;

class MemoryStorage final : public RovadaCore::KeyValueStorage {
public:
    // The transparent std::less<> lets string() look up a string_view key without building a
    // std::string.
    std::map<std::string, std::string, std::less<>> texts;
    bool boolean(std::string_view) const override { return false; }
    std::optional<std::string> string(std::string_view key) const override {
        auto it = texts.find(key);
        return it == texts.end() ? std::nullopt : std::optional(it->second);
    }
    // Booleans are dropped here and read back as false, so only texts can be checked through this
    // storage.
    void set(bool, std::string_view) override {}
    // Declaring set in this class hides the base class's overloads of that name, so the using
    // declaration below brings them back for callers that hold a MemoryStorage.
    void set(std::string_view value, std::string_view key) override { texts[std::string(key)] = std::string(value); }
    using KeyValueStorage::set;
};

struct ScopedLanguages {
    // The old list is saved in the initializer list, before the body replaces the process-wide
    // one, so the destructor can put it back.
    explicit ScopedLanguages(std::vector<std::string> languages) : saved(sdk::Bundle::preferredLanguages()) {
        sdk::Bundle::setPreferredLanguages(std::move(languages));
    }
    ~ScopedLanguages() { sdk::Bundle::setPreferredLanguages(saved); }
    std::vector<std::string> saved;
};

TEST(KeyboardLanguage, TheConsultantsCountryElseTheDevicesFirstLanguage) {
    ScopedKeyboardStore store;
    struct Case {
        std::vector<std::string> languages;
        RovadaCore::Language expected;
    };
    // Only the first entry counts: {"fr-FR", "en"} gives brazil, although a leading "en-GB" gives
    // malaysia. An empty list falls back to brazil too.
    const Case cases[] = {{{"en-GB"}, RovadaCore::Language::malaysia}, {{"es-419"}, RovadaCore::Language::argentina},
                          {{"pt-BR"}, RovadaCore::Language::brazil},   {{"fr-FR", "en"}, RovadaCore::Language::brazil},
                          {{}, RovadaCore::Language::brazil}};
    for (const auto& c : cases) {
        ScopedLanguages languages(c.languages);
        EXPECT_EQ(language(), c.expected);
    }
    ScopedLanguages english({"en-US"});
    // The device is set to English at this point, so getting chile shows that the consultant's
    // country goes before the device's language.
    RovadaKeyboard::userDataProvider = std::make_shared<FakeConsultant>(5, RovadaCore::Language::chile);
    EXPECT_EQ(language(), RovadaCore::Language::chile);
}

TEST(DependencyContainer, TheFirstReadDecidesAndDigitalSpaceDataAreShared) {
    ScopedKeyboardStore store;
    DependencyContainer early;
    // This read has to come before make: it makes the container cache the missing tracker, which
    // the same check after make relies on.
    EXPECT_EQ(early.analyticsTracker(), nullptr);

    auto traits = std::make_shared<FakeTraits>();
    auto analytics = std::make_shared<RecordingAnalytics>();
    // The returned controller is dropped at once; the call is made for the shared values it sets.
    RovadaKeyboardFactory::make(std::make_shared<sdk::TextDocumentModel>(), std::make_shared<FakeConsultant>(1, std::nullopt),
                                analytics, std::make_shared<MemoryStorage>(), traits,
                                RovadaKeyboardEnvironment::production, RovadaCore::Brand::zodod);
    EXPECT_EQ(early.analyticsTracker(), nullptr) << "a cached none stays none";
    EXPECT_EQ(early.keyboardTraitCollection(), nullptr) << "copied at creation";

    DependencyContainer later;
    EXPECT_EQ(later.analyticsTracker(), analytics);
    EXPECT_EQ(later.keyboardTraitCollection(), traits);
    EXPECT_EQ(later.pasteboardProxy(), later.pasteboardProxy());

    DigitalSpaceShop shop;
    shop.id = "loja";
    later.setDigitalSpaceShop(shop);
    // The shop goes through to the shared value, so even the older container sees it, while its
    // tracker and traits stay empty.
    EXPECT_EQ(early.digitalSpaceShop(), shop);
    EXPECT_EQ(RovadaKeyboard::digitalSpaceShop, shop);

    // A second entry keeps the session and the digital-space data.
    const auto session = RovadaKeyboard::sessionId();
    RovadaKeyboardFactory::make(std::make_shared<sdk::TextDocumentModel>(), nullptr, nullptr, nullptr, traits,
                                RovadaKeyboardEnvironment::development, RovadaCore::Brand::zodod);
    EXPECT_EQ(RovadaKeyboard::sessionId(), session);
    EXPECT_EQ(RovadaKeyboard::digitalSpaceShop, shop);
    // The nullptr given to the second make replaces the earlier tracker, unlike the session and
    // the shop, which survive it.
    EXPECT_EQ(RovadaKeyboard::analyticsTracker, nullptr);

    // The trait collection is held weakly: a container made after the controller went sees none.
    traits.reset();
    EXPECT_EQ(DependencyContainer().keyboardTraitCollection(), nullptr);
}

TEST(KeyboardSharingPreferenceProvider, ReadsAndWritesTheRawTexts) {
    auto storage = std::make_shared<MemoryStorage>();
    KeyboardSharingPreferenceProvider provider(storage, "pref");
    // With nothing stored under the key, the provider answers customerChoice.
    EXPECT_EQ(provider.sharingPreference(), RovadaCore::SharingPreference::customerChoice);
    struct Case {
        const char* stored;
        RovadaCore::SharingPreference expected;
    };
    // Matching is case-sensitive: "whatsapp" is not recognised and gives customerChoice, the same
    // answer as a missing value.
    for (const auto& c : {Case{"WHATSAPP", RovadaCore::SharingPreference::directSales},
                          Case{"ECOMMERCE", RovadaCore::SharingPreference::digitalSpace},
                          Case{"CUSTOMER_DECISION", RovadaCore::SharingPreference::customerChoice},
                          Case{"whatsapp", RovadaCore::SharingPreference::customerChoice}}) {
        storage->set(c.stored, "pref");
        EXPECT_EQ(provider.sharingPreference(), c.expected) << c.stored;
    }
    provider.setSharingPreference(RovadaCore::SharingPreference::digitalSpace);
    EXPECT_EQ(storage->texts["pref"], "ECOMMERCE");
    // The callback changes the preference by reference and the provider writes the result back to
    // storage.
    provider.modifySharingPreference([](RovadaCore::SharingPreference& p) { p = RovadaCore::SharingPreference::directSales; });
    EXPECT_EQ(storage->texts["pref"], "WHATSAPP");
}

TEST(PasteboardProxy, GifsKeepTheirBytesAndUndecodableImagesClearThePicture) {
    GeneralPasteboard pasteboard;
    const sdk::Data gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0, 0, 0, 0, 0,
                           0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 1, 0, 0x3B};
    pasteboard.setImageFrom(gif, PasteboardType::gif);
    // Comparing the raw bytes would expose a GIF that had been decoded and encoded again on its
    // way to the pasteboard.
    EXPECT_EQ(sdk::Pasteboard::general().data("com.compuserve.gif"), gif);
    pasteboard.setImageFrom(sdk::Data{'n', 'o'}, PasteboardType::image);
    EXPECT_FALSE(sdk::Pasteboard::general().image());
}

}  // namespace
}  // namespace RovadaKeyboard::dependency_container_test
