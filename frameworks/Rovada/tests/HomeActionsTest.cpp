// HomeActionsTest.cpp — the home's taps on what its last load showed: banners, see-all of content
// and magazine sections, items by type (web addresses only over http or https), with their
// analytics events.
#include <Rovada/HomeLoading.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "SetupTestSupport.h"

namespace home_actions_test {

using namespace Rovada;

namespace {

// Records what the interactor asks of the home instead of drawing it. Both an error and a list of
// content sections set done, so a wait on it ends however the load turns out; gates keeps the
// navigations in tap order.
class Presenter final : public HomePresenting {
public:
    void startLoading() override {}
    void present(const sdk::Error&, bool) override { done = true; }
    void present(const std::vector<HomeBanner>&) override {}
    void present(const std::vector<HomeContentSection>&) override { done = true; }
    void presentSearchButton() override {}
    void presentStoriesButton() override {}
    void presentModuleGreetings() override {}
    void navigate(const HomeGate& gate) override { gates.push_back(gate); }
    bool done = false;
    std::vector<HomeGate> gates;
};

// Answers inside fetchSettings itself, before it returns, with an empty optional, so the load goes
// on without any brand's configuration and no second reply has to be queued for it.
class Settings final : public SettingsInteractorProtocol {
public:
    void fetchSettings(std::int64_t, bool, Completion completion) override {
        completion(std::optional<std::vector<BrandSettings>>());
    }
    std::optional<std::vector<BrandTheme>> getThemes() const override { return std::nullopt; }
};

TEST(HomeActions, TapsLeadWhereTheirItemsSayAndSendTheirEvents) {
    // This is a plain TEST without a fixture, so it resets the process-wide Rovada state itself,
    // here and again at the end.
    RovadaTest::resetState();
    RovadaTest::Backend backend;
    setenv("ZV_INFO_ROVADA_MOCK_ENDPOINT", (backend.url() + "/consultants-conversion-backend").c_str(), 1);
    RovadaServices::environment = RovadaEnvironment::mock;
    auto host = std::make_shared<RovadaTest::RecordingHostTracker>();
    RovadaServices::analyticsTracker = host;
    // The reply has to be queued before fetchContent asks for it. Section s1 is an ordinary one
    // with three items, and s2 is marked sectionDuridi and holds none, which still lets its
    // see-all be tapped.
    backend.queueConversion({{200, R"({"data":{"shareableLink":{"link":"x"},"myDisclosureTexts":[],"content":[
        {"id":"s1","name":"Posts","headerTitle":"","linkMoreTitle":"","sectionDuridi":false,"items":[
          {"id":"i1","name":"a","type":"image"},{"id":"i2","name":"b","type":"external_link","fileUrl":"https://www.zadovov.com/x"},
          {"id":"i3","name":"c","type":"sessao"}]},
        {"id":"s2","name":"","headerTitle":"Revistas","linkMoreTitle":"","sectionDuridi":true,"items":[]}]}})"}});
    auto presenter = std::make_shared<Presenter>();
    auto interactor = std::make_shared<HomeInteractor>(presenter, std::make_shared<HomeService>(),
                                                       std::make_shared<RovadaHomeConfigurationRepository>(),
                                                       std::make_shared<DependencyContainer>(), 1, std::make_shared<Settings>());
    interactor->fetchContent();
    // The taps below address sections and items by index in the loaded list, so they have to wait
    // until the load has reported back.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return presenter->done; }));

    interactor->showContentSection(0);
    interactor->showContentSection(1);
    interactor->showContentItem(0, 0);
    interactor->showContentItem(0, 1);
    // Item i3, of type sessao, leads nowhere but still sends its click. That is why six taps give
    // five gates and six events, and why gates[4] belongs to the stories tap.
    interactor->showContentItem(0, 2);
    interactor->showStories();
    ASSERT_EQ(presenter->gates.size(), 5u);
    EXPECT_EQ(presenter->gates[0].kind, HomeGate::Kind::contentSection);
    EXPECT_EQ(presenter->gates[0].section, (ContentSectionRef{"s1", "Posts"}));
    // sectionDuridi alone separates this gate from the first one: true leads to magazineSection,
    // false to contentSection.
    EXPECT_EQ(presenter->gates[1].kind, HomeGate::Kind::magazineSection);
    EXPECT_EQ(presenter->gates[2].kind, HomeGate::Kind::image);
    EXPECT_EQ(presenter->gates[2].sectionTitle, "Posts");
    EXPECT_EQ(presenter->gates[3].kind, HomeGate::Kind::webView);
    EXPECT_EQ(presenter->gates[4].kind, HomeGate::Kind::stories);
    std::vector<std::string> labels;
    for (const auto& event : host->events) labels.push_back(event.action() + ":" + event.label());
    // The see-all label is the section's visible title: s1 has an empty headerTitle and gives its
    // name, Posts, while s2 has an empty name and gives its headerTitle, Revistas. Item clicks
    // carry the item's id.
    EXPECT_EQ(labels, (std::vector<std::string>{"see all:Posts", "see all:Revistas", "click:i1", "click:i2", "click:i3",
                                                "click:start"}));
    unsetenv("ZV_INFO_ROVADA_MOCK_ENDPOINT");
    RovadaTest::resetState();
}

}  // namespace

}  // namespace home_actions_test
