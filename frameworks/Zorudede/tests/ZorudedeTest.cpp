// ZorudedeTest.cpp — the framework's own bundle in the script runtime, driven like a user: the
// screen lays out the consultant's registration details in the application's language, and its buttons post the navigation notifications.
#include <Zorudede/Zorudede.h>

#include <gtest/gtest.h>

#include <filesystem>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/NotificationCenter.h>
#include <sdk/net/URL.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>

namespace zorudede_test {

using namespace Zorudede;

namespace {

// Loads the framework's real script bundle into a bridge, renders its root component with host
// properties like these, and inspects the resulting views by identifier. Only the ceased flag
// varies between renderings. Where texts matter, ScopedLanguages is set up before the bridge and
// outlives it, since the languages are process-wide. Taps run from the rendered button through the
// script to the navigation module, which queues a notification on the main queue; Observed sees it
// only once that queue is drained.
nlohmann::json hostProperties(bool ceased) {
    // The keys are plain text and must match the initialProperty constants letter by letter, as
    // the compiler does not tie the two together. Contact editing is off while its one-time code
    // is on, a pair the layout test relies on.
    return {{"brand", "zodod"}, {"tenant", "ZODOD_BR"}, {"zododCode", "12345"}, {"personId", "p-1"}, {"isCeased", ceased},
            {"registerApi", "http://127.0.0.1:1/registers"}, {"registerApiKey", "k"}, {"editAddressToggle", true},
            {"initialRouteName", "zorudede"}, {"isLeaderOrGN", false}, {"selfDeclarationDisplay", true},
            {"zorudedeEditContactToggle", false}, {"zorudedeEnableOtpContactData", true}};
}

// Records the names of both navigation notifications in the order they arrive, for as long as it
// lives.
struct Observed {
    std::vector<std::string> names;
    std::vector<sdk::NotificationCenter::ObserverToken> tokens;
    Observed() {
        for (auto name : {closeModuleNotification, deleteAccountNotification}) {
            // The callback keeps a pointer to this object, so it must stay where it was built; a
            // copy would not receive anything.
            tokens.push_back(sdk::NotificationCenter::defaultCenter().addObserver(
                std::string(name), nullptr, nullptr, [this](const sdk::Notification& n) { names.push_back(n.name); }));
        }
    }
    // The observers go before the members are destroyed, so no later post can write into a names
    // list that is gone.
    ~Observed() {
        for (auto& t : tokens) sdk::NotificationCenter::defaultCenter().removeObserver(t);
    }
};

// Gives "<missing>" both when no view has the identifier and when the view is not a label, so a
// failed check prints a readable text instead of using a null pointer.
std::string labelText(const std::shared_ptr<sdk::View>& root, const std::string& id) {
    auto label = std::dynamic_pointer_cast<sdk::Label>(sdk::finder::findByIdentifier(root, id));
    return label ? label->text() : "<missing>";
}

}  // namespace

TEST(ZorudedeBundle, TheDelegateNamesOnlyTheBundleShippedInTheFramework) {
    ZorudedeBridgeDelegate delegate;
    auto bridge = sdk::script::Bridge::make(std::make_shared<ZorudedeBridgeDelegate>());
    auto url = delegate.sourceURL(*bridge);
    ASSERT_TRUE(url);
    auto parsed = sdk::URL::fromString(*url);
    ASSERT_TRUE(parsed && parsed->isFileURL());
    EXPECT_EQ(parsed->lastPathComponent(), "main.jsbundle");
    // rfind with position 0 can match only at the start, so this says the path begins with the
    // framework's bundle path.
    EXPECT_EQ(parsed->path().rfind(sdk::Bundle::forModule("Zorudede").bundlePath(), 0), 0u);
    // The bridge asked its own delegate, not the one above, and must arrive at the same address.
    EXPECT_EQ(bridge->bundleURL(), url);
}

namespace {

// An application bundle with the languages of the consultants' countries, and the device's
// preferred languages; both as they were before when it goes.
class ScopedLanguages {
public:
    explicit ScopedLanguages(std::vector<std::string> device) {
        const auto root = sdk::test::makeTempDir("zorudede-bundle");
        // The folders stay empty: they offer language names and no texts. Malay is not among them,
        // which is what the ms-MY case needs.
        for (const char* language : {"es", "en", "pt-BR"}) std::filesystem::create_directories(root + "/" + language + ".lproj");
        sdk::Bundle::setMainPathForTesting(root);
        sdk::Bundle::setPreferredLanguages(std::move(device));
    }
    // Both settings go back to empty, not to saved values, so two of these must not overlap: the
    // inner one's end would clear the outer one's languages.
    ~ScopedLanguages() {
        sdk::Bundle::setPreferredLanguages({});
        sdk::Bundle::setMainPathForTesting("");
    }
};

}  // namespace

TEST(ZorudedeBundle, ShowsTheConsultantsRegistrationDetailsInTheApplicationsLanguage) {
    struct Case {
        const char* device;
        const char* title;
        const char* codeLabel;
        const char* deleteTitle;
        const char* unavailable;
    } cases[] = {
        {"es-AR", "Mis datos personales", "Código de consultora", "Eliminar mi cuenta", "No disponible"},
        {"pt-BR", "Meus dados pessoais", "Código de consultora", "Excluir minha conta", "Não disponível"},
        // the application speaks English there
        {"ms-MY", "My personal data", "Consultant code", "Delete my account", "Not available"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        // Made anew for each case and declared before the bridge and the view, so it is destroyed
        // after them.
        ScopedLanguages languages({c.device});
        auto bridge = sdk::script::Bridge::make(std::make_shared<ZorudedeBridgeDelegate>());
        ASSERT_TRUE(bridge->isLoaded()) << bridge->loadError().value_or("");
        // The whole list is compared: the bundle must register this one component and no other.
        EXPECT_EQ(bridge->registeredComponents(), std::vector<std::string>{std::string(rootComponentName)});
        auto root = sdk::script::RootView::make(bridge, std::string(rootComponentName), hostProperties(false));
        ASSERT_FALSE(root->renderError()) << *root->renderError();
        EXPECT_EQ(labelText(root, "zorudede_title"), c.title);
        // Spanish and Portuguese share this text, so the title and the delete button are what tell
        // those two cases apart.
        EXPECT_EQ(labelText(root, "zorudede_code_label"), c.codeLabel);
        EXPECT_EQ(labelText(root, "zorudede_code_value"), "12345");
        EXPECT_EQ(labelText(root, "zorudede_person_value"), "p-1");
        // The host passes "zodod"; the screen shows the brand with a capital, not the raw
        // property.
        EXPECT_EQ(labelText(root, "zorudede_brand_value"), "Zodod");
        // What lives only in the register service shows as not available.
        for (const char* id : {"zorudede_name_value", "zorudede_birth_date_value", "zorudede_address_value"})
            EXPECT_EQ(labelText(root, id), c.unavailable) << id;
        auto remove = std::dynamic_pointer_cast<sdk::Button>(sdk::finder::findByIdentifier(root, "zorudede_delete_account"));
        ASSERT_TRUE(remove);
        EXPECT_EQ(remove->title(), std::optional<std::string>(c.deleteTitle));
    }
}

TEST(ZorudedeBundle, LaysOutWhatTheConsultantMayChangeNotTheHostsSwitches) {
    ScopedLanguages languages({"es-AR"});
    auto bridge = sdk::script::Bridge::make(std::make_shared<ZorudedeBridgeDelegate>());
    auto root = sdk::script::RootView::make(bridge, std::string(rootComponentName), hostProperties(false));
    ASSERT_FALSE(root->renderError()) << *root->renderError();
    // The address may change; the contact data may not, so no code confirms its changes.
    EXPECT_EQ(labelText(root, "zorudede_edit_address"), "Puedes actualizar tu dirección.");
    EXPECT_FALSE(sdk::finder::findByIdentifier(root, "zorudede_edit_contact"));
    // The host did switch the code on, but with contact editing off there is nothing for it to
    // confirm, so it stays hidden.
    EXPECT_FALSE(sdk::finder::findByIdentifier(root, "zorudede_otp"));
    EXPECT_TRUE(sdk::finder::findByIdentifier(root, "zorudede_self_declaration"));
    EXPECT_EQ(labelText(root, "zorudede_leader_value"), "Consultora");
    // Nothing of the host's plumbing is shown: no route, no tenant, no key, no yes-or-no switch.
    const auto description = sdk::describe(root);
    // The closing quote in the first entry matters: it finds the route name "zorudede" as a whole
    // value, while identifiers such as zorudede_title go on after the word and do not match.
    for (const char* internal : {"zorudede\"", "ZODOD_BR", "registers", "sim", "não", "Rota"})
        EXPECT_EQ(description.find(internal), std::string::npos) << internal;

    // A second view on the same bridge, with only isCeased changed. The address switch is still
    // on, yet the ceased state wins over it and also removes the account deletion; the way back
    // remains.
    auto ceased = sdk::script::RootView::make(bridge, std::string(rootComponentName), hostProperties(true));
    EXPECT_FALSE(sdk::finder::findByIdentifier(ceased, "zorudede_delete_account"));
    EXPECT_FALSE(sdk::finder::findByIdentifier(ceased, "zorudede_edit_address"));
    EXPECT_TRUE(sdk::finder::findByIdentifier(ceased, "zorudede_ceased"));
    EXPECT_TRUE(sdk::finder::findByIdentifier(ceased, "zorudede_back"));
}

TEST(ZorudedeBundle, TheLaidOutDetailsTakeTheWidthOneUnderTheOther) {
    ScopedLanguages languages({"es-AR"});
    auto bridge = sdk::script::Bridge::make(std::make_shared<ZorudedeBridgeDelegate>());
    auto root = sdk::script::RootView::make(bridge, std::string(rootComponentName), hostProperties(false));
    root->setFrame({0, 0, 390, 844});
    // Positions mean nothing until the layout has run for the frame just set.
    root->layoutIfNeeded();
    auto title = sdk::finder::findByIdentifier(root, "zorudede_title");
    auto code = sdk::finder::findByIdentifier(root, "zorudede_code");
    auto remove = sdk::finder::findByIdentifier(root, "zorudede_delete_account");
    ASSERT_TRUE(title && code && remove);
    // Frames are relative to each view's own parent, so they are brought into the root's
    // coordinates before being compared.
    const auto inRoot = [&](const std::shared_ptr<sdk::View>& v) { return v->convert(v->bounds(), root); };
    EXPECT_GT(inRoot(title).height(), 0);
    // Strictly greater, so the rows may not even touch; the last check keeps the button within the
    // 844 points of height.
    EXPECT_GT(inRoot(code).minY(), inRoot(title).maxY());
    EXPECT_GT(inRoot(remove).minY(), inRoot(code).maxY());
    EXPECT_LE(inRoot(remove).maxY(), 844);
}

TEST(ZorudedeNavigation, ButtonsPostTheirNotificationOnTheMainQueueOnceForEveryCall) {
    // Must be in place before the first tap, as a notification is not kept for observers that join
    // later.
    Observed observed;
    auto bridge = sdk::script::Bridge::make(std::make_shared<ZorudedeBridgeDelegate>());
    auto root = sdk::script::RootView::make(bridge, std::string(rootComponentName), hostProperties(false));
    EXPECT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(root, "zorudede_back")));
    EXPECT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(root, "zorudede_back")));
    EXPECT_TRUE(observed.names.empty());  // posted after the call returned
    EXPECT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(root, "zorudede_delete_account")));
    sdk::test::drainMainQueue();
    // Two taps on the way back give two entries, so repeated calls are not merged, and the queue
    // keeps the order of the taps. The notification is named closeModule although the method is
    // navigationGoBack.
    EXPECT_EQ(observed.names, (std::vector<std::string>{"closeModule", "closeModule", "deleteAccount"}));
    // Listeners of the declared events hear nothing from the native side.
    EXPECT_EQ(bridge->evaluate("events.length"), nlohmann::json(0));
}

TEST(ZorudedeModules, ThePackageAndTheNavigationModuleAreRegisteredAtLoad) {
    // Nothing here registers the modules: static objects in the framework's source do it when it
    // is loaded.
    const auto names = sdk::script::ModuleRegistry::shared().names();
    EXPECT_NE(std::find(names.begin(), names.end(), "ZorudedeNavigationModule"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "ZorudedePackage"), names.end());
    ZorudedePackage package;
    EXPECT_EQ(ZorudedePackage::moduleNameOfClass(), "ZorudedePackage");
    EXPECT_FALSE(ZorudedePackage::requiresMainQueueSetup());
    // A null bridge will do because createNativeModules does not use its argument.
    auto first = package.createNativeModules(nullptr);
    auto second = package.createNativeModules(nullptr);
    ASSERT_EQ(first.size(), 1u);
    // Compares addresses while both lists keep their modules alive, so a difference proves two
    // separate objects.
    EXPECT_NE(first[0], second[0]);
    EXPECT_TRUE(package.methods().empty());
    // The flag is handed on to the EventEmitter base; the list of supported events does not depend
    // on it.
    ZorudedeNavigationModule module(true);
    EXPECT_EQ(module.supportedEvents(), (std::vector<std::string>{"navigationGoBack", "deleteAccount"}));
}

}  // namespace zorudede_test
