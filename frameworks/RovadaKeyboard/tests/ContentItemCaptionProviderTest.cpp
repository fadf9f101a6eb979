/*
 * Checks which text the caption provider gives for an item, and which link it builds to a shop's
 * home page. Fixture wires the provider to a fake digital space and a fake link service, both of
 * which the tests change between calls. The link service records its request at once but answers
 * through the main queue, so a result that needs a link arrives only after the queue has run. Its
 * recorded requests also show where the provider must not ask for a link at all.
 */
#include <RovadaKeyboard/ContentItemCaptionProvider.h>

#include <gtest/gtest.h>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/testing/Testing.h>

namespace RovadaKeyboard::content_item_caption_provider_test {
namespace {

using Error = ContentItemCaptionProviderError;
using Caption = sdk::Result<std::string, Error>;

// The fields are read on each call, so a test can change the shop or configuration after the
// provider has been made.
class FakeDigitalSpace final : public HasDigitalSpace {
public:
    std::optional<DigitalSpaceConfiguration> configuration;
    std::optional<DigitalSpaceShop> shop;
    std::optional<DigitalSpaceConfiguration> digitalSpaceConfiguration() const override { return configuration; }
    std::optional<DigitalSpaceShop> digitalSpaceShop() const override { return shop; }
};

// Answers on the main queue with a short link, or fails.
class FakeShortenLinkService final : public ShortenLinkServicing {
public:
    bool fails = false;
    std::vector<std::string> requestedLinks;  // the long link or the item id
    std::vector<std::string> identifiers;
    void fetchShortenLink(const std::string& url, const std::string& digitalSpace, Completion completion) override {
        answer(url, digitalSpace, std::move(completion));
    }
    void fetchShortenLink(const ContentItem& item, const std::string& digitalSpace, Completion completion) override {
        answer(item.id, digitalSpace, std::move(completion));
    }

private:
    // Both overloads end here, so the two kinds of request share one record. The request is
    // recorded before the answer is posted, which lets a test check it without waiting for the
    // link.
    void answer(const std::string& what, const std::string& id, Completion completion) {
        requestedLinks.push_back(what);
        identifiers.push_back(id);
        // Copied now, so the answer follows the setting at the time of the request and the posted
        // block does not touch this object.
        bool failing = fails;
        sdk::DispatchQueue::main().async([failing, completion] {
            if (failing) completion(sdk::failure(RovadaCore::HttpRequestError(RovadaCore::HttpAdapterError::noInternet())));
            else completion(ShortenLinkResponse{"https://s.test/x"});
        });
    }
};

// The provider is initialised from space and service, so it must stay declared after them.
struct Fixture {
    std::shared_ptr<FakeDigitalSpace> space = std::make_shared<FakeDigitalSpace>();
    std::shared_ptr<FakeShortenLinkService> service = std::make_shared<FakeShortenLinkService>();
    ContentItemCaptionProvider provider{space, service};

    Fixture() {
        DigitalSpaceConfiguration configuration;
        configuration.texts.shareLinkMagazineText = "Na minha loja: ";
        configuration.texts.shareSocialMagazineText = "Revista: ";
        // The :id_consultora part is where the provider puts the shop id; with "ana" the path
        // starts as /s/ana.
        configuration.links.homeDigitalSpace = "/s/:id_consultora?ref=1";
        space->configuration = configuration;
        space->shop = DigitalSpaceShop{"ana"};
    }
    // Works for an answer given inside the call as well as for one posted to the main queue: the
    // optional stays empty until the completion has run, and the wait ends as soon as it is
    // filled.
    Caption caption(const ContentItem& item) {
        std::optional<Caption> result;
        provider.caption(item, [&](Caption c) { result.emplace(std::move(c)); });
        sdk::test::runMainQueueUntil([&] { return result.has_value(); });
        return *result;
    }
};

ContentItem item(std::optional<ContentItemType> type) {
    ContentItem i;
    i.id = "i1";
    i.type = type;
    return i;
}

// A text gets a line break after it and a video's address does not. An empty text is still a text
// and gives "\n"; only an absent one is an error.
TEST(ContentItemCaptionProvider, TextsAndVideosAreTypedAsReceived) {
    Fixture f;
    auto text = item(ContentItemType::text);
    text.text = "Hola";
    EXPECT_EQ(f.caption(text).value(), "Hola\n");
    text.text = "";
    EXPECT_EQ(f.caption(text).value(), "\n");
    text.text.reset();
    EXPECT_EQ(f.caption(text).error(), Error::emptyText);

    auto video = item(ContentItemType::video);
    video.fileUrl = "https://v.test/a.mp4";
    EXPECT_EQ(f.caption(video).value(), "https://v.test/a.mp4");
    video.fileUrl.reset();
    EXPECT_EQ(f.caption(video).error(), Error::invalidVideoLink);

    // An item without a type is refused in the same way as an image or a gif, which have no
    // caption.
    for (auto type : {std::optional(ContentItemType::image), std::optional(ContentItemType::gif), std::optional<ContentItemType>()})
        EXPECT_EQ(f.caption(item(type)).error(), Error::invalidContentItemType);
    EXPECT_TRUE(f.service->requestedLinks.empty());
}

// The shop page is chosen when both it and the shop id are present and not empty; otherwise the
// plain page is used, with the other introductory text. The identifier sent along is the shop id,
// or an empty string when there is none.
TEST(ContentItemCaptionProvider, MagazinePrefersTheConsultantsShopPage) {
    struct Case {
        const char* name;
        std::optional<std::string> viewShopUrl, viewUrl, shopId;
        bool fails;
        std::string expected;
        std::string identifier;
    };
    // The fallback cases make shortening fail on purpose. The caption then holds the long address
    // and shows which page was picked, which the short link would hide.
    const Case cases[] = {
        {"shop page shortened", "https://shop/m", "https://view/m", "ana", false, "Na minha loja: https://s.test/x", "ana"},
        {"shop page when shortening fails", "https://shop/m", "https://view/m", "ana", true, "Na minha loja: https://shop/m", "ana"},
        {"no shop", "https://shop/m", "https://view/m", std::nullopt, true, "Revista: https://view/m", ""},
        {"empty shop id", "https://shop/m", "https://view/m", "", true, "Revista: https://view/m", ""},
        {"empty shop page", "", "https://view/m", "ana", true, "Revista: https://view/m", "ana"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.service->fails = c.fails;
        f.space->shop = DigitalSpaceShop{c.shopId};
        auto magazine = item(ContentItemType::magazine);
        magazine.viewShopUrl = c.viewShopUrl;
        magazine.viewUrl = c.viewUrl;
        EXPECT_EQ(f.caption(magazine).value(), c.expected);
        // Comparing the whole list also proves that one caption makes exactly one request.
        EXPECT_EQ(f.service->identifiers, std::vector<std::string>{c.identifier});
    }
}

// An empty shop page counts as no page, so with viewUrl absent there is nothing to shorten and the
// error comes without a request.
TEST(ContentItemCaptionProvider, MagazineWithoutAnyPageFailsWithoutARequest) {
    Fixture f;
    auto magazine = item(ContentItemType::magazine);
    magazine.viewShopUrl = "";
    EXPECT_EQ(f.caption(magazine).error(), Error::unableToGenerateLink);
    EXPECT_TRUE(f.service->requestedLinks.empty());

    // Without a configuration there is no introductory text, and the caption is the bare address.
    f.space->configuration.reset();
    magazine.viewUrl = "https://view/m";
    f.service->fails = true;
    EXPECT_EQ(f.caption(magazine).value(), "https://view/m");
}

TEST(ContentItemCaptionProvider, HomeLinkCarriesTheEncodedShopId) {
    Fixture f;
    EXPECT_EQ(f.provider.homeDigitalSpaceLink(),
              "/s/ana?ref=1&utm_source=rovada&utm_medium=compartilhamento_teclado&utm_term=ana");
    // The id is percent-encoded both in the path and in utm_term. Left raw, its '&', '=' and '/'
    // would be read as separators of the address.
    f.space->shop = DigitalSpaceShop{"a&b=c/d"};
    EXPECT_EQ(f.provider.homeDigitalSpaceLink(),
              "/s/a%26b%3Dc%2Fd?ref=1&utm_source=rovada&utm_medium=compartilhamento_teclado&utm_term=a%26b%3Dc%2Fd");
    f.space->configuration->links.homeDigitalSpace = "https://loja.test/home";
    f.space->shop = DigitalSpaceShop{"ana"};
    EXPECT_EQ(f.provider.homeDigitalSpaceLink(),
              "https://loja.test/home&utm_source=rovada&utm_medium=compartilhamento_teclado&utm_term=ana");
    // An empty template gives no link at all, not one made of the parameters alone.
    f.space->configuration->links.homeDigitalSpace = "";
    EXPECT_EQ(f.provider.homeDigitalSpaceLink(), std::nullopt);
}

// A failed shortening still delivers a link, the long one. Without a usable shop id the completion
// is not called, so a caller cannot count on an answer.
TEST(ContentItemCaptionProvider, HomeURLIsShortenedOrLongAndNeverWithoutAShop) {
    for (bool fails : {false, true}) {
        Fixture f;
        f.service->fails = fails;
        std::optional<std::string> link;
        f.provider.digitalSpaceHomeURL([&](std::string l) { link = std::move(l); });
        sdk::test::runMainQueueUntil([&] { return link.has_value(); });
        EXPECT_EQ(*link, fails ? *f.provider.homeDigitalSpaceLink() : "https://s.test/x");
    }
    for (std::optional<std::string> id : {std::optional<std::string>(), std::optional<std::string>("")}) {
        Fixture f;
        f.space->shop = DigitalSpaceShop{id};
        bool called = false;
        f.provider.digitalSpaceHomeURL([&](std::string) { called = true; });
        // Queued work has to run first; otherwise a late call would go unnoticed and the check
        // below would pass too early.
        sdk::test::drainMainQueue();
        EXPECT_FALSE(called);
        EXPECT_TRUE(f.service->requestedLinks.empty());
    }
}

}  // namespace
}  // namespace RovadaKeyboard::content_item_caption_provider_test
