// StoriesCaptureModelTest.cpp — loading the frames into the strip, the failed load's event and
// picking a frame.
#include <gtest/gtest.h>

#include "ShareTestSupport.h"
#include "Stories/StoriesCaptureModel.h"

namespace stories_capture_model_test {

using namespace Rovada;

namespace {

// Feeds the capture view model a prepared answer through a repository stub and records what
// reaches its delegate and the analytics, then checks the strip's data source by itself. A
// successful load arrives at the delegate as cell models, while a failed one leaves only an event
// whose label depends on the error.
class ScriptedFrames final : public MoldureRepository {
public:
    explicit ScriptedFrames(MoldureResult result) : result_(std::move(result)) {}
    // Completes before returning, which lets the tests check results straight after getMoldures().
    void getMoldures(std::function<void(MoldureResult)> completion) override { completion(result_); }

private:
    MoldureResult result_;
};

class Receiver final : public StoriesCaptureViewModelDelegate {
public:
    // Keeps each delivery separately, so a test can tell one call from several.
    void didGetMoldures(const std::vector<MoldureCellViewModel>& m) override { received.push_back(m); }
    std::vector<std::vector<MoldureCellViewModel>> received;
};

TEST(StoriesCaptureModel, FramesArriveInOrderAndAFailureIsOnlyAnEvent) {
    auto analytics = std::make_shared<sharetest::RecordingAnalytics>();
    auto receiver = std::make_shared<Receiver>();
    // The fields here are identifier, full image, thumbnail; the cell models checked below hold
    // the thumbnail before the full image.
    MoldureResponse reply{{{"1", "big1", "mini1"}, {"2", "big2", "mini2"}}};
    StoriesCaptureViewModel ok(std::make_shared<ScriptedFrames>(RovadaCore::NestedDataResponse<MoldureResponse>{reply}), analytics);
    ok.delegate = receiver;
    ok.getMoldures();
    ASSERT_EQ(receiver->received.size(), 1u);
    EXPECT_EQ(receiver->received[0], (std::vector<MoldureCellViewModel>{{"1", "mini1", "big1"}, {"2", "mini2", "big2"}}));

    StoriesCaptureViewModel offline(std::make_shared<ScriptedFrames>(sdk::failure(RovadaCore::HttpRequestError(RovadaCore::HttpAdapterError::noInternet()))),
                                    analytics);
    offline.delegate = receiver;
    offline.getMoldures();
    StoriesCaptureViewModel broken(std::make_shared<ScriptedFrames>(sdk::failure(RovadaCore::HttpRequestError(RovadaCore::HttpAdapterError::unauthorized()))),
                                   analytics);
    // No delegate is set on this one, yet its failure must still be logged.
    broken.getMoldures();
    // Still the single delivery from the successful load, although the offline model shares the
    // same receiver.
    EXPECT_EQ(receiver->received.size(), 1u);
    // All three models share one analytics recorder, so the events stand in call order: offline
    // first, then unauthorized, which falls under the generic label.
    ASSERT_EQ(analytics->events.size(), 2u);
    EXPECT_EQ(analytics->events[0].category, "my disclosure - filters");
    EXPECT_EQ(analytics->events[0].label, "no internet");
    EXPECT_EQ(analytics->events[1].label, "generic");
}

TEST(StoriesCaptureModel, PickingAFrameGivesItsImageAndIdentifier) {
    StoriesCaptureDataSource source;
    source.cellViewModels = {{"7", "https://img.example/t 1.png", "https://img.example/f.png"}};
    std::vector<std::pair<std::string, std::string>> picked;
    source.didSelectAnImage = [&](const std::string& image, const std::string& id) { picked.emplace_back(image, id); };
    source.select(0);
    // The list has one cell, so index 3 is out of range and must not call the callback.
    source.select(3);
    EXPECT_EQ(picked, (std::vector<std::pair<std::string, std::string>>{{"https://img.example/f.png", "7"}}));
    EXPECT_EQ(StoriesCaptureDataSource::thumbnailAddress(source.cellViewModels[0]), "https://img.example/t%201.png");
    // Text that is no web address is still percent-encoded rather than rejected.
    EXPECT_EQ(StoriesCaptureDataSource::thumbnailAddress({"1", "no address", "x"}), "no%20address");
    EXPECT_FALSE(StoriesCaptureDataSource::thumbnailAddress({"1", "", "x"}));
}

}  // namespace

}  // namespace stories_capture_model_test
