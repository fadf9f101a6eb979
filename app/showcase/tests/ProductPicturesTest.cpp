// ProductPicturesTest.cpp — every product picture of the showcase (the suggestion row, both offer
// cards, the basket row, the banner strip's cell) shows the bundle's perfume bottle as a template
// in its tint until its photograph comes, pictured in that tint; a suggestion row handed out
// again shows the placeholder, never the last product's photograph.
#include <cmath>
#include <cstdlib>
#include <utility>

#include <gtest/gtest.h>

#include <VizDS/VizDS.h>
#include <sdk/media/ImageCodec.h>
#include <sdk/media/ScreenRenderer.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Window.h>

#include "BasketContextCell.h"
#include "Carousel/Carousel.h"
#include "Foundation/ShowcaseImages.h"
#include "Offers/OffersCardCell.h"
#include "Views/AutocompleteProductCell.h"

namespace VizShowcase::product_pictures_test {
namespace {

struct Picture {
    const char* name;
    std::shared_ptr<sdk::View> cell;
    std::shared_ptr<VizDS::ui::VizImage> image;
    sdk::Color tint;
};

std::vector<Picture> pictures() {
    auto suggestion = AutocompleteProductCell::make("cellIdentifier");
    auto offer = OffersCardCell::make();
    auto offersList = OffersListCardCell::make();
    auto basket = std::make_shared<BasketContextCell>(sdk::TableViewCell::Style::defaultStyle, "row");
    basket->isSizingRow = true;
    BasketProduct line;
    line.code = 20451;
    line.name = "Limpiador Facial";
    basket->configure(line, 0, Context::zodod);
    auto banner = CarouselCell::make("carouselCell");
    const auto medium = VizDS::VizColors::mediumEmphasis();
    return {
        {"suggestion row", suggestion, suggestion->productImage, medium},
        {"offer card", offer, offer->productImageView, medium},
        {"offers list card", offersList, offersList->productImageView, medium},
        {"basket row", basket, basket->productImageView, medium},
        // The banner's placeholder in the colour of the design system's standard icon button.
        {"banner", banner, banner->imageView, VizDS::VizIconButton::appearance(VizDS::VizIconButton::Style::standardDefault, 2).tint},
    };
}

TEST(ProductPictures, EachShowsTheBundlesPlaceholderAsATemplateInItsTint) {
    const auto& placeholder = ShowcaseImages::productPlaceholderImage();
    ASSERT_FALSE(placeholder.rgba.empty()) << "the bundle holds the placeholder's pixels";
    EXPECT_EQ(placeholder.renderingMode, sdk::Image::RenderingMode::alwaysTemplate);
    EXPECT_EQ(placeholder.rgba, ShowcaseImages::named(ShowcaseImages::productPlaceholder).rgba);
    sdk::ScreenRenderer::installTextMeasurement();
    for (const auto& p : pictures()) {
        SCOPED_TRACE(p.name);
        ASSERT_TRUE(p.image);
        ASSERT_TRUE(p.image->image());
        EXPECT_EQ(*p.image->image(), placeholder);
        EXPECT_EQ(p.image->tintColor(), p.tint);
        // Drawn, the bottle's strokes take the tint: the picture's most common opaque colour.
        auto window = std::make_shared<sdk::Window>(sdk::Rect{0, 0, 375, 400});
        window->setBackgroundColor(sdk::Color::whiteColor());
        window->addSubview(p.cell);
        p.cell->setFrame({0, 0, 375, 360});
        window->layoutIfNeeded();
        const auto frame = p.image->convert(p.image->bounds(), nullptr);
        ASSERT_GT(frame.width(), 0);
        const auto drawn = sdk::ScreenRenderer::render(*window);
        const double scale = drawn.pixelWidth / 375.0;
        const auto& px = std::as_const(drawn.rgba);
        auto channel = [](double v) { return static_cast<int>(std::lround(v * 255)); };
        int inTint = 0;
        for (int y = static_cast<int>(frame.minY() * scale); y < static_cast<int>(frame.maxY() * scale); ++y)
            for (int x = static_cast<int>(frame.minX() * scale); x < static_cast<int>(frame.maxX() * scale); ++x) {
                const std::size_t at = (static_cast<std::size_t>(y) * drawn.pixelWidth + x) * 4;
                if (std::abs(px[at] - channel(p.tint.red)) <= 2 && std::abs(px[at + 1] - channel(p.tint.green)) <= 2 &&
                    std::abs(px[at + 2] - channel(p.tint.blue)) <= 2)
                    ++inTint;
            }
        EXPECT_GT(inTint, 20) << "the bottle's strokes are drawn in the tint";
    }
}

AutocompleteModels::ViewModel::Card suggestion(const std::string& name, const std::string& imageUrl) {
    AutocompleteModels::ViewModel::Card card;
    card.imageUrl = imageUrl;
    card.name = Label{name, false, std::nullopt};
    card.addButton = Button{std::string("Agregar"), false, false};
    return card;
}

// Handed out again for another product, a suggestion row shows the placeholder until that
// product's photograph comes, and keeps it when none comes (a failed download, no address).
TEST(ProductPictures, ASuggestionRowHandedOutAgainShowsThePlaceholderNotTheLastPhotograph) {
    sdk::test::LocalServer server;
    sdk::Image red;
    red.pixelWidth = red.pixelHeight = 2;
    for (int i = 0; i < 4; ++i) red.rgba.insert(red.rgba.end(), {200, 0, 0, 255});
    sdk::test::CannedResponse png;
    png.contentType = "image/png";
    auto bytes = [](const sdk::Image& image) {
        const auto data = sdk::ImageCodec::pngData(image);
        return data ? std::string(data->begin(), data->end()) : std::string();
    };
    png.body = bytes(red);
    server.route("GET", "/images/10300.png", png);
    server.route("GET", "/images/missing.png", sdk::test::CannedResponse::text("no", 404));
    auto cell = AutocompleteProductCell::make("cellIdentifier");
    const auto& placeholder = ShowcaseImages::productPlaceholderImage();

    cell->configure(suggestion("Labial Mate", server.url("/images/10300.png")), 0, VizDS::AvailableTheme::neutral);
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return cell->productImage->image() && cell->productImage->image()->pixelWidth == 2; }));
    const auto photograph = *cell->productImage->image();

    sdk::Image blue;
    blue.pixelWidth = blue.pixelHeight = 3;
    for (int i = 0; i < 9; ++i) blue.rgba.insert(blue.rgba.end(), {0, 0, 200, 255});
    png.body = bytes(blue);
    server.route("GET", "/images/20451.png", png);
    struct Case {
        const char* name;
        std::string address;
        int pixelWidth;  // of the picture that comes; 0: none comes
    };
    const Case cases[] = {{"another product's photograph", server.url("/images/20451.png"), 3}, {"no address", "", 0}, {"not an address", "not an address", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cell->configure(suggestion("Labial Mate", server.url("/images/10300.png")), 0, VizDS::AvailableTheme::neutral);
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return cell->productImage->image() == photograph; }));
        cell->configure(suggestion("Base Líquida", c.address), 1, VizDS::AvailableTheme::neutral);
        EXPECT_EQ(cell->productImage->image(), placeholder);
        sdk::test::drainMainQueue();
        if (c.pixelWidth) {
            EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return cell->productImage->image()->pixelWidth == c.pixelWidth; }));
        } else {
            EXPECT_EQ(cell->productImage->image(), placeholder);
        }
    }
}

}  // namespace
}  // namespace VizShowcase::product_pictures_test
