// ContentSearchSceneTest.cpp — the search driven as a consultant would: term validation by
// user-perceived characters, a new search replacing an older one whose late answer is dropped,
// paging by tens, filters re-running the search with the chosen keys, empty and error states,
// and opening results.
#include <Rovada/ContentSearchScene.h>

#include <gtest/gtest.h>

#include "SetupTestSupport.h"

namespace content_search_scene_test {

using namespace Rovada;

namespace {

// Runs the search interactor with no network and no views. HeldService keeps the completion of
// each search instead of answering, and Presenter records what the interactor wants shown, so a
// test decides when and in what order answers arrive by calling the completions itself. Searches
// and pages are numbered in calls in the order they were asked for, and a request that must not be
// made shows as an unchanged count. Filter options are answered at once, so they are there as soon
// as the interactor has asked.
struct Call {
    std::string term;
    std::vector<CategoryOption> categories;
    std::int64_t page;
    ContentSearchServicing::SearchCompletion completion;
};

class HeldService final : public ContentSearchServicing {
public:
    void fetchContent(const std::string& term, const std::vector<CategoryOption>& categories,
                      const std::vector<SubBrandOption>&, std::int64_t page, std::int64_t,
                      SearchCompletion completion) override {
        calls.push_back({term, categories, page, std::move(completion)});
    }
    void fetchFilterOptions(OptionsCompletion completion) override {
        RovadaCore::NestedDataResponse<ContentSearchFilterOptionsResponse> reply;
        // The first list holds the categories and the second the sub-brands. Each option is the
        // name shown followed by the key searched with, and the two differ for Perfume so that a
        // mix-up would show.
        reply.data.contentFilterTypes = {{{"Make", "make"}, {"Perfume", "perf"}}, {{"Una", "una"}}};
        completion(reply);
    }
    // The prefix marks which answer an item came from: items(2, "perfume-") gives perfume-0 and
    // perfume-1. A count of 0 gives the answer of a search that found nothing.
    static ContentSearchResponse items(int count, const std::string& prefix) {
        ContentSearchResponse response;
        for (int i = 0; i < count; ++i) {
            ContentItem item;
            item.id = prefix + std::to_string(i);
            item.name = "n";
            item.type = ContentItemType::image;
            response.items.push_back(item);
        }
        return response;
    }
    std::vector<Call> calls;
};

class Presenter final : public ContentSearchPresenting {
public:
    // The list replaces the one before, so after a second page it has to hold the results of both
    // pages.
    void present(const std::vector<ContentItem>& list) override { items = list; }
    void presentEmptyState() override { empty = true; }
    void present(const RovadaCore::HttpRequestError& error) override { errors.push_back(error.description()); }
    void presentPicker(const FilterOptionPickerData& data) override { pickers.push_back(data); }
    void startLoading() override {}
    void stopLoading() override {}
    void presentValidationMessage(const std::string& message) override { messages.push_back(message); }
    void clearResults() override { items.clear(); }
    void dismissKeyboard() override {}
    void focusSearchField() override {}
    void setFilterOptionsHidden(bool hidden) override { filtersHidden = hidden; }
    void setSubBrandsFilterSelected(bool) override {}
    void setCategoriesFilterSelected(bool selected) override { categoriesSelected = selected; }
    void route(const ContentItemGate& gate) override { routes.push_back(gate); }
    std::vector<ContentItem> items;
    // Set when the empty state is shown and not cleared again, so it tells that it was shown at
    // some point.
    bool empty = false;
    // Starts as hidden, so a false here proves that the interactor asked for the filters to be
    // shown.
    bool filtersHidden = true;
    bool categoriesSelected = false;
    std::vector<std::string> errors, messages;
    std::vector<FilterOptionPickerData> pickers;
    std::vector<ContentItemGate> routes;
};

class ContentSearchSceneTest : public RovadaTest::ResetTest {
protected:
    // The toggle is stored before the interactor is made and asked for its filters, so whichever
    // step reads it finds this test's value.
    std::shared_ptr<ContentSearchInteractor> make(bool filters = true) {
        RovadaSettings::shared().togglesSettings =
            RovadaTest::toggles({{"md_search_category_sub_brands", filters ? "true" : "false"}});
        auto interactor = std::make_shared<ContentSearchInteractor>(presenter, service, std::make_shared<DependencyContainer>());
        interactor->fetchFilters();
        return interactor;
    }
    std::shared_ptr<HeldService> service = std::make_shared<HeldService>();
    std::shared_ptr<Presenter> presenter = std::make_shared<Presenter>();
};

TEST_F(ContentSearchSceneTest, TermsNeedThreeUserPerceivedCharacters) {
    auto interactor = make();
    interactor->fetchResults(std::nullopt);
    interactor->fetchResults(std::string("ab"));
    // Each character is a letter with a combining accent. Counting code points would give 4 and
    // counting bytes 6, and both would wrongly let the term through.
    interactor->fetchResults(std::string("e\u0301e\u0301"));  // two characters in four code points
    EXPECT_EQ(presenter->messages,
              (std::vector<std::string>{"DIGITE UMA PALAVRA OU CÓDIGO PARA BUSCAR", "DIGITE NO MÍNIMO 3 CARACTERES",
                                        "DIGITE NO MÍNIMO 3 CARACTERES"}));
    EXPECT_TRUE(service->calls.empty());
    // Four characters as a reader sees them, so the search goes out; pages are numbered from 0.
    interactor->fetchResults(std::string("açaí"));
    ASSERT_EQ(service->calls.size(), 1u);
    EXPECT_EQ(service->calls[0].page, 0);
}

TEST_F(ContentSearchSceneTest, ALateAnswerOfAReplacedSearchIsDropped) {
    auto interactor = make();
    interactor->fetchResults(std::string("batom"));
    interactor->fetchResults(std::string("perfume"));
    // The newer search is answered first. The older answer that follows must neither replace these
    // two results nor be added to them.
    service->calls[1].completion(HeldService::items(2, "perfume-"));
    service->calls[0].completion(HeldService::items(10, "batom-"));  // arrives last
    ASSERT_EQ(interactor->items().size(), 2u);
    EXPECT_EQ(presenter->items[0].id, "perfume-0");
}

TEST_F(ContentSearchSceneTest, PagesLoadByTensAndFiltersSearchAgainWithTheChosenKeys) {
    auto interactor = make();
    interactor->fetchResults(std::string("batom"));
    service->calls[0].completion(HeldService::items(10, "a"));
    EXPECT_FALSE(presenter->filtersHidden);
    // Ten results fill rows 0 to 9: row 8 is not yet the last and asks for nothing, row 9 is and
    // asks for page 1.
    interactor->loadNextPageIfNeeded(8);
    EXPECT_EQ(service->calls.size(), 1u);
    interactor->loadNextPageIfNeeded(9);
    ASSERT_EQ(service->calls.size(), 2u);
    EXPECT_EQ(service->calls[1].page, 1);
    service->calls[1].completion(HeldService::items(4, "b"));
    EXPECT_EQ(presenter->items.size(), 14u);
    // Row 19 would be the last one had the second page been full. It held 4, fewer than ten, so
    // paging has ended and nothing is asked.
    interactor->loadNextPageIfNeeded(19);
    EXPECT_EQ(service->calls.size(), 2u);

    interactor->showCategoriesPicker();
    ASSERT_EQ(presenter->pickers.size(), 1u);
    EXPECT_EQ(presenter->pickers[0].options, (std::vector<std::string>{"Make", "Perfume"}));
    // The selection is given as positions in the picker's options, so 1 is Perfume, and its key
    // "perf" is what reaches the service. The changed filter starts again from page 0.
    interactor->updateSelectedCategories({1});
    EXPECT_TRUE(presenter->categoriesSelected);
    ASSERT_EQ(service->calls.size(), 3u);
    EXPECT_EQ(service->calls[2].page, 0);
    ASSERT_EQ(service->calls[2].categories.size(), 1u);
    EXPECT_EQ(service->calls[2].categories[0].searchKey, "perf");
    // Calling a completion that was already used plays the part of a page still on its way when
    // the filter changed.
    service->calls[1].completion(HeldService::items(10, "late"));  // of the unfiltered search: dropped
    service->calls[2].completion(HeldService::items(0, "c"));
    EXPECT_TRUE(presenter->empty);
    EXPECT_TRUE(interactor->items().empty());
}

TEST_F(ContentSearchSceneTest, FailuresShowTheirBlocksAndOnlyImagesAndGifsOpen) {
    // With the filters switched off there are no options to offer, so asking for a picker presents
    // none.
    auto interactor = make(false);
    interactor->showSubBrandsPicker();
    EXPECT_TRUE(presenter->pickers.empty());
    interactor->fetchResults(std::string("batom"));
    service->calls[0].completion(sdk::failure(RovadaCore::HttpRequestError(RovadaCore::HttpAdapterError::noInternet())));
    EXPECT_EQ(presenter->errors.size(), 1u);
    EXPECT_EQ(ContentSearchTexts::failure(true)[0].title, "Sem internet :(");
    // The texts are looked up when asked for, so a change of language shows at once without a new
    // interactor.
    RovadaServices::language = RovadaCore::Language::malaysia;
    EXPECT_EQ(ContentSearchTexts::notFound()[1].title, "Suggestion:");

    interactor->fetchResults(std::string("batom"));
    auto response = HeldService::items(3, "i");
    response.items[1].type = ContentItemType::gif;
    response.items[2].type = ContentItemType::video;
    service->calls[1].completion(response);
    EXPECT_TRUE(presenter->filtersHidden);
    // The rows are an image, a GIF and a video in turn. All three are selected and two routes come
    // out, so the video is passed over without a message or a route.
    for (std::size_t row = 0; row < 3; ++row) interactor->selectItem(row);
    ASSERT_EQ(presenter->routes.size(), 2u);
    EXPECT_EQ(presenter->routes[0].kind, ContentItemGate::Kind::image);
    EXPECT_EQ(presenter->routes[1].kind, ContentItemGate::Kind::gif);
}

}  // namespace

}  // namespace content_search_scene_test
