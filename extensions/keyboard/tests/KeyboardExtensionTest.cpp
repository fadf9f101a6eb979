// KeyboardExtensionTest.cpp — the keyboard process as the system runs it: a host session walked
// by a journey, against the local back end; its controller, provider and analytics in this process.
#include <cstdlib>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <sdk/foundation/UserDefaults.h>
#include <sdk/keyboardhost/KeyboardHost.h>
#include <sdk/testing/Testing.h>
#include <sdk/testing/TreePaths.h>

#include <RovadaKeyboard/ContentHome.h>
#include <RovadaKeyboard/ContentItemUse.h>
#include <RovadaKeyboard/ContentSection.h>
#include <RovadaKeyboard/ErrorView.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include <sdk/analytics/AnalyticsLog.h>
#include <sdk/analytics/HitTracker.h>
#include <sdk/journey/Journey.h>
#include <sdk/system/Pasteboard.h>
#include <sdk/ui/Screen.h>

#include "KeyboardViewController.h"
#include "LocalBackend.h"
#include "RovadaKeyboardAnalytics.h"
#include "RovadaUserDataProvider.h"


namespace RovadaKeyboardExtension::keyboard_extension_test {
namespace {

using nlohmann::json;

// The identifiers a person's finger finds on the keyboard.
const std::string kTile = std::string(RovadaKeyboard::HomeViewController::tileIdentifierPrefix);
const std::string kItem = std::string(RovadaKeyboard::ContentSectionViewController::itemIdentifierPrefix);
const std::string kBack = std::string(RovadaKeyboard::ContentSectionViewController::backButtonIdentifier);
const std::string kDigitalSpace = std::string(RovadaKeyboard::HomeContainerViewController::digitalSpaceIdentifier);
const std::string kMyDisclosure = std::string(RovadaKeyboard::HomeContainerViewController::myDisclosureIdentifier);
const std::string kGlobe = std::string(RovadaKeyboard::HomeContainerViewController::globeIdentifier);
const std::string kDelete = std::string(RovadaKeyboard::HomeContainerViewController::deleteIdentifier);
const std::string kErrorAction = std::string(RovadaKeyboard::ErrorView::actionButtonIdentifier);
// The first step of most journeys: wait for tile 0, with a limit of 30, so that the steps after it
// find the home's content in place.
const std::string kHomeLoaded = "wait #" + kTile + "0 30";

// Each test gets its own local back end and its own environment for the keyboard process. The
// keyboard runs as a separate program, so a test can influence it only through the session, this
// environment, the shared preferences and the back end's answers.
class ExtensionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        server_ = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
        ASSERT_TRUE(server_->start(error)) << error;
        // The group named here must be the one signIn() writes to, or the keyboard would look for
        // the consultant in another suite. A test may add to or erase from this map before it
        // calls run().
        environment_ = {{"ZV_INFO_KEYBOARD_BFF_HOST_PRD", server_->baseURL()},
                        {"ZV_INFO_KEYBOARD_BFF_TOKEN_PRD", "prd-token"},
                        {"ZV_INFO_APP_GROUP_IDENTIFIER", "group.test.keyboard"}};
    }
    // The containing application's side: writes the shared preferences.
    void signIn(std::optional<long long> code, std::optional<std::string> country) {
        auto suite = sdk::UserDefaults::suite("group.test.keyboard");
        ASSERT_NE(suite, nullptr);
        if (code) suite->set(sdk::PropertyValue(static_cast<std::int64_t>(*code)), RovadaUserDataProvider::consultantCodeKey);
        if (country) suite->set(sdk::PropertyValue(*country), RovadaUserDataProvider::countryKey);
        // The keyboard reads the preferences from another process, so they have to be written out
        // before run() starts it.
        ASSERT_TRUE(suite->synchronize());
    }
    // A keyboard that could not be run gives an empty result and a recorded failure, so callers
    // assert the result before they look into it. A journey step that fails is different: it still
    // gives a result, with a non-zero exit code and the failure in the log.
    std::optional<sdk::KeyboardResult> run(const sdk::KeyboardSession& session) {
        std::string error;
        auto result = sdk::runKeyboard(sdk::test::buildPath("bin/zv-keyboard"), session, environment_, error);
        EXPECT_TRUE(result) << error;
        return result;
    }
    // The back end keeps a record of the requests it got, in order of arrival, and this fetches
    // it. Without a response the array is empty, so tests that index into it assert its size
    // first.
    json received() const {
        auto res = server_->testClient().Get("/keyboard-extension-bff/test/received");
        return res ? json::parse(res->body)["received"] : json::array();
    }
    // The keyboard back end answers 401 to a request without exactly this Authorization header.
    void requireAuthorization(const std::string& authorization) const {
        auto res = server_->testClient().Put("/keyboard-extension-bff/test/answers",
                                             json{{"requiredAuthorization", authorization}}.dump(), "application/json");
        ASSERT_TRUE(res);
        ASSERT_EQ(res->status, 200);
    }

    std::unique_ptr<LocalBackend::Server> server_;
    std::map<std::string, std::string> environment_;
};

// Every line of the log, one text.
std::string joined(const sdk::KeyboardResult& result) {
    std::string out;
    for (const auto& line : result.log) out += line + "\n";
    return out;
}

// Follows one consultant from the stored preferences to the typed link: code 4321 and "CHILE" must
// show up as the request headers, as Spanish content and as the shop in the link. The journey then
// touches the three other keys of the container, the disclosure, globe and delete keys, and each
// leaves its own trace in the result.
TEST_F(ExtensionFixture, LoadsTheHomeForTheSignedInConsultantAndTypesTheShortHomeLink) {
    signIn(4321, "CHILE");
    // Matches the token "prd-token" that SetUp() puts in the environment. If the keyboard sent
    // another token or none, the home would be answered with 401 and the first wait would fail.
    requireAuthorization("Bearer prd-token");
    sdk::KeyboardSession session;
    session.text = "Hola amiga ";
    // A Chilean consultant's content is in Spanish.
    session.actions = {kHomeLoaded,          "expect \"Textos listos\"", "expect \"Imágenes\"", "expect \"Revistas\"",
                       "wait #" + kDigitalSpace + " 5", "tap #" + kDigitalSpace,  "tap #" + kMyDisclosure,
                       "tap #" + kGlobe,     "expect #host.inputModeList", "tap #" + kDelete};
    auto result = run(session);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->exitCode, 0) << joined(*result);
    // The digital space key is tapped once and types the link whose request is checked below. The
    // link ends in "1", which the delete key then removes.
    ASSERT_EQ(result->insertedTexts.size(), 1u);
    EXPECT_EQ(result->insertedTexts[0], server_->baseURL() + "/s/tienda-ana/1");
    EXPECT_EQ(result->openedURLs, std::vector<std::string>{"ridururazovo://zv/mod/my_disclosure"});
    // The globe key showed the system's list (the walk's expect step) and switched to no other keyboard.
    EXPECT_TRUE(result->inputModeSwitches.empty());
    EXPECT_EQ(result->deleteBackwardCount, 1u);
    // The session began with "Hola amiga ", the link was appended to it and one character was
    // deleted: ".../s/tienda-ana/1" became ".../s/tienda-ana/". The text the keyboard found in the
    // field is untouched.
    EXPECT_EQ(result->text, "Hola amiga " + server_->baseURL() + "/s/tienda-ana/");

    auto requests = received();
    // Exactly two requests: the home, then the short link made from the home's content. The order
    // is fixed because the link needs the shop that the home's answer brings.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0]["path"], "/keyboard-extension-bff/home");
    EXPECT_EQ(requests[0]["headers"]["userId"], "4321");
    EXPECT_EQ(requests[0]["headers"]["country"], "CL");
    EXPECT_EQ(requests[0]["headers"]["language"], "es-cl");
    // Both calls carried the production token: the back end took them.
    EXPECT_EQ(requests[0]["status"], 200);
    EXPECT_EQ(requests[1]["status"], 200);
    // The body is JSON carried as text inside the recorded request, so it is parsed a second time.
    auto body = json::parse(requests[1]["body"].get<std::string>());
    EXPECT_EQ(body["type"], "HOME_ED");
    EXPECT_EQ(body["linkParams"]["shopId"], "tienda-ana");
    EXPECT_EQ(body["linkParams"]["url"],
              "https://mitienda.example/consultora/tienda-ana&utm_source=rovada&utm_medium=compartilhamento_teclado&utm_term=tienda-ana");
}

// Opens tile 0 and taps two of its items: the first types plain text and makes no request, the
// last types text that contains a short link and so has to ask the back end for one.
TEST_F(ExtensionFixture, OpensASectionAndTypesAnItem) {
    signIn(4321, "BRAZIL");
    sdk::KeyboardSession session;
    // Waiting for item 2, the last of the three, means the whole section is there before its items
    // are tapped. The describe step is the only one here that writes to the log, which is why one
    // entry is expected.
    session.actions = {kHomeLoaded, "tap #" + kTile + "0", "wait #" + kItem + "2 30", "expect \"Textos prontos\"",
                       "describe",  "tap #" + kItem + "0", "tap #" + kItem + "2"};
    auto result = run(session);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->exitCode, 0) << joined(*result);
    ASSERT_EQ(result->log.size(), 1u);
    EXPECT_NE(result->log[0].find("#" + kItem + "2"), std::string::npos) << result->log[0];
    EXPECT_EQ(result->log[0].find("#" + kItem + "3"), std::string::npos) << "the section has 3 items";
    ASSERT_EQ(result->insertedTexts.size(), 2u);
    EXPECT_EQ(result->insertedTexts[0], "Bom dia! Conheça as novidades do ciclo.\n");
    // The home's own short link was the first one made.
    EXPECT_EQ(result->insertedTexts[1], "Confira a revista na minha loja: " + server_->baseURL() + "/s/loja-ana/2");
    EXPECT_GT(result->peakResidentKilobytes, 0);
    auto requests = received();
    // The four are the home, the home's short link, the folder and the item's short link. The
    // first and the last have a fixed place; the two in the middle do not.
    ASSERT_EQ(requests.size(), 4u);
    // The home's short link and the folder may reach the back end in either order.
    std::size_t folders = 0;
    // Looks at places 1 and 2 and counts the folder request in whichever it landed. A count of
    // exactly one also catches a folder that was fetched twice or not at all.
    for (std::size_t i = 1; i < 3; ++i) {
        if (requests[i]["path"] != "/keyboard-extension-bff/folder/123") continue;
        ++folders;
        EXPECT_EQ(requests[i]["query"], "shopId=loja-ana");
    }
    EXPECT_EQ(folders, 1u);
    EXPECT_EQ(json::parse(requests[3]["body"].get<std::string>())["type"], "RI");
}

// Reads the keyboard through its described tree and its picture. The last step is meant to fail:
// with needsInputModeSwitchKey off the globe key is not in the tree, so tapping it ends the
// journey with exit code 1.
TEST_F(ExtensionFixture, TheShownKeyboardIsAViewTreeWithItsKeysAndTilesAndPictures) {
    signIn(4321, "MALAYSIA");
    sdk::KeyboardSession session;
    session.needsInputModeSwitchKey = false;
    // Pictures go to a fresh directory, so the size check below cannot be met by a file left from
    // an earlier run.
    session.pictures = sdk::test::makeTempDir("keyboard-pictures");
    session.actions = {kHomeLoaded, "describe", "snapshot home", "tap #" + kGlobe};
    auto result = run(session);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->exitCode, 1) << "the system shows its own switch key: the keyboard's is out of reach";
    // One entry each from describe, snapshot and the failed tap, in that order; the wait that
    // succeeded adds none.
    ASSERT_EQ(result->log.size(), 3u) << joined(*result);
    const auto& tree = result->log[0];
    // A Malaysian consultant's keyboard and content are in English.
    for (const std::string& shown : {kDelete, kMyDisclosure, kTile + "0", std::string("Ready texts"), std::string("Zodod Keyboard")})
        EXPECT_NE(tree.find(shown), std::string::npos) << shown << "\n" << tree;
    EXPECT_EQ(tree.find("keyboard.error"), std::string::npos) << "the error layer is hidden";
    EXPECT_EQ(tree.find(kGlobe), std::string::npos) << tree;
    // The file name is made of a running number and the name given to the snapshot step.
    const std::string picture = session.pictures + "/01-home.png";
    EXPECT_NE(result->log[1].find(picture), std::string::npos) << result->log[1];
    EXPECT_GT(std::filesystem::file_size(picture), 0u);
    // Steps are counted from 1 in the message: the wait is 1, describe 2, snapshot 3 and the tap
    // on the globe key 4.
    EXPECT_NE(result->log[2].find("line 4 (tap #" + kGlobe + ") failed: nothing with #" + kGlobe), std::string::npos)
        << result->log[2];
}

// Three items are tapped but two writes are expected, one with the still image type and one with
// the GIF type. Each inner list holds the types of one write, so comparing the whole value checks
// the number, the order and the types together.
TEST_F(ExtensionFixture, PicturesThatDecodeReachThePasteboard) {
    signIn(4321, "BRAZIL");
    sdk::KeyboardSession session;
    session.actions = {kHomeLoaded, "tap #" + kTile + "1", "wait #" + kItem + "2 30", "tap #" + kItem + "0",
                       "tap #" + kItem + "1", "tap #" + kItem + "2"};
    auto result = run(session);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->exitCode, 0) << joined(*result);
    // A page posing as a picture leaves the pasteboard alone.
    EXPECT_EQ(result->pasteboardWrites, (std::vector<std::vector<std::string>>{
                                            {std::string(sdk::Pasteboard::imageType)},
                                            {std::string(RovadaKeyboard::PasteboardProxy::gifTypeIdentifier)}}));
    // Picture items go to the pasteboard and put no text into the field.
    EXPECT_TRUE(result->insertedTexts.empty());
}

// Two runs against the same back end, each ending on the error view for a different reason. In the
// first nothing is stored about the consultant; in the second she is known but the host denies
// full access.
TEST_F(ExtensionFixture, ShowsItsErrorsWithoutFullAccessOrConsultant) {
    // Without a country the device's language decides: Portuguese here.
    const auto firstLine = [](const std::string& text) { return text.substr(0, text.find('\n')); };
    // The expected message is taken from the framework itself instead of being copied here, so a
    // change of wording does not break the test. Only the part before the first line break goes
    // into the journey step; a message without one is used whole.
    RovadaKeyboard::HomeError missingUser = RovadaKeyboard::HomeError::missingUserInformation;
    sdk::KeyboardSession session;
    session.actions = {"wait #" + kErrorAction + " 30", "expect \"Atualizar\"",
                       "expect ~" + sdk::journey::Target{sdk::journey::Target::Kind::text,
                                                          firstLine(missingUser.errorDescription(RovadaCore::Language::brazil))}
                                        .spelled()};
    auto missing = run(session);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->exitCode, 0) << joined(*missing);

    // A complete consultant is stored now, so the missing user information can no longer be the
    // cause and full access is what the second error is about.
    signIn(10, "BRAZIL");
    session.hasFullAccess = false;
    session.needsInputModeSwitchKey = false;
    RovadaKeyboard::HomeError fullAccess = RovadaKeyboard::HomeError::keyboardFullAccessNotProvided;
    session.actions = {"wait #" + kErrorAction + " 30", "expect \"Ir a Ajustes\"",
                       "expect ~" + sdk::journey::Target{sdk::journey::Target::Kind::text,
                                                          firstLine(fullAccess.errorDescription(RovadaCore::Language::brazil))}
                                        .spelled(),
                       "describe", "tap #" + kErrorAction};
    auto noAccess = run(session);
    ASSERT_TRUE(noAccess);
    EXPECT_EQ(noAccess->exitCode, 0) << joined(*noAccess);
    ASSERT_FALSE(noAccess->log.empty());
    // Entry 0 is the output of describe, taken while the error is on screen.
    EXPECT_EQ(noAccess->log[0].find(kGlobe), std::string::npos) << "the system shows its own switch key";
    // The error's button leads to the settings here, through the controller's settingsURL.
    EXPECT_EQ(noAccess->openedURLs, std::vector<std::string>{"app-settings:"});
    // The back end is shared by both runs, so this covers the two of them: neither error state
    // asks for the home or for a link.
    EXPECT_TRUE(received().empty());
}

// The analytics service's hits, as the analytics kit logged them in the keyboard's data folder.
std::vector<std::string> hits() {
    std::vector<std::string> out;
    std::ifstream in(sdk::analytics::AnalyticsLog::shared().filePath());
    std::string line;
    while (std::getline(in, line)) {
        // Parsing without exceptions marks a bad line as discarded, and the next line skips it
        // instead of ending the test.
        auto record = json::parse(line, nullptr, false);
        if (record.is_discarded() || record.value("service", "") != "hitTracker" || record.value("kind", "") != "event") continue;
        const auto& f = record["fields"];
        // An event without a label has a null there, which becomes an empty text between the
        // separators.
        std::string hit = f.value("category", "") + " | " + f.value("action", "") + " | " +
                          (f["label"].is_string() ? f["label"].get<std::string>() : "");
        for (const auto& [key, value] : f["customDimensions"].items()) hit += " | " + key + "=" + value.get<std::string>();
        out.push_back(hit);
    }
    return out;
}

// Repeats one journey with no identifier, with three unusable ones and with a good one. Only the
// last may leave hits, while the keyboard must work the same in all of them.
TEST_F(ExtensionFixture, AnalyticsHitsCarryTheConsultantAndCountryOnlyWithAUsableTrackingIdentifier) {
    signIn(4321, "CHILE");
    environment_["ZV_ANALYTICS_LOG"] = "1";
    sdk::KeyboardSession session;
    // The final wait confirms that the home is showing again after the back button, before the
    // session ends and adds its own closing hit.
    session.actions = {kHomeLoaded, "tap #" + kTile + "0", "wait #" + kItem + "0 30", "tap #" + kItem + "0", "tap #" + kBack,
                       "wait #" + kTile + "0"};
    // The log is a file that outlives a run, so it is removed first; otherwise hits of one run
    // would be counted in the next. Removing a file that is not there is no error.
    const auto runFresh = [&] {
        std::filesystem::remove(sdk::analytics::AnalyticsLog::shared().filePath());
        return run(session);
    };
    auto off = runFresh();
    ASSERT_TRUE(off);
    EXPECT_EQ(off->exitCode, 0) << "the keyboard goes on without analytics\n" << joined(*off);
    EXPECT_TRUE(hits().empty());

    // One value for each way to fail the identifier check: empty, containing spaces, and
    // containing a character that is neither letter, digit nor '-'.
    for (const char* wrong : {"", "UA 1 2", "UA-1;rm"}) {
        environment_["ZV_INFO_GOOGLE_ANALYTICS_ID"] = wrong;
        auto result = runFresh();
        ASSERT_TRUE(result);
        EXPECT_TRUE(hits().empty()) << wrong;
        // The item's text is still typed, so the unusable identifier switched off analytics and
        // nothing else.
        EXPECT_EQ(result->insertedTexts.size(), 1u);
    }

    environment_["ZV_INFO_GOOGLE_ANALYTICS_ID"] = "UA-1234-5";
    auto on = runFresh();
    ASSERT_TRUE(on);
    // Five events in the order of the journey: the keyboard opens, the tile, the text item, back,
    // and the close. The dimensions are cleared after each hit, so all five having cd33 and cd44
    // shows that every event brings its own. The country appears as "CL" although "CHILE" is what
    // was stored.
    EXPECT_EQ(hits(), (std::vector<std::string>{
                          "Keyboard - mydisclosure | view | open | cd33=4321 | cd44=CL",
                          "Keyboard - mydisclosure | click | Textos listos | cd33=4321 | cd44=CL",
                          "Keyboard - mydisclosure | Textos listos - message | t1 | cd33=4321 | cd44=CL",
                          "Keyboard - mydisclosure | back | Textos listos | cd33=4321 | cd44=CL",
                          // The session ends: the system takes the keyboard down.
                          "Keyboard - mydisclosure | click | close | cd33=4321 | cd44=CL",
                      }));
}

// The first run happens offline and leaves a post behind; the second, with the network and a
// receiver in place, has to deliver that post as well as its own.
TEST_F(ExtensionFixture, UserActionsReachTheReceiverAndWaitForItAcrossARestart) {
    signIn(4321, "BRAZIL");
    // A phone without a network, the receiver not there yet: the post is kept for a retry.
    int port = 0;
    {
        // Started just to obtain a port number. The server is destroyed at the end of the block,
        // which leaves the port without a listener during the offline run.
        LocalBackend::Server absent(LocalBackend::LocalBackendConfig::defaults());
        std::string error;
        ASSERT_TRUE(absent.start(error)) << error;
        port = absent.port();
    }
    // The address has to be the same in both runs, so the port is settled before the receiver that
    // will answer on it exists.
    environment_["ZV_INFO_KEYBOARD_RECEIVER_HOST_PRD"] = "http://127.0.0.1:" + std::to_string(port);
    environment_["ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN_PRD"] = "receiver-token";
    environment_["ZV_NETWORK"] = "offline";
    sdk::KeyboardSession session;
    // The short sleep keeps the session alive for a moment after the home has loaded, time in
    // which the start of the keyboard can be posted.
    session.actions = {kHomeLoaded, "sleep 0.5"};
    ASSERT_TRUE(run(session));
    environment_.erase("ZV_NETWORK");

    auto config = LocalBackend::LocalBackendConfig::defaults();
    // Takes the very port the first run was pointed at, so the kept post finds the receiver under
    // the address it was meant for.
    config.port = port;
    LocalBackend::Server receiver(config);
    std::string error;
    ASSERT_TRUE(receiver.start(error)) << error;
    // The receiver takes only posts with the receiver's token.
    ASSERT_TRUE(receiver.testClient().Put("/data-transactional-receiver/test/answers",
                                          R"({"requiredAuthorization":"Bearer receiver-token"})", "application/json"));
    session.actions = {kHomeLoaded, "tap #" + kTile + "0", "wait #" + kItem + "0 30", "tap #" + kItem + "0", "sleep 0.5"};
    ASSERT_TRUE(run(session));

    auto res = receiver.testClient().Get("/data-transactional-receiver/test/received");
    ASSERT_TRUE(res);
    // This is the receiver's own record. The home, the folder and the links still go to the
    // fixture's back end, so they do not appear in it.
    auto posts = json::parse(res->body)["received"];
    std::vector<std::string> actions;
    for (const auto& post : posts) {
        auto body = json::parse(post["body"].get<std::string>(), nullptr, false);
        actions.push_back(body.value("action", ""));
        EXPECT_EQ(post["status"], 200) << "taken under the receiver's token";
        EXPECT_EQ(body["zkId"], "4321");
        EXPECT_EQ(body["shopId"], "loja-ana");
        EXPECT_EQ(body["country"], "BR");
    }
    // The kept post and the new ones may arrive in any order, so the actions are sorted before
    // they are compared.
    std::sort(actions.begin(), actions.end());
    // Two starts, one kept from the offline run and one from the second run, and the one text
    // shared in the second run. A lost post would leave a single start, a post delivered twice
    // would give three.
    EXPECT_EQ(actions, (std::vector<std::string>{"KEYBOARD_SHARE_TEXT", "KEYBOARD_START_APP", "KEYBOARD_START_APP"}));
}

// Runs the application with a journey against the fixture's back end, on this test's data.
int walkTheApplication(const std::string& journey, const std::string& backend) {
    // A map, so that the settings below replace variables already in the environment instead of
    // adding a second entry of the same name.
    std::map<std::string, std::string> variables;
    for (char** e = environ; *e; ++e) {
        std::string entry(*e);
        // Splits at the first '=', so a value may contain more of them: "A=b=c" is the name A with
        // the value "b=c".
        auto eq = entry.find('=');
        if (eq != std::string::npos) variables[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    variables["ZV_INFO_GRAPHQL_URL"] = backend + "/graphql";
    variables["ZV_INFO_DOCUMENT_DATABASE_URL"] = backend;
    variables["ZV_INFO_REMOTE_CONFIG_URL"] = backend + "/remote-config/v1/config";
    // The home's shortcuts come from the shortcuts service, as in a walk.
    for (const char* stage : {"DEV", "HML", "PRD"}) variables[std::string("ZV_INFO_SHORTCUTS_SERVICE_URL_") + stage] = backend;
    // The pointers in envp point into these strings, so the list is completed before the first
    // pointer is taken; a later push_back could move the strings.
    std::vector<std::string> entries;
    for (const auto& [k, v] : variables) entries.push_back(k + "=" + v);
    std::vector<char*> envp;
    for (auto& entry : entries) envp.push_back(entry.data());
    envp.push_back(nullptr);
    // Named variables because argv needs writable characters that stay alive until the program has
    // been spawned.
    std::string program = sdk::test::buildPath("bin/Zadovov"), journeyFlag = "--journey", path = journey,
                outputFlag = "--journey-output", output = sdk::test::makeTempDir("sign-in-pictures");
    char* argv[] = {program.data(), journeyFlag.data(), path.data(), outputFlag.data(), output.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 1 is opened on /dev/null, which drops the program's standard output; its error
    // output still reaches the test's.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The two processes meet in one application group: what the application stores at sign-in, the
// keyboard reads, whatever group a test would name.
TEST_F(ExtensionFixture, AConsultantWhoSignedInThroughTheApplicationIsKnownToTheKeyboard) {
    // With the override gone the keyboard falls back to the group named in its own bundle, so the
    // test covers the real agreement between the two programs and not a name supplied here.
    environment_.erase("ZV_INFO_APP_GROUP_IDENTIFIER");
    // The application gets this process's environment with the back end's addresses, not
    // environment_. It must exit with 0, since without a completed sign-in the keyboard would have
    // no consultant to read.
    ASSERT_EQ(walkTheApplication(sdk::test::sourcePath("tools/journeys/sign-in.txt"), server_->baseURL()), 0);
    sdk::KeyboardSession session;
    // An Argentine consultant: the keyboard and its content speak Spanish.
    session.actions = {kHomeLoaded, "expect \"Teclado Zodod\"", "expect \"Textos listos\"", "tap #" + kTile + "0",
                       "wait #" + kItem + "0 30", "expect \"Buenos días\"", "tap #" + kItem + "0"};
    auto result = run(session);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->exitCode, 0) << joined(*result);
    EXPECT_EQ(result->insertedTexts, std::vector<std::string>{"¡Buenos días! Conoce las novedades del ciclo.\n"});
    auto requests = received();
    // Only the first request matters here, so any number from one up will do.
    ASSERT_GE(requests.size(), 1u);
    EXPECT_EQ(requests[0]["path"], "/keyboard-extension-bff/home");
    // The application stored the code as text, so this passes through integerFromText(), unlike
    // the other tests, where signIn() stores an integer.
    EXPECT_EQ(requests[0]["headers"]["userId"], "1001") << "the code she signed in with";
    EXPECT_EQ(requests[0]["headers"]["country"], "AR");
    EXPECT_EQ(requests[0]["headers"]["language"], "es-ar");
}

// The keyboard's controller in this process, over a session handed in as the host does.
std::shared_ptr<sdk::KeyboardHostContext> hostContext(const std::string& directory) {
    const std::string path = directory + "/session.json";
    // The stream is a temporary, closed at the end of this statement. The file is therefore
    // complete before the context is made from it.
    std::ofstream(path) << R"({"text": "", "hasFullAccess": false, "needsInputModeSwitchKey": true})";
    setenv("ZV_KEYBOARD_SESSION", path.c_str(), 1);
    std::string error;
    auto host = sdk::KeyboardHostContext::fromEnvironment(error);
    // The variable is taken back at once, so that nothing later in this process picks up this
    // session.
    unsetenv("ZV_KEYBOARD_SESSION");
    return host;
}

// The phone turns under the keyboard and the globe key opens the system's list of keyboards,
// from which the consultant picks another: the walk's own steps, in the keyboard's process.
TEST_F(ExtensionFixture, TurningThePhoneAndTheGlobeKeysListOfKeyboards) {
    signIn(4321, "CHILE");
    sdk::KeyboardSession session;
    // The globe key is tapped three times: the first tap opens the list, the second closes it
    // again, and the third opens it for the choice of another keyboard. The second describe step
    // runs while the list is open and supplies the names checked below.
    session.actions = {kHomeLoaded, "rotate landscape", "describe", "rotate portrait", "tap #" + kGlobe,
                       "wait #host.inputModeList", "describe", "tap #" + kGlobe, "wait-gone #host.inputModeList",
                       "tap #" + kGlobe, "tap \"English (US)\"", "wait-gone #host.inputModeList"};
    auto result = run(session);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->exitCode, 0) << joined(*result);
    const auto log = joined(*result);
    // The list names every keyboard of the phone, the one in use ticked.
    EXPECT_NE(log.find("\"Español (Latinoamérica)\""), std::string::npos) << log;
    EXPECT_NE(log.find("\"Zodod  \u2713\""), std::string::npos) << log;
    // Exactly one switch, the one chosen from the list; opening and closing it before that
    // switched nothing.
    EXPECT_EQ(result->inputModeSwitches, std::vector<std::string>{"English (US)"});
}

// Both flags default to true. That holds when the key is absent and also when its value is not a
// boolean, as with "yes" in the last case.
TEST(KeyboardHostContext, AFlagLeftOutOfTheSessionReadsAsItsDefault) {
    const std::string directory = sdk::test::makeTempDir("keyboard-session");
    struct Case {
        const char* session;
        bool hasFullAccess;
        bool needsInputModeSwitchKey;
    };
    const Case cases[] = {
        {R"({"text": ""})", true, true},
        {R"({"hasFullAccess": false})", false, true},
        {R"({"needsInputModeSwitchKey": false})", true, false},
        {R"({"hasFullAccess": "yes"})", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.session);
        const std::string path = directory + "/session.json";
        // One file is rewritten for all cases; truncating it keeps the rest of a longer earlier
        // session from trailing behind a shorter one.
        std::ofstream(path, std::ios::trunc) << c.session;
        setenv("ZV_KEYBOARD_SESSION", path.c_str(), 1);
        std::string error;
        auto host = sdk::KeyboardHostContext::fromEnvironment(error);
        unsetenv("ZV_KEYBOARD_SESSION");
        ASSERT_TRUE(host) << error;
        EXPECT_EQ(host->session().hasFullAccess, c.hasFullAccess);
        EXPECT_EQ(host->session().needsInputModeSwitchKey, c.needsInputModeSwitchKey);
    }
}

// Works on the controller directly, with a screen profile set by the test. The profile belongs to
// the one main screen of this process, so the original is saved first and put back at the end.
TEST(KeyboardViewController, TheAreaIs320PointsHighInPortraitElse180AndFollowsRotation) {
    const auto saved = sdk::Screen::main().profile();
    auto profile = saved;
    profile.size = {844, 390};
    sdk::Screen::main().setProfile(profile);
    auto host = hostContext(sdk::test::makeTempDir("keyboard"));
    ASSERT_TRUE(host);
    auto controller = std::make_shared<KeyboardViewController>(host);
    // Laying out the view loads it, which is what embeds the home and installs the height
    // constraint that the next lines read.
    controller->layoutViewIfNeeded();
    EXPECT_EQ(controller->keyboardHeightConstraint()->constant, 180);
    EXPECT_EQ(controller->keyboardHomeChildViewController()->view()->superview(), controller->view());
    // With the translation on, constraints made from the view's old frame would compete with the
    // ones that make it fill the keyboard area.
    EXPECT_FALSE(controller->keyboardHomeChildViewController()->view()->translatesAutoresizingMaskIntoConstraints);
    EXPECT_EQ(controller->keyboardHomeChildViewController()->view()->frame().height(), 180);

    // The phone turns: the platform hands the new size with its transition, whose animation
    // lays the keyboard out; the height follows the screen, not the size handed in.
    struct Transition final : sdk::ViewControllerTransitionCoordinator {
        // Stands in for the platform's coordinator: it runs the animation at once, so the new
        // layout can be checked right after the call, and counts how often it was asked to.
        int animations = 0;
        bool animateAlongsideTransition(std::function<void()> animation, std::function<void()>) override {
            ++animations;
            if (animation) animation();
            return true;
        }
    } transition;
    profile.size = {390, 844};
    sdk::Screen::main().setProfile(profile);
    // The size passed in is the old landscape one on purpose, while the screen already says 390 by
    // 844. A height taken from the argument would stay at 180; the expected 320 can come only from
    // the screen.
    controller->viewWillTransition({844, 390}, transition);
    EXPECT_EQ(transition.animations, 1);
    EXPECT_EQ(controller->keyboardHeightConstraint()->constant, 320);
    // The area sits at the bottom of the screen: 844 - 320 puts its top at 524, over the full
    // width of 390.
    EXPECT_EQ(controller->view()->frame(), sdk::Rect(0, 844 - 320, 390, 320));
    EXPECT_EQ(controller->keyboardHomeChildViewController()->view()->frame().height(), 320);
    // A square screen is not narrower than tall, so it counts with landscape and gives 180.
    profile.size = {500, 500};
    sdk::Screen::main().setProfile(profile);
    EXPECT_EQ(KeyboardViewController::keyboardHeight(), 180);
    sdk::Screen::main().setProfile(saved);
    RovadaKeyboard::RovadaKeyboard::reset();
}

// Sends one screen view and one event through the real sink and reads back what the service's
// tracker recorded.
TEST(RovadaKeyboardAnalytics, NumericDimensionKeysBecomeDimensionsAndScreenNamesStay) {
    setenv("ZV_INFO_GOOGLE_ANALYTICS_ID", "UA-77-1", 1);
    sdk::analytics::HitAnalytics::shared().resetForTesting();
    auto& analytics = RovadaKeyboardAnalytics::shared();
    // The sink is shared by the process and remembers its first lookup, so it must forget that
    // before the identifier set above is read.
    analytics.resetForTesting();
    analytics.track(RovadaCore::AnalyticScreenView("Keyboard home", {}, std::nullopt));
    RovadaCore::AnalyticsEventParameters parameters;
    // Of these keys only "33" is a dimension number; "abc" and the empty key drop out, and the
    // event itself is still sent.
    parameters.customDimensions = std::map<std::string, std::string>{{"33", "1"}, {"abc", "x"}, {"", "y"}};
    analytics.track(RovadaCore::AnalyticEvent(std::nullopt, std::nullopt, "c", "a", "l", 3, parameters));
    auto tracker = sdk::analytics::HitAnalytics::shared().defaultTracker();
    ASSERT_TRUE(tracker);
    auto sent = tracker->hits();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].customDimensions, (std::map<int, std::string>{{33, "1"}}));
    // The event names no screen. It has this one because the screen view before it left the name
    // on the tracker.
    EXPECT_EQ(sent[1].screenName, "Keyboard home");
    EXPECT_EQ(sent[1].value, 3);
    unsetenv("ZV_INFO_GOOGLE_ANALYTICS_ID");
    // Without this the tracker made earlier would still be returned, and analytics would look
    // enabled after the identifier is gone.
    analytics.resetForTesting();
    EXPECT_FALSE(analytics.isEnabled());
    for (const char* id : {"UA-1-2", "G-ABC123"}) EXPECT_TRUE(RovadaKeyboardAnalytics::isUsableTrackingIdentifier(id));
    for (const char* id : {"", "UA 1", "ua/1"}) EXPECT_FALSE(RovadaKeyboardAnalytics::isUsableTrackingIdentifier(id));
}

// Uses a suite name of its own, apart from the one the fixture writes to. The first two checks
// need it empty: the code then reads as 0 and the country as none.
TEST(RovadaUserDataProvider, ReadsTheSharedKeys) {
    auto suite = sdk::UserDefaults::suite("group.test.provider");
    RovadaUserDataProvider provider(suite);
    EXPECT_EQ(provider.consultantCode(), 0);
    EXPECT_EQ(provider.country(), std::nullopt);
    // The two spellings of Brazil in mixed and lower case show that the match is exact, and also
    // that the value stored just before them is not carried over.
    struct Case { const char* stored; std::optional<RovadaCore::Language> country; };
    for (const auto& c : {Case{"MALAYSIA", RovadaCore::Language::malaysia}, Case{"PERU", RovadaCore::Language::peru},
                          Case{"Brazil", std::nullopt}, Case{"brazil", std::nullopt}}) {
        suite->set(sdk::PropertyValue(std::string(c.stored)), RovadaUserDataProvider::countryKey);
        EXPECT_EQ(provider.country(), c.country) << c.stored;
    }
    // The integer form is checked first, because the texts below are stored under the same key and
    // replace it.
    suite->set(sdk::PropertyValue(std::int64_t{99}), RovadaUserDataProvider::consultantCodeKey);
    EXPECT_EQ(provider.consultantCode(), 99);
    // The application stores the code she signed in with as text.
    struct Text {
        const char* stored;
        long long code;
    };
    // Each text exercises one part of the parser: plain digits, leading white space, a sign,
    // digits followed by letters, no digits, nothing at all, and overflow. The twenty nines clamp
    // at the nineteenth, where 999999999999999999 exceeds the limit of 922337203685477579.
    for (const auto& c : {Text{"1001", 1001}, Text{" 42", 42}, Text{"-7", -7}, Text{"12ab", 12}, Text{"demo", 0},
                          Text{"", 0}, Text{"99999999999999999999", std::numeric_limits<long long>::max()}}) {
        suite->set(sdk::PropertyValue(std::string(c.stored)), RovadaUserDataProvider::consultantCodeKey);
        EXPECT_EQ(provider.consultantCode(), c.code) << c.stored;
    }
    // No suite gives no value, which callers can tell apart from the 0 of a suite that holds no
    // code.
    RovadaUserDataProvider withoutSuite(nullptr);
    EXPECT_EQ(withoutSuite.consultantCode(), std::nullopt);
}

}  // namespace
}  // namespace RovadaKeyboardExtension::keyboard_extension_test
