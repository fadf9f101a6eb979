// ItemPictureTest.cpp — a content picture read from its address through the real transport
// against a local server: its bytes, and a body past a picture's limit or an error answer refused.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>

#include <sdk/net/URLSession.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>

#include "Share/ItemPicture.h"

namespace Rovada::item_picture_test {
namespace {

// Each picture is fetched through itemPicture::read, whose answer arrives in a callback; the read
// helper below turns that into a plain return value by running the main queue until the answer is
// stored here. The mutex guards the result and the atomic flag tells the waiting loop that it is
// set. The test then serves a good, an oversized and a missing picture from a local server and
// compares bytes or error texts.
struct Read {
    std::mutex mutex;
    std::optional<sdk::Result<sdk::Data, std::string>> result;
    std::atomic<bool> done{false};
};

sdk::Result<sdk::Data, std::string> read(const std::string& address) {
    auto outcome = std::make_shared<Read>();
    // The callback holds its own share of the outcome, so an answer that comes after the wait has
    // run out still writes into live memory.
    itemPicture::read(*sdk::URL::fromString(address), [outcome](sdk::Result<sdk::Data, std::string> bytes) {
        std::lock_guard lock(outcome->mutex);
        outcome->result = std::move(bytes);
        outcome->done.store(true);
    });
    EXPECT_TRUE(sdk::test::runMainQueueUntil([outcome] { return outcome->done.load(); }));
    std::lock_guard lock(outcome->mutex);
    // A wait that runs out is only recorded by the EXPECT above; the caller then gets the failure
    // "no answer" instead of an empty optional.
    return outcome->result.value_or(sdk::failure(std::string("no answer")));
}

TEST(ItemPicture, APictureIsReadWholeAndABodyPastAPicturesLimitOrAnErrorAnswerIsRefused) {
    sdk::test::LocalServer server;
    ASSERT_TRUE(server.isRunning());
    auto small = sdk::test::CannedResponse::text("PNGDATA");
    small.contentType = "image/png";
    server.route("GET", "/labial.png", small);
    sdk::test::CannedResponse huge;
    // One byte past the limit is the smallest body that has to be refused.
    huge.streamedBodyLength = sdk::URLBodyLimit::picture + 1;
    huge.announceStreamedLength = true;
    server.route("GET", "/huge.png", huge);
    // Same body and content type as the good picture, so only the 404 status can explain the
    // refusal.
    auto missing = sdk::test::CannedResponse::text("PNGDATA", 404);
    missing.contentType = "image/png";
    server.route("GET", "/missing.png", missing);

    const auto picture = read(server.url("/labial.png"));
    ASSERT_TRUE(picture.isSuccess());
    EXPECT_EQ(std::string(picture.value().begin(), picture.value().end()), "PNGDATA");

    const auto refused = read(server.url("/huge.png"));
    ASSERT_TRUE(refused.isFailure());
    EXPECT_EQ(refused.error(), "resource exceeds maximum size");

    // An error answer is no picture, whatever its body.
    const auto notFound = read(server.url("/missing.png"));
    ASSERT_TRUE(notFound.isFailure());
    EXPECT_EQ(notFound.error(), "The picture could not be downloaded.");
}

}  // namespace
}  // namespace Rovada::item_picture_test
