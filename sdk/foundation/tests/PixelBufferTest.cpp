// PixelBufferTest.cpp — images' pixels shared between copies, and copied only by the copy that changes.
#include <sdk/foundation/Image.h>
#include <sdk/foundation/PixelBuffer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <utility>
#include <vector>

namespace pixel_buffer_test {

// Checks that copies of a pixel buffer share one block of bytes until one of them writes, and that
// the sharing stays invisible in the values read. A helper builds one-colour images of width *
// height * 4 bytes. The tests then compare addresses to see whether storage is shared, and bytes
// to see whether the copies stay independent. Calls through a non-const buffer count as writes
// even when nothing is stored, so const access matters throughout.
sdk::Image picture(int width, int height, std::uint8_t value) {
    sdk::Image image;
    image.pixelWidth = width;
    image.pixelHeight = height;
    image.rgba.assign(static_cast<std::size_t>(width) * height * 4, value);
    return image;
}

TEST(PixelBuffer, CopiesOfAnImageShareItsPixelsUntilOneChanges) {
    const auto original = picture(4, 2, 7);
    auto copy = original;
    EXPECT_TRUE(copy.rgba.sharesBytesWith(original.rgba));
    // The const view picks the reading data(). The non-const one hands out a writable pointer, so
    // it would give the copy its own bytes first and the addresses would differ.
    EXPECT_EQ(std::as_const(copy).rgba.data(), original.rgba.data());  // reading through a copy copies nothing
    EXPECT_EQ(copy, original);

    copy.rgba[0] = 9;
    EXPECT_FALSE(copy.rgba.sharesBytesWith(original.rgba));
    EXPECT_EQ(original.rgba[0], 7);
    EXPECT_EQ(copy.rgba[0], 9);
    EXPECT_EQ(copy.rgba[1], 7);
    EXPECT_NE(copy, original);
}

TEST(PixelBuffer, EveryWritingCallLeavesTheOtherCopiesAsTheyWere) {
    using Write = void (*)(sdk::PixelBuffer&);
    struct Case { const char* name; Write write; std::vector<std::uint8_t> expected; };
    // Each row writes through a copy that still shares {1, 2, 3, 4}. The row that inserts from its
    // own range passes iterators into the buffer being changed: the bytes from index 2 on, 3 and
    // 4, go to the front and give {3, 4, 1, 2, 3, 4}, so they must stay readable while the buffer
    // separates and grows.
    const Case cases[] = {
        {"data", [](sdk::PixelBuffer& b) { b.data()[1] = 0; }, {1, 0, 3, 4}},
        {"subscript", [](sdk::PixelBuffer& b) { b[3] = 0; }, {1, 2, 3, 0}},
        {"fill", [](sdk::PixelBuffer& b) { std::fill(b.begin(), b.end(), 5); }, {5, 5, 5, 5}},
        {"resize", [](sdk::PixelBuffer& b) { b.resize(2); }, {1, 2}},
        {"resize with a value", [](sdk::PixelBuffer& b) { b.resize(6, 8); }, {1, 2, 3, 4, 8, 8}},
        {"assign", [](sdk::PixelBuffer& b) { b.assign(3, 6); }, {6, 6, 6}},
        {"assign a list", [](sdk::PixelBuffer& b) { b = {9, 8}; }, {9, 8}},
        {"assign a vector", [](sdk::PixelBuffer& b) { b = std::vector<std::uint8_t>{7}; }, {7}},
        {"insert at the end", [](sdk::PixelBuffer& b) { b.insert(b.end(), {5, 6}); }, {1, 2, 3, 4, 5, 6}},
        {"insert a range of its own", [](sdk::PixelBuffer& b) { b.insert(b.cbegin(), b.cbegin() + 2, b.cend()); },
         {3, 4, 1, 2, 3, 4}},
        {"push and pop", [](sdk::PixelBuffer& b) { b.pop_back(); b.push_back(0); }, {1, 2, 3, 0}},
        {"clear", [](sdk::PixelBuffer& b) { b.clear(); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so every write starts from a buffer that really is shared.
        const sdk::PixelBuffer original{1, 2, 3, 4};
        sdk::PixelBuffer copy = original;
        c.write(copy);
        EXPECT_EQ(copy, c.expected);
        EXPECT_EQ(original, (std::vector<std::uint8_t>{1, 2, 3, 4}));
    }
}

TEST(PixelBuffer, ABufferOfItsOwnChangesInPlace) {
    auto image = picture(2, 2, 1);
    const auto* before = image.rgba.data();
    image.rgba[5] = 3;
    std::fill(image.rgba.begin(), image.rgba.begin() + 4, 2);
    // Nobody else holds these 16 bytes, so neither the subscript nor the fill over indexes 0 to 3
    // may move them.
    EXPECT_EQ(image.rgba.data(), before);
    EXPECT_EQ(image.rgba[0], 2);
    EXPECT_EQ(image.rgba[5], 3);
}

TEST(PixelBuffer, ReadsAsTheVectorItWas) {
    sdk::PixelBuffer empty;
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(empty.size(), 0u);
    EXPECT_EQ(empty.begin(), empty.end());
    EXPECT_EQ(empty, std::vector<std::uint8_t>{});
    EXPECT_EQ(empty, sdk::PixelBuffer(std::vector<std::uint8_t>{}));

    const sdk::PixelBuffer bytes(std::vector<std::uint8_t>{10, 20, 30});
    // Binds to the vector inside the buffer. A conversion that built a temporary would still
    // compare equal, but the address check below would fail.
    const std::vector<std::uint8_t>& asVector = bytes;
    EXPECT_EQ(asVector, (std::vector<std::uint8_t>{10, 20, 30}));
    EXPECT_EQ(asVector.data(), bytes.data());
    EXPECT_EQ(bytes.front(), 10);
    EXPECT_EQ(bytes.back(), 30);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), asVector);
    // Equal bytes are equal whether shared or not.
    EXPECT_EQ(bytes, sdk::PixelBuffer({10, 20, 30}));
    EXPECT_NE(bytes, sdk::PixelBuffer({10, 20}));
}

TEST(PixelBuffer, ReleasesItsBytesWithoutACopyWhenTheyAreItsAlone) {
    sdk::PixelBuffer alone{1, 2, 3};
    // Moving a vector keeps its heap block, so an unchanged address after release() proves that no
    // byte was copied.
    const auto* where = alone.data();
    auto taken = std::move(alone).release();
    EXPECT_EQ(taken.data(), where);
    EXPECT_EQ(taken, (std::vector<std::uint8_t>{1, 2, 3}));

    const sdk::PixelBuffer kept{4, 5};
    sdk::PixelBuffer shared = kept;
    // Here kept still needs the bytes, so release() has to copy them instead of taking them away.
    auto copied = std::move(shared).release();
    EXPECT_NE(copied.data(), kept.data());
    EXPECT_EQ(copied, (std::vector<std::uint8_t>{4, 5}));
    EXPECT_EQ(kept, (std::vector<std::uint8_t>{4, 5}));
}

TEST(PixelBuffer, CopiesChangedOnOtherThreadsStayApart) {
    const auto original = picture(64, 64, 0);
    // All four copies start on the original's 16384 bytes, so the threads separate from the same
    // block at the same time.
    std::vector<sdk::Image> copies(4, original);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < copies.size(); ++i)
        threads.emplace_back([&copies, i] {
            auto& image = copies[i];
            // Values 1 to 4 differ from each other and from the original's 0, so a write that
            // reached the wrong buffer would show.
            std::fill(image.rgba.begin(), image.rgba.end(), static_cast<std::uint8_t>(i + 1));
        });
    for (auto& t : threads) t.join();
    for (std::size_t i = 0; i < copies.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(std::all_of(copies[i].rgba.begin(), copies[i].rgba.end(), [i](std::uint8_t v) { return v == static_cast<std::uint8_t>(i + 1); }));
    }
    EXPECT_TRUE(std::all_of(original.rgba.begin(), original.rgba.end(), [](std::uint8_t v) { return v == 0; }));
}

}  // namespace pixel_buffer_test
