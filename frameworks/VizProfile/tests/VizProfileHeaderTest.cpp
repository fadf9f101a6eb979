// VizProfileHeaderTest.cpp — the header screen driven like a user against a fake repository.
#include <VizProfile/VizProfile.h>

#include <gtest/gtest.h>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/TextMeasurement.h>

#include <VizCommon/Localization.h>

#include "VizProfilePresenter.h"
#include "VizProfileView.h"

namespace viz_profile_header_test {

using namespace VizProfile;

namespace {

// Drives the header through its real presenter, controller and views, with fakes only at the two
// ends. The repository fake records each request and holds its callback until a test answers it,
// so a test can look at the screen before and after the response. The delegate fake logs taps in
// order. Most tests build the header with the fixture's make, which loads the view and so sends
// the first request; the last one goes through the factory instead.
struct FakeRepository final : VizProfileRepositoryType {
    std::vector<VizProfileRequest> requests;
    std::vector<ProfileCallback> pending;
    void loadItems(const VizProfileRequest& request, ProfileCallback callback) override {
        requests.push_back(request);
        pending.push_back(std::move(callback));
    }
    // Answers the oldest waiting request, so a test must have one pending. The callback leaves the
    // list before it runs, which keeps the list consistent if the callback starts another request.
    void answer(ProfileResult result) {
        auto callback = std::move(pending.front());
        pending.erase(pending.begin());
        callback(std::move(result));
    }
};

// Keeps one log for both kinds of tap, so a test can check their order too. Buttons are logged by
// the raw value of their id and a tap on the profile as "detail".
struct Taps final : VizProfileDelegate {
    std::vector<std::string> log;
    void didTapImpersonationButton(ButtonId id) override { log.emplace_back(buttonId::rawValue(id)); }
    void didTapAccessProfileDetail() override { log.emplace_back("detail"); }
};

// Expected texts come from the module's own localized strings, so the tests don't depend on the
// wording or the language.
std::string text(const char* key) { return VizCommon::localized(key, sdk::Bundle::forModule("VizProfile")); }

class HeaderTest : public ::testing::Test {
protected:
    // The country is a stored user default, which outlives a test; TearDown removes it so that it
    // doesn't reach the next one.
    void SetUp() override { sdk::UserDefaults::standard().set(sdk::PropertyValue("CHILE"), "country"); }
    void TearDown() override { sdk::UserDefaults::standard().removeObject("country"); }

    // Loading the view makes the presenter request the profile, so one callback is waiting in the
    // repository when this returns.
    std::shared_ptr<VizProfileViewController> make(VizProfileRequest request, ProfileConfiguration configuration) {
        auto presenter = std::make_shared<VizProfilePresenter>(repository, request, configuration, taps);
        auto controller = VizProfileViewController::make(presenter);
        controller->loadViewIfNeeded();
        return controller;
    }
    static VizProfileRequest request(Brand brand, bool impersonated) {
        VizProfileRequest r;
        r.code = "CN";
        r.flavor = brand;
        r.isImpersonated = impersonated;
        return r;
    }
    static VizProfileResponse answer(const char* colour, std::vector<ButtonInfo> buttons = {}) {
        return VizProfileResponse{LevelResponse{colour}, std::move(buttons)};
    }

    std::shared_ptr<FakeRepository> repository = std::make_shared<FakeRepository>();
    std::shared_ptr<Taps> taps = std::make_shared<Taps>();
};

}  // namespace

TEST_F(HeaderTest, ComposesTheLevelLinePerBrandAndImpersonation) {
    struct Case {
        const char* name;
        Brand brand;
        bool impersonated;
        std::optional<std::string> level;
        std::string line;
    };
    // A missing level and an empty one must give the same line. The impersonated cases pass "Oro"
    // as well, yet the expected line leaves it out.
    const Case cases[] = {
        {"zodod with level", Brand::zodod, false, "Oro", text("profile.current_level") + " Oro"},
        {"vivozi with level", Brand::vivozi, false, "Oro", text("profile.current_level_vivozi") + " Oro"},
        {"no level", Brand::varavo, false, std::nullopt, text("profile.goto_profile")},
        {"empty level", Brand::zodod, false, std::string(), text("profile.goto_profile")},
        {"impersonated zodod", Brand::zodod, true, "Oro", text("profile.name")},
        {"impersonated vivozi", Brand::vivozi, true, "Oro", text("profile.current_level_vivozi")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto controller = make(request(c.brand, c.impersonated), ProfileConfiguration("Ana Souza", c.level));
        auto view = controller->vizProfileView();
        EXPECT_EQ(view->consultantView->levelLabel->text(), c.line);
        EXPECT_EQ(view->consultantView->nameLabel->text(), "Ana Souza");
        // The first letters of "Ana" and "Souza".
        EXPECT_EQ(view->consultantView->avatar->label->text(), "AS");
    }
}

TEST_F(HeaderTest, ReloadingWithoutANewConfigurationComposesTheSameLine) {
    auto controller = make(request(Brand::zodod, false), ProfileConfiguration("Ana", std::string("Oro")));
    // Neither reload brings a configuration, so both work from the stored one. If the line were
    // composed from the line already shown, its prefix would appear twice.
    controller->presenter()->reloadAction(std::nullopt, std::nullopt);
    controller->presenter()->reloadAction(request(Brand::zodod, false), std::nullopt);
    EXPECT_EQ(controller->vizProfileView()->consultantView->levelLabel->text(), text("profile.current_level") + " Oro");
    // One request from loading the view and one from each of the two reloads.
    EXPECT_EQ(repository->requests.size(), 3u);
}

TEST_F(HeaderTest, TheServerColourPaintsTheBandUnlessTheBrandColourOverridesIt) {
    auto withLevel = make(request(Brand::zodod, false), ProfileConfiguration("Ana", std::string("Oro")));
    repository->answer(answer("#112233"));
    // The hex pairs 11, 22 and 33 are 17, 34 and 51 in decimal.
    EXPECT_EQ(withLevel->vizProfileView()->headerView->backgroundColor(), sdk::Color::rgb255(0x11, 0x22, 0x33));

    // Without a level the server's valid colour isn't used. The expected colour is the zodod one
    // although the request names another brand.
    auto noLevel = make(request(Brand::varavo, false), ProfileConfiguration("Ana"));
    repository->answer(answer("#112233"));
    EXPECT_EQ(noLevel->vizProfileView()->headerView->backgroundColor(), colorFromHex(zododHexColor));

    auto badColour = make(request(Brand::vivozi, false), ProfileConfiguration("Ana", std::string("Oro")));
    // The colour lacks its leading "#", so it can't be read as "#RRGGBB" and the band shows the
    // view's default colour.
    repository->answer(answer("112233"));
    EXPECT_EQ(badColour->vizProfileView()->headerView->backgroundColor(), VizDS::VizColors::primary());
}

TEST_F(HeaderTest, AServerErrorTakesTheDefaultBrandColourAndKeepsTheButtons) {
    auto controller = make(request(Brand::vivozi, false), ProfileConfiguration("Ana", std::string("Oro")));
    // The first answer puts one button in the row, so the failure that follows has something to
    // keep.
    repository->answer(answer("#112233", {{"leaveImpersonation", "Volver"}}));
    controller->presenter()->reloadAction(std::nullopt, std::nullopt);
    repository->answer(sdk::failure(VizNetwork::VizNetworkError::timeout()));
    auto view = controller->vizProfileView();
    // After an error the band takes the zodod colour even though the brand is vivozi.
    EXPECT_EQ(view->headerView->backgroundColor(), colorFromHex(zododHexColor));
    EXPECT_EQ(view->impersonateView->buttonStackView->arrangedSubviews().size(), 1u);
}

TEST_F(HeaderTest, ShowsExactlyTheListedButtonsAndReportsEachTap) {
    auto controller = make(request(Brand::zodod, false), ProfileConfiguration("Ana", std::string("Oro")));
    auto root = controller->view();
    repository->answer(answer("#112233", {}));
    // An empty first list leaves the button row out of the card, so a search from the root can't
    // reach its stack.
    EXPECT_FALSE(sdk::finder::findByIdentifier(root, "buttonStackView"));

    repository->requests.clear();
    controller->presenter()->reloadAction(std::nullopt, std::nullopt);
    // The third id, "x", is none of the known ones and checks the fallback to the access button.
    repository->answer(answer("#112233", {{"changeImpersonation", "Cambiar"}, {"leaveImpersonation", "Volver"}, {"x", "Otro"}}));
    auto stack = controller->vizProfileView()->impersonateView->buttonStackView;
    ASSERT_EQ(stack->arrangedSubviews().size(), 3u);
    EXPECT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(root, "profile_change_zk_button")));
    EXPECT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(root, "profile_leave_zk_button")));
    // This button is found by its caption, which comes from the list. Its tap is logged as
    // "impersonate", the action of the button it falls back to, and not as "x".
    EXPECT_TRUE(sdk::finder::tap(sdk::finder::findByText(root, "Otro")));
    EXPECT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(root, "cardStackView")));
    EXPECT_EQ(taps->log, (std::vector<std::string>{"changeImpersonation", "leaveImpersonation", "impersonate", "detail"}));

    // A later empty list leaves the buttons; the same id twice shows one button with the later caption.
    controller->presenter()->reloadAction(std::nullopt, std::nullopt);
    repository->answer(answer("#112233", {}));
    // The three buttons are those of the previous answer, since an empty list doesn't clear the
    // row.
    EXPECT_EQ(stack->arrangedSubviews().size(), 3u);
    controller->presenter()->reloadAction(std::nullopt, std::nullopt);
    repository->answer(answer("#112233", {{"impersonate", "A"}, {"impersonate", "B"}}));
    ASSERT_EQ(stack->arrangedSubviews().size(), 1u);
    EXPECT_EQ(controller->vizProfileView()->impersonateView->buttonAccessAsZK->currentTitle(), "B");
}

TEST_F(HeaderTest, TheButtonsOfTheRowReadApartAndWhole) {
    auto controller = make(request(Brand::zodod, true), ProfileConfiguration("Marta", std::string("Oro")));
    repository->answer(answer("#112233", {{"changeImpersonation", "Cambiar de consultora"}, {"leaveImpersonation", "Volver a mi perfil"}}));
    auto row = controller->vizProfileView()->impersonateView;
    // The header on a phone's width.
    controller->view()->setFrame({0, 0, 390, 844});
    controller->view()->layoutIfNeeded();
    // The card is inset by 12 points on each side, so at a width of 390 the row should be about
    // 366 wide. The check makes sure that layout has run before the buttons are measured.
    ASSERT_GT(row->frame().width(), 300);
    const auto& buttons = row->buttonStackView->arrangedSubviews();
    ASSERT_EQ(buttons.size(), 2u);
    // Each title is drawn whole, centred in its button.
    std::vector<std::pair<double, double>> titles;
    for (const auto& view : buttons) {
        auto button = std::dynamic_pointer_cast<sdk::Button>(view);
        ASSERT_TRUE(button);
        const auto frame = button->frame();
        // The space left for the title: the button's frame without the 8 points of padding on each
        // side.
        const auto box = frame.inset(button->titleEdgeInsets);
        auto label = button->titleLabel();
        // Measured with the font as shrunk to fit the box; at full size a long title could seem
        // too wide although it is drawn smaller.
        const double text = sdk::TextMeasurement::measure(button->currentTitle(), label->fontFitting(box.width())).width;
        // Half a point of tolerance absorbs rounding in layout and text measurement.
        EXPECT_LE(text, box.width() + 0.5) << button->currentTitle();
        // The left and right edges of a title centred in its button. Both frames are in the
        // stack's coordinates, so edges of different buttons can be compared directly.
        titles.emplace_back(frame.midX() - text / 2, frame.midX() + text / 2);
    }
    // Between the two titles there is room: they read as two captions, not one line.
    EXPECT_GE(titles[1].first - titles[0].second, 2 * ImpersonateView::buttonSidePadding - 0.5);
}

TEST_F(HeaderTest, TheFactoryBuildsAHeaderThatLoadsOnlyWhenItsViewLoads) {
    // This address can't be parsed, so no target is built and the repository reports the failure
    // before loadItems returns. The test therefore needs neither a network nor a wait.
    VizProfileConfig::shared().configure(Environment::mock("http://[bad", ""));
    ProfileFactory factory(taps, request(Brand::zodod, false), ProfileConfiguration("Ana Souza", std::string("Oro")));
    auto header = factory.create();
    ASSERT_TRUE(header);
    EXPECT_FALSE(header->viewController()->isViewLoaded());
    // Reloads before the view exists. The new configuration has to be kept until the view loads,
    // which is why "Bia Lima" is expected below and not the name given to the factory.
    header->reloadAction()(request(Brand::vivozi, true), ProfileConfiguration("Bia Lima"));
    auto controller = std::static_pointer_cast<VizProfileViewController>(header->viewController());
    EXPECT_EQ(controller->vizProfileView()->consultantView->nameLabel->text(), "Bia Lima");
    // The bad address fails at once: the band takes the fallback colour.
    EXPECT_EQ(controller->vizProfileView()->headerView->backgroundColor(), colorFromHex(zododHexColor));
    // The configuration is shared by the whole process, so the mock environment is replaced before
    // other tests run.
    VizProfileConfig::shared().configure(Environment::prd());
}

}  // namespace viz_profile_header_test
