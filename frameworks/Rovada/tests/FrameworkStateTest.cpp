// FrameworkStateTest.cpp — the host's setup and bridge helper, the consultant's data, the remote
// texts, the user-action receiver configuration (also posted to the local receiver), the
// settings-page opener, the fonts and the entry point's choice of home.
#include <Rovada/HomeScreen.h>
#include <Rovada/RovadaInterface.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sdk/foundation/JSONCoder.h>
#include <sdk/foundation/MappedFile.h>
#include <sdk/foundation/TimeZone.h>
#include <sdk/ui/Application.h>
#include <sdk/ui/FontFace.h>

#include <RovadaCore/CacheStorage.h>
#include <RovadaCore/TransactionalDataEvent.h>

#include <Duridi/Duridi.h>

#include <Rovada/DependencyContainer.h>

#include "Setup/AsciiCase.h"
#include "SetupTestSupport.h"
#include "ZizoHome/ZizoHomeCoordinator.h"
#include "ZizoHome/ZizoHomeViewController.h"

namespace framework_state_test {

using namespace Rovada;

namespace {

sdk::Data bytes(std::string_view text) { return sdk::Data(text.begin(), text.end()); }

class FrameworkStateTest : public RovadaTest::ResetTest {
protected:
    void TearDown() override {
        unsetenv("ZV_INFO_ROVADA_RECEIVER_ORIGIN_MOCK");
        unsetenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN");
        unsetenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN_PRD");
        HomeFactory::registerAsHome();  // the framework's own home again
        ZizoHomeFactory::registerAsHome();  // and its own branded home
        RovadaTest::ResetTest::TearDown();
    }
    static RovadaConfiguration configurationFor(std::int64_t zkId, std::optional<std::string> digitalSpace) {
        RovadaConfiguration configuration;
        configuration.language = RovadaCore::Language::mexico;
        configuration.environment = RovadaEnvironment::hml;
        configuration.cycle = 202410;
        configuration.cycleStartDate = sdk::Date::fromTimeIntervalSince1970(1000);
        configuration.perfil = "CN";
        configuration.level = "2";
        configuration.consultantUser.zkId = zkId;
        configuration.consultantUser.digitalSpace = std::move(digitalSpace);
        return configuration;
    }
    static std::optional<std::string> storedShop() {
        return RovadaCore::CacheStorage(RovadaCore::standardUserDefaults()).getData<std::string>("md_shopID");
    }
};

TEST_F(FrameworkStateTest, ASecondSetupReplacesTheConsultantAndEmptiesTheSavedProperties) {
    RovadaSetup::setup(configurationFor(11, std::string("shop-11")));
    const auto session = RovadaServices::sessionId();
    EXPECT_EQ(session.size(), 36u);
    EXPECT_EQ(RovadaServices::userID, "11");
    EXPECT_EQ(RovadaServices::language, RovadaCore::Language::mexico);
    EXPECT_EQ(RovadaServices::region, "");
    EXPECT_EQ(storedShop(), "shop-11");
    RovadaServices::properties().dictionary = nlohmann::json{{"texts", {{"shareText", "hi"}}}};
    RovadaServices::sharingProperties().dictionary["x"] = 1;

    auto second = configurationFor(22, std::string("shop-22"));
    second.cycle = 202411;
    second.region = "SUL";
    second.commercialStructureCode = 9;
    RovadaSetup::setup(second);
    EXPECT_EQ(RovadaServices::userID, "22");
    EXPECT_EQ(RovadaServices::cycle, 202411);
    EXPECT_EQ(RovadaServices::region, "SUL");
    EXPECT_EQ(RovadaServices::commercialStructureCode, 9);
    EXPECT_EQ(RovadaServices::properties().homeSharingMessage(), "");
    EXPECT_TRUE(RovadaServices::sharingProperties().dictionary.empty());
    EXPECT_EQ(RovadaServices::sessionId(), session);
    EXPECT_EQ(storedShop(), "shop-22");
}

TEST_F(FrameworkStateTest, AConsultantWithoutADigitalSpaceDoesNotInheritAnEarlierShop) {
    RovadaSetup::setup(configurationFor(11, std::string("shop-11")));
    EXPECT_TRUE(UserInformationProvider().hasDigitalSpace());
    RovadaSetup::setup(configurationFor(22, std::nullopt));
    EXPECT_FALSE(storedShop().has_value());
    EXPECT_FALSE(UserInformationProvider().hasDigitalSpace());
    EXPECT_EQ(RovadaTransactionalData::defaultParameters().at("shopId"), "");
}

TEST_F(FrameworkStateTest, TheBrandWordReadsAsAKnownBrandWhateverItsCase) {
    struct Case {
        const char* word;
        const char* upper;
        std::optional<RovadaCore::Brand> brand;
    };
    const Case cases[] = {{"zodod", "ZODOD", RovadaCore::Brand::zodod},
                          {"Vivozi", "VIVOZI", RovadaCore::Brand::vivozi},
                          {"VARAVO", "VARAVO", RovadaCore::Brand::varavo},
                          {"another", "ANOTHER", std::nullopt},
                          {"", "", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        RovadaServices::brand = c.word;
        EXPECT_EQ(RovadaServices::upperCasedBrand(), c.upper);
        EXPECT_EQ(RovadaServices::configuredBrand(), c.brand);
        EXPECT_EQ(RovadaServices::brand, c.word) << "the word itself stays as given";
    }
}

TEST(AsciiCase, OnlyASCIILettersChangeCase) {
    EXPECT_EQ(ascii::upper("zodod-hml_2"), "ZODOD-HML_2");
    EXPECT_EQ(ascii::lower("ZODOD-HML_2"), "zodod-hml_2");
    EXPECT_EQ(ascii::upper("ação"), "AçãO") << "other bytes are left as they are";
    EXPECT_EQ(ascii::lower(""), "");
}

TEST_F(FrameworkStateTest, TheBridgeHelperFallsBackOnUnknownTexts) {
    RovadaServicesBridgeHelper::setEnvironment("PRD");
    EXPECT_EQ(RovadaServices::environment, RovadaEnvironment::production);
    RovadaServicesBridgeHelper::setEnvironment("QA");
    EXPECT_EQ(RovadaServicesBridgeHelper::getEnvironment(), "qa");
    RovadaServicesBridgeHelper::setEnvironment("staging");
    EXPECT_EQ(RovadaServices::environment, RovadaEnvironment::production);
    EXPECT_FALSE(environment::fromRawValue("PRD").has_value());

    RovadaServicesBridgeHelper::setLanguage("ES-MX");
    EXPECT_EQ(RovadaServicesBridgeHelper::getLocale(), "es-mx");
    RovadaServicesBridgeHelper::setLanguage("fr-fr");
    EXPECT_EQ(RovadaServices::language, RovadaCore::Language::brazil);

    RovadaServicesBridgeHelper::setBrand("vivozi");
    EXPECT_EQ(RovadaServices::brand, "vivozi");
    EXPECT_EQ(RovadaServices::zizoBrand, RovadaCore::Brand::vivozi);
    RovadaServicesBridgeHelper::setBrand("nobody");
    EXPECT_EQ(RovadaServicesBridgeHelper::getBrand(), "nobody");
    EXPECT_EQ(RovadaServices::zizoBrand, RovadaCore::Brand::vivozi);
    EXPECT_EQ(RovadaServicesBridgeHelper::getTextHexColors().front(), "#FFFFFF");
}

TEST_F(FrameworkStateTest, TrackCallsReachOnlyALivingHostTrackerAndUnknownKindsAreSelectContent) {
    RovadaServicesBridgeHelper::trackScreen("dropped", std::nullopt, std::nullopt);
    auto host = std::make_shared<RovadaTest::RecordingHostTracker>();
    RovadaServices::setInitialProperties(nullptr, host, "zodod");
    EXPECT_FALSE(RovadaServices::initialNavigationRequired);
    RovadaServicesBridgeHelper::trackScreen("home", std::nullopt, std::string("HomeViewController"));
    for (std::int64_t kind : {12, -1, 5}) {
        RovadaServicesBridgeHelper::trackEvent(kind, "c", "a", "l", 1, nullptr);
    }
    ASSERT_EQ(host->screens.size(), 1u);
    EXPECT_EQ(host->screens[0].className, "HomeViewController");
    ASSERT_EQ(host->events.size(), 3u);
    using Kind = RovadaCore::AnalyticEvent::AnalyticsEventsConstantType;
    EXPECT_EQ(host->events[0].constantType(), Kind::selectContent);
    EXPECT_EQ(host->events[1].constantType(), Kind::selectContent);
    EXPECT_EQ(host->events[2].constantType(), Kind::selectItem);
    host.reset();
    RovadaServicesBridgeHelper::trackScreen("gone", std::nullopt, std::nullopt);  // nothing to reach
    EXPECT_EQ(RovadaServicesBridgeHelper::getAnalyticsTracker(), nullptr);
}

TEST_F(FrameworkStateTest, TheConsultantsCodeAndDigitalSpaceLinkAreReadFromTheState) {
    const std::pair<const char*, std::int64_t> codes[] = {{"0", 0}, {"12a", 0}, {"", 0}, {"000123", 123}, {"-5", -5}};
    for (const auto& [text, value] : codes) {
        SCOPED_TRACE(text);
        RovadaServices::userID = text;
        EXPECT_EQ(UserDataProviding().userId(), value);
    }
    EXPECT_EQ(UserDataProviding().homeDigitalSpaceLink(), (ShareableLink{"", std::nullopt}));
    RovadaServices::properties().dictionary = nlohmann::json{{"createYourPostLink", {{"link", "https://l/1"}}}};
    EXPECT_EQ(UserDataProviding().homeDigitalSpaceLink(), (ShareableLink{"https://l/1", "https://l/1"}));
    RovadaServices::properties().dictionary =
        nlohmann::json{{"createYourPostLink", {{"link", "https://l/1"}, {"shortLink", "https://s/1"}}}};
    EXPECT_EQ(UserDataProviding().homeDigitalSpaceLink().shortLink, "https://s/1");

    RovadaServices::properties().storage->set(std::string(""), "md_shopID");
    EXPECT_FALSE(UserInformationProvider().hasDigitalSpace());
}

TEST_F(FrameworkStateTest, TheUserEnvironmentRecordNeedsAKnownLanguage) {
    sdk::JSONDecoder decoder;
    auto good = decoder.decode<UserEnvironment>(bytes(R"({"zkIDKey":7,"languageKey":"pt-br"})"));
    ASSERT_TRUE(good);
    EXPECT_EQ(good.value(), (UserEnvironment{7, RovadaCore::Language::brazil}));
    auto bad = decoder.decode<UserEnvironment>(bytes(R"({"zkIDKey":7,"languageKey":"pt-BR"})"));
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().debugDescription, "Invalid data");
    EXPECT_EQ(StorageKey::Home::hasSeenModuleGreetings().asStorageKey(), "Home_hasSeenModuleGreetings");
    EXPECT_EQ(StorageKey::Onboarding::hasSeenOnboarding().asStorageKey(), "Onboarding_hasSeenOnboarding");
    DependencyContainer container;
    EXPECT_FALSE(container.keyPathStorage()->boolForKey(StorageKey::Home::hasSeenModuleGreetings()));
    container.keyPathStorage()->set(true, StorageKey::Home::hasSeenModuleGreetings());
    EXPECT_TRUE(sdk::UserDefaults::standard().boolean("Home_hasSeenModuleGreetings"));
}

TEST_F(FrameworkStateTest, RemoteTextsAreThoseOfTheLastLoadOnly) {
    auto texts = RovadaTextManager::shared();
    EXPECT_EQ(texts->getText("digital_space"), "Key not found");
    texts->override({{"digital_space", "first"}, {"digital_space", "later"}, {"sell_in_digital_space", "Venda"}});
    EXPECT_EQ(texts->getText("digital_space"), "later");
    texts->override({{"sell_in_digital_space", "Venda"}});
    EXPECT_EQ(texts->getText("digital_space"), "Key not found");
    texts->override({});
    EXPECT_EQ(texts->getText("sell_in_digital_space"), "Key not found");
}

TEST_F(FrameworkStateTest, TheSettingsPageOpensOnlyWhenTheOpenerCan) {
    struct Opener final : URLOpener {
        bool can = false;
        int opens = 0;
        bool canOpenURL(const sdk::URL&) override { return can; }
        void open(const sdk::URL&, const Options& options, std::function<void(bool)> completion) override {
            EXPECT_TRUE(options.empty());
            EXPECT_FALSE(completion);
            ++opens;
        }
    };
    struct Dependencies final : HasURLOpener {
        std::shared_ptr<Opener> opener = std::make_shared<Opener>();
        std::shared_ptr<URLOpener> urlOpener() override { return opener; }
    };
    auto dependencies = std::make_shared<Dependencies>();
    RovadaAppSettingsOpener settings(dependencies);
    auto refused = settings.openAppSettings();
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), AppSettingsError::canNotOpenAppSettings);
    EXPECT_EQ(dependencies->opener->opens, 0);
    dependencies->opener->can = true;
    EXPECT_TRUE(settings.openAppSettings());
    EXPECT_EQ(dependencies->opener->opens, 1);

    EXPECT_TRUE(isExternallyOpenable("https://zadovov.com/x"));
    EXPECT_TRUE(isExternallyOpenable("HTTP://zadovov.com"));
    EXPECT_FALSE(isExternallyOpenable("javascript:alert(1)"));
    EXPECT_FALSE(isExternallyOpenable("file:///etc/passwd"));
    EXPECT_FALSE(isExternallyOpenable("tel:123"));
}

TEST_F(FrameworkStateTest, TheReceiverConfigurationIsTakenFromTheStateOfTheMoment) {
    sdk::TimeZone::setCurrent(sdk::TimeZone::utc());
    sdk::test::ScopedManualClock clock(sdk::Date::fromTimeIntervalSince1970(1709647629));  // 2024-03-05 14:07:09Z
    setenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN", "non-production-token", 1);
    setenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN_PRD", "production-token", 1);
    RovadaServices::setUserID("42");
    RovadaServices::cycle = 202403;
    RovadaServices::environment = RovadaEnvironment::hml;
    auto headers = RovadaTransactionalData::headers();
    EXPECT_EQ(headers.at("Authorization"), "Bearer non-production-token");
    EXPECT_EQ(headers.at("brand"), "ZODOD");
    EXPECT_EQ(headers.at("os"), "ios");
    EXPECT_EQ(headers.at("md-version"), "1.0.0");
    RovadaServices::environment = RovadaEnvironment::production;
    EXPECT_EQ(RovadaTransactionalData::headers().at("Authorization"), "Bearer production-token");
    EXPECT_EQ(RovadaTransactionalData::url()->absoluteString(),
              "https://receiver-prd.api.zadovov.com/data-transactional-receiver/user-action");

    auto parameters = RovadaTransactionalData::defaultParameters();
    EXPECT_EQ(parameters.at("date"), "2024-03-05T14:07:09+0000");
    EXPECT_EQ(parameters.at("timezoneOffset"), "+00:00");
    EXPECT_EQ(parameters.at("zkId"), "42");
    EXPECT_EQ(parameters.at("consultantCycle"), "202403");
    EXPECT_EQ(parameters.at("country"), "BR");
    EXPECT_EQ(parameters.at("shopId"), "");
    EXPECT_EQ(parameters.at("sessionId"), RovadaServices::sessionId());
    clock.advance(60);
    EXPECT_EQ(RovadaTransactionalData::defaultParameters().at("date"), "2024-03-05T14:08:09+0000");
    sdk::TimeZone::setCurrent(std::nullopt);
}

TEST_F(FrameworkStateTest, EachEventGoesToTheLocalReceiverWithTheValuesOfItsTrackersMaking) {
    RovadaTest::Backend backend;
    // The receiver takes only posts under its token.
    ASSERT_TRUE(backend.control().Put("/data-transactional-receiver/test/answers",
                                      R"({"requiredAuthorization":"Bearer receiver-token"})", "application/json"));
    setenv("ZV_INFO_ROVADA_RECEIVER_ORIGIN_MOCK", backend.url().c_str(), 1);
    setenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN", "receiver-token", 1);
    RovadaServices::environment = RovadaEnvironment::mock;
    RovadaServices::setUserID("42");
    RovadaSettings::shared().togglesSettings = RovadaTest::toggles({{"md_transactional_data", "true"}});
    DependencyContainer container;
    auto tracker = container.transactionalDataTracker();
    ASSERT_NE(tracker, nullptr);

    auto send = [&](const std::string& action) {
        std::atomic<bool> done{false};
        tracker->track(RovadaCore::ActionTransactionalDataEvent(action), RovadaCore::Brand::vivozi,
                       [&](auto) { done = true; });
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return done.load(); }));
    };
    send("MD_OPEN_HOME");
    // A later event of the same tracker carries the consultant, cycle and date of the tracker's
    // making; a new container's tracker takes the values of its own time.
    RovadaServices::setUserID("43");
    RovadaServices::cycle = 202405;
    send("MD_SHARE");
    DependencyContainer later;
    std::atomic<bool> done{false};
    later.transactionalDataTracker()->track(RovadaCore::ActionTransactionalDataEvent("MD_LATER"), std::nullopt,
                                            [&](auto) { done = true; });
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return done.load(); }));
    auto posts = backend.received("/data-transactional-receiver/test/received");
    ASSERT_EQ(posts.size(), 3u);
    for (const auto& post : posts) EXPECT_EQ(post["status"], 200) << "taken under the receiver's token";
    EXPECT_EQ(posts[0]["headers"]["brand"], "VIVOZI");
    auto first = nlohmann::json::parse(posts[0]["body"].get<std::string>());
    auto second = nlohmann::json::parse(posts[1]["body"].get<std::string>());
    EXPECT_EQ(first["action"], "MD_OPEN_HOME");
    EXPECT_EQ(first["zkId"], "42");
    EXPECT_EQ(second["zkId"], "42");
    EXPECT_EQ(second["consultantCycle"], first["consultantCycle"]);
    EXPECT_EQ(second["date"], first["date"]);
    auto third = nlohmann::json::parse(posts[2]["body"].get<std::string>());
    EXPECT_EQ(third["zkId"], "43");
    EXPECT_EQ(third["consultantCycle"], "202405");
    EXPECT_EQ(first["sessionId"], RovadaServices::sessionId());
}

TEST_F(FrameworkStateTest, TheTransactionalSwitchOffSendsNothing) {
    RovadaTest::Backend backend;
    setenv("ZV_INFO_ROVADA_RECEIVER_ORIGIN_MOCK", backend.url().c_str(), 1);
    RovadaServices::environment = RovadaEnvironment::mock;
    DependencyContainer container;
    std::atomic<bool> done{false};
    container.transactionalDataTracker()->track(RovadaCore::ActionTransactionalDataEvent("MD_OPEN_HOME"), std::nullopt,
                                                [&](auto error) {
                                                    EXPECT_FALSE(error.has_value());
                                                    done = true;
                                                });
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return done.load(); }));
    EXPECT_TRUE(backend.received("/data-transactional-receiver/test/received").empty());
}

TEST_F(FrameworkStateTest, FontsRegisterOnceAndAMissingFileIsLoggedAndSkipped) {
    const auto root = sdk::test::makeTempDir("bundle");
    std::filesystem::create_directories(root + "/fonts");
    const std::string source = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!std::filesystem::exists(source)) GTEST_SKIP() << "no system font to copy";
    for (const auto& font : ResourcesManager::fonts()) {
        if (font.name == "Roboto-Bold") continue;
        std::filesystem::copy_file(source, root + "/fonts/" + font.name + "." + font.fileExtension);
    }
    auto bundle = sdk::Bundle::atPath(root);
    ASSERT_TRUE(bundle);
    // The process's earlier tests may have registered other bundles' fonts: count this one's.
    const auto registeredHere = [&] {
        const auto paths = ResourcesManager::registeredFontPaths();
        return std::count_if(paths.begin(), paths.end(), [&](const std::string& p) { return p.rfind(root + "/fonts/", 0) == 0; });
    };
    std::vector<std::string> lines;
    ResourcesManager::registerFonts(*bundle, [&](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(lines, std::vector<std::string>{"Failed to register font - Roboto-Bold not found."});
    EXPECT_EQ(registeredHere(), 12);
    // Again from the same bundle: each registration fails with the font manager's error, the
    // missing file is still told, and the fonts of the first call stay registered.
    lines.clear();
    ResourcesManager::registerFonts(*bundle, [&](const std::string& line) { lines.push_back(line); });
    std::vector<std::string> expected;
    for (const auto& font : ResourcesManager::fonts()) {
        expected.push_back("Failed to register font - " + font.name +
                           (font.name == "Roboto-Bold" ? " not found." : " The font is already registered."));
    }
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(registeredHere(), 12);
}

// A file the process registered by other means than this manager is reported as registered
// already, each time, and is not counted as the manager's.
TEST_F(FrameworkStateTest, AFontFileRegisteredElsewhereIsReportedAlreadyRegistered) {
    const auto root = sdk::test::makeTempDir("bundle-elsewhere");
    std::filesystem::create_directories(root + "/fonts");
    const auto file = root + "/fonts/ZododScript.otf";
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", file);
    {
        sdk::MappedFile mapped(file);
        auto face = sdk::FontFace::read(mapped.bytes(), file);
        ASSERT_TRUE(face);
        ASSERT_EQ(sdk::FontManager::registerFace(std::move(*face)), sdk::FontManager::Registration::registered);
    }
    auto bundle = sdk::Bundle::atPath(root);
    ASSERT_TRUE(bundle);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        std::vector<std::string> lines;
        ResourcesManager::registerFonts(*bundle, [&](const std::string& line) { lines.push_back(line); });
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Failed to register font - ZododScript The font is already registered."), 1);
        EXPECT_EQ(lines.size(), ResourcesManager::fonts().size());  // the others are missing
    }
    const auto paths = ResourcesManager::registeredFontPaths();
    EXPECT_EQ(std::find(paths.begin(), paths.end(), file), paths.end());
}

TEST_F(FrameworkStateTest, AFileThatHoldsNoFaceIsLoggedAndTheRestRegister) {
    const auto root = sdk::test::makeTempDir("bundle");
    std::filesystem::create_directories(root + "/fonts");
    const std::string source = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    ASSERT_TRUE(std::filesystem::exists(source));
    std::ofstream(root + "/fonts/Recoleta-Medium.otf") << "not a font";
    std::ofstream(root + "/fonts/Recoleta-SemiBold.otf");  // empty: nothing to read
    std::filesystem::copy_file(source, root + "/fonts/ZododSans-Bold.otf");
    auto bundle = sdk::Bundle::atPath(root);
    ASSERT_TRUE(bundle);
    std::vector<std::string> lines;
    ResourcesManager::registerFonts(*bundle, [&](const std::string& line) { lines.push_back(line); });
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], "Failed to register font - Recoleta-Medium could not get font from coregraphics");
    EXPECT_EQ(lines[1], "Failed to register font - Recoleta-SemiBold not found.");
    EXPECT_EQ(lines[2], "Failed to register font - ZododSans-Regular not found.");
    const auto paths = ResourcesManager::registeredFontPaths();
    EXPECT_NE(std::find(paths.begin(), paths.end(), root + "/fonts/ZododSans-Bold.otf"), paths.end());
    // The face is known by the name its file gives it.
    auto face = sdk::FontManager::registeredFace("DejaVuSans-Bold");
    ASSERT_TRUE(face);
    EXPECT_EQ(face->weight(), sdk::Font::Weight::bold);
}

// A face registered once is known by its file: registering again is refused and logged without
// reading the file a second time (a file changed since is not read either).
TEST_F(FrameworkStateTest, ARegisteredFontFileIsNotReadAgain) {
    const auto root = sdk::test::makeTempDir("bundle-again");
    std::filesystem::create_directories(root + "/fonts");
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", root + "/fonts/ZododSans-Light.otf");
    auto bundle = sdk::Bundle::atPath(root);
    ASSERT_TRUE(bundle);
    // The lines the registration writes of the file.
    auto linesOf = [&] {
        std::vector<std::string> lines, mine;
        ResourcesManager::registerFonts(*bundle, [&](const std::string& line) { lines.push_back(line); });
        for (const auto& line : lines)
            if (line.find("ZododSans-Light") != std::string::npos) mine.push_back(line);
        return mine;
    };
    EXPECT_EQ(linesOf(), std::vector<std::string>{});  // registered
    std::ofstream(root + "/fonts/ZododSans-Light.otf", std::ios::trunc) << "not a font any more";
    EXPECT_EQ(linesOf(), std::vector<std::string>{"Failed to register font - ZododSans-Light The font is already registered."});
    const auto paths = ResourcesManager::registeredFontPaths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), root + "/fonts/ZododSans-Light.otf"), 1);
}

TEST_F(FrameworkStateTest, TheBundlesRobotoFacesRegisterAndTheUnpublishedBrandFacesAreReportedMissing) {
    std::vector<std::string> lines;
    ResourcesManager::registerFonts(sdk::Bundle::forModule("Rovada"), [&](const std::string& line) { lines.push_back(line); });
    std::vector<std::string> missing;
    for (const auto& line : lines) {
        if (line.ends_with(" not found.")) missing.push_back(line);
        else EXPECT_TRUE(line.ends_with(" The font is already registered.")) << line;
    }
    EXPECT_EQ(missing, (std::vector<std::string>{"Failed to register font - Recoleta-Medium not found.",
                                                 "Failed to register font - Recoleta-SemiBold not found.",
                                                 "Failed to register font - ZododSans-Bold not found.",
                                                 "Failed to register font - ZododSans-Regular not found.",
                                                 "Failed to register font - ZododSans-Light not found.",
                                                 "Failed to register font - ZododScript not found."}));
    for (const auto& [name, weight] : std::vector<std::pair<std::string, sdk::Font::Weight>>{
             {"Roboto-Light", sdk::Font::Weight::light},
             {"Roboto-Regular", sdk::Font::Weight::regular},
             {"Roboto-Medium", sdk::Font::Weight::medium},
             {"Roboto-Italic", sdk::Font::Weight::regular},
             {"Roboto-ThinItalic", sdk::Font::Weight::light},
             {"Roboto-Bold", sdk::Font::Weight::bold},
             {"Roboto-BoldItalic", sdk::Font::Weight::bold}}) {
        auto font = sdk::Font::named(name, 16);
        ASSERT_TRUE(font) << name;
        EXPECT_EQ(font->weight, weight) << name;
        auto face = sdk::FontManager::registeredFace(name);
        ASSERT_TRUE(face) << name;
        EXPECT_EQ(face->family, "Roboto");
        EXPECT_EQ(std::filesystem::path(face->path).filename(), name + ".ttf");
    }
}

TEST_F(FrameworkStateTest, TheEntryPointBuildsOnlyTheHomeTheSwitchChooses) {
    std::vector<std::string> built;
    RovadaInterface::setHomeFactory([&](std::int64_t userId) {
        built.push_back("classic " + std::to_string(userId));
        return std::make_shared<sdk::ViewController>();
    });
    RovadaInterface::setZizoHomeFactory([&](std::int64_t userId) {
        built.push_back("branded " + std::to_string(userId));
        return std::make_shared<sdk::ViewController>();
    });
    auto configuration = configurationFor(77, std::nullopt);
    EXPECT_NE(RovadaInterface::build(configuration), nullptr);
    configuration.remoteConfig = std::make_shared<RovadaTest::FixedRemoteConfig>(
        std::map<std::string, std::string>{{"md_zizo", "true"}});
    RovadaInterface::build(configuration);
    configuration.remoteConfig.reset();  // the previous remote configuration stays
    RovadaInterface::build(configuration);
    EXPECT_EQ(built, (std::vector<std::string>{"classic 77", "branded 77", "branded 77"}));
    EXPECT_EQ(RovadaSettings::shared().environment, RovadaEnvironment::hml);
    EXPECT_EQ(RovadaSettings::shared().consultantUser->zkId, 77);
}

TEST_F(FrameworkStateTest, WithoutReplacementsTheEntryPointGivesTheFrameworksOwnHomes) {
    auto configuration = configurationFor(88, std::nullopt);
    auto classic = RovadaInterface::build(configuration);
    EXPECT_TRUE(std::dynamic_pointer_cast<HomeViewController>(classic));
    EXPECT_FALSE(std::dynamic_pointer_cast<ZizoHomeViewController>(classic));

    configuration.remoteConfig = std::make_shared<RovadaTest::FixedRemoteConfig>(
        std::map<std::string, std::string>{{"md_zizo", "true"}});
    Duridi::DuridiSettings::shared().configuration.reset();
    auto branded = std::dynamic_pointer_cast<ZizoHomeViewController>(RovadaInterface::build(configuration));
    ASSERT_TRUE(branded);
    // Its magazines are those of the main brand, for the consultant of the configuration.
    const auto& magazines = Duridi::DuridiSettings::shared().configuration;
    ASSERT_TRUE(magazines);
    EXPECT_EQ(magazines->userId, 88);
    EXPECT_EQ(magazines->target, RovadaCore::Brand::zodod);
    EXPECT_TRUE(std::dynamic_pointer_cast<ZizoHomeViewController>(RovadaInterface::makeHome(true, 5)));
}

}  // namespace

}  // namespace framework_state_test
