// Tests of the camera's metadata output: codes read from delivered frames, faces, types asked
// for, delivery on the main queue, and the devices and inputs a session is built from.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <future>
#include <set>
#include <sstream>

#include <sdk/media/CaptureSession.h>
#include <sdk/media/CodeGenerator.h>
#include <sdk/testing/Testing.h>

namespace sdk::capture_metadata_output_test {
namespace {

class Recorder final : public AVCaptureMetadataOutputObjectsDelegate {
public:
    void metadataOutput(AVCaptureMetadataOutput&, const std::vector<std::shared_ptr<AVMetadataObject>>& objects) override {
        calls.push_back(objects);
    }
    std::vector<std::vector<std::shared_ptr<AVMetadataObject>>> calls;
};

Image qrFrame(const std::string& text) {
    auto code = CodeGenerator::qrCode(text, QRCorrectionLevel::M, 8);
    EXPECT_TRUE(code.has_value());
    return cameraFrame(*code, 960, 540);
}

// The processes this process started that it has not reaped (ended ones too), with their names.
std::set<std::pair<pid_t, std::string>> children() {
    std::set<std::pair<pid_t, std::string>> found;
    DIR* proc = opendir("/proc");
    if (!proc) return found;
    while (const dirent* entry = readdir(proc)) {
        const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
        if (pid <= 0) continue;
        std::ifstream stat("/proc/" + std::string(entry->d_name) + "/stat");
        std::string line;
        std::getline(stat, line);
        const auto open = line.find('('), close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 2));
        char state = 0;
        pid_t parent = 0;
        rest >> state >> parent;
        if (parent == getpid()) found.insert({pid, line.substr(open + 1, close - open - 1)});
    }
    closedir(proc);
    return found;
}

// The running code reader processes this process started.
std::vector<pid_t> codeReaders() {
    std::vector<pid_t> found;
    DIR* proc = opendir("/proc");
    if (!proc) return found;
    while (const dirent* entry = readdir(proc)) {
        const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
        if (pid <= 0) continue;
        std::ifstream stat("/proc/" + std::string(entry->d_name) + "/stat");
        std::string line;
        std::getline(stat, line);
        const auto open = line.find('('), close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 2));
        char state = 0;
        pid_t parent = 0;
        rest >> state >> parent;
        if (line.substr(open + 1, close - open - 1) == "zv-codereader" && parent == getpid() && state != 'Z') found.push_back(pid);
    }
    closedir(proc);
    return found;
}

std::optional<std::string> readQR(const std::string& text) {
    AVCaptureMetadataOutput output;
    output.metadataObjectTypes = AVCaptureMetadataOutput::availableMetadataObjectTypes();
    const auto objects = output.objects(qrFrame(text), {});
    if (objects.size() != 1) return std::nullopt;
    auto code = std::dynamic_pointer_cast<AVMetadataMachineReadableCodeObject>(objects[0]);
    return code ? code->stringValue : std::nullopt;
}

struct Session {
    std::shared_ptr<AVCaptureSession> session = std::make_shared<AVCaptureSession>();
    std::shared_ptr<AVCaptureMetadataOutput> output = std::make_shared<AVCaptureMetadataOutput>();
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    Session() {
        auto input = AVCaptureDeviceInput::make(AVCaptureDevice::defaultDevice(AVMediaType::video));
        EXPECT_TRUE(input.isSuccess());
        session->addInput(input.value());
        session->addOutput(output);
        output->setMetadataObjectsDelegate(recorder);
        output->metadataObjectTypes = AVCaptureMetadataOutput::availableMetadataObjectTypes();
    }
};

class CaptureMetadataOutputTest : public ::testing::Test {
protected:
    void TearDown() override {
        AVCaptureDevice::reset();
        AVCaptureMetadataOutput::useCodeReaderForTesting("", 0);
    }
};

TEST_F(CaptureMetadataOutputTest, ARunningSessionReportsTheQRCodesTextOnTheMainQueue) {
    Session s;
    s.session->startRunning();
    s.session->deliverFrame(qrFrame("12345"));
    EXPECT_TRUE(s.recorder->calls.empty());  // not before the main queue runs
    test::runMainQueueUntil([&] { return !s.recorder->calls.empty(); });
    ASSERT_EQ(s.recorder->calls.size(), 1u);
    ASSERT_EQ(s.recorder->calls[0].size(), 1u);
    auto code = std::dynamic_pointer_cast<AVMetadataMachineReadableCodeObject>(s.recorder->calls[0][0]);
    ASSERT_TRUE(code);
    EXPECT_EQ(code->type, AVMetadataObjectType::qr);
    EXPECT_EQ(code->stringValue, std::optional<std::string>("12345"));
    EXPECT_GT(code->bounds.width(), 0);
    EXPECT_EQ(rawValue(code->type), "org.iso.QRCode");
}

TEST_F(CaptureMetadataOutputTest, StoppedSessionsAndFramesWithoutObjectsReportNothing) {
    Session s;
    s.session->deliverFrame(qrFrame("12345"));  // not running
    s.session->startRunning();
    s.session->deliverFrame(cameraFrame(Image{}, 960, 540));  // a white frame
    s.session->stopRunning();
    s.session->deliverFrame(qrFrame("12345"));
    test::drainMainQueue();
    EXPECT_TRUE(s.recorder->calls.empty());
}

TEST_F(CaptureMetadataOutputTest, FacesComeFirstAndOnlyAskedTypesAreReported) {
    struct Case {
        const char* name;
        std::vector<AVMetadataObjectType> types;
        std::vector<AVMetadataObjectType> reported;
    };
    const std::vector<Case> cases = {
        {"everything", AVCaptureMetadataOutput::availableMetadataObjectTypes(), {AVMetadataObjectType::face, AVMetadataObjectType::qr}},
        {"faces only", {AVMetadataObjectType::face}, {AVMetadataObjectType::face}},
        {"bar codes only", {AVMetadataObjectType::code128, AVMetadataObjectType::ean13}, {}},
        {"QR only", {AVMetadataObjectType::qr}, {AVMetadataObjectType::qr}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AVCaptureMetadataOutput output;
        output.metadataObjectTypes = c.types;
        auto objects = output.objects(qrFrame("hello"), {Rect(10, 10, 100, 120)});
        std::vector<AVMetadataObjectType> types;
        for (const auto& o : objects) types.push_back(o->type);
        EXPECT_EQ(types, c.reported);
    }
}

// A QR code holds any text, in UTF-8: a running session reports it as it was written.
TEST_F(CaptureMetadataOutputTest, ReadsTheTextOfAnyQRCodeInUTF8) {
    for (const char* text : {"\xf0\x9f\x92\x84", "Pe\xc3\xb1" "a 1001", "Taller de maquillaje \xe2\x9c\xa8", "\xe5\x8f\x82\xe5\x8a\xa0"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(readQR(text), std::optional<std::string>(text));
    }
    Session s;
    s.session->startRunning();
    s.session->deliverFrame(qrFrame("\xf0\x9f\x92\x84"));
    test::runMainQueueUntil([&] { return !s.recorder->calls.empty(); });
    ASSERT_EQ(s.recorder->calls.size(), 1u);
    ASSERT_EQ(s.recorder->calls[0].size(), 1u);
    auto code = std::dynamic_pointer_cast<AVMetadataMachineReadableCodeObject>(s.recorder->calls[0][0]);
    ASSERT_TRUE(code);
    EXPECT_EQ(code->type, AVMetadataObjectType::qr);
    EXPECT_EQ(code->stringValue, std::optional<std::string>("\xf0\x9f\x92\x84"));
}

TEST_F(CaptureMetadataOutputTest, ReadsCode128BarCodes) {
    auto bars = CodeGenerator::code128("ZV-778", 3, 3);
    ASSERT_TRUE(bars);
    AVCaptureMetadataOutput output;
    output.metadataObjectTypes = AVCaptureMetadataOutput::availableMetadataObjectTypes();
    auto objects = output.objects(cameraFrame(*bars, 960, 540), {});
    ASSERT_EQ(objects.size(), 1u);
    auto code = std::dynamic_pointer_cast<AVMetadataMachineReadableCodeObject>(objects[0]);
    ASSERT_TRUE(code);
    EXPECT_EQ(code->type, AVMetadataObjectType::code128);
    EXPECT_EQ(code->stringValue, std::optional<std::string>("ZV-778"));
}

TEST_F(CaptureMetadataOutputTest, AFrameOfTheWrongSizeIsNoCrash) {
    AVCaptureMetadataOutput output;
    output.metadataObjectTypes = {AVMetadataObjectType::qr};
    Image broken;
    broken.pixelWidth = 960;
    broken.pixelHeight = 540;
    broken.rgba.resize(100);
    EXPECT_TRUE(output.objects(broken, {}).empty());
}

// The code library throws std::out_of_range on this frame (its Aztec detector): a grey 105 × 4
// frame whose pixels run 91 00 00 e0 over and over. The frame holds no code, in either pass, and
// a running session reports nothing for it and reads the next frame.
TEST_F(CaptureMetadataOutputTest, AFrameTheCodeLibraryCannotReadHoldsNoCode) {
    Image grey;
    grey.pixelWidth = 105;
    grey.pixelHeight = 4;
    constexpr std::uint8_t levels[] = {0x91, 0x00, 0x00, 0xe0};
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < 105 * 4; ++i) {
        const std::uint8_t v = levels[i % 4];
        pixels.insert(pixels.end(), {v, v, v, 0xff});
    }
    grey.rgba = std::move(pixels);
    for (const auto& types : {AVCaptureMetadataOutput::availableMetadataObjectTypes(),
                              std::vector<AVMetadataObjectType>{AVMetadataObjectType::aztec}}) {
        AVCaptureMetadataOutput output;
        output.metadataObjectTypes = types;
        EXPECT_TRUE(output.objects(grey, {}).empty());
    }
    Session s;
    s.session->startRunning();
    s.session->deliverFrame(grey);
    s.session->deliverFrame(qrFrame("after"));  // the reader goes on with the next frame
    test::runMainQueueUntil([&] { return !s.recorder->calls.empty(); });
    ASSERT_EQ(s.recorder->calls.size(), 1u);
    auto code = std::dynamic_pointer_cast<AVMetadataMachineReadableCodeObject>(s.recorder->calls[0][0]);
    ASSERT_TRUE(code);
    EXPECT_EQ(code->stringValue, std::optional<std::string>("after"));
}

// The code library reads memory it does not own in its PDF417 decoder on this frame (a symbol
// length it never checks indexes its field's tables): a grey 123 × 65 frame whose pixel i is byte
// i mod 57 of the levels below. Under the address sanitizer the read ends the process that makes
// it; the frame holds no code, and the session reads the next frame.
TEST_F(CaptureMetadataOutputTest, AFrameTheCodeLibraryMisreadsEndsNothingButItsOwnRead) {
    constexpr std::uint8_t levels[] = {0x40, 0x00, 0x52, 0x52, 0x01, 0x02, 0xf5, 0x01, 0xea, 0xea, 0xea, 0xff, 0xff, 0x52, 0x52,
                                       0x01, 0x02, 0x01, 0xea, 0xea, 0xea, 0xff, 0x88, 0x00, 0x00, 0x60, 0x2d, 0x60, 0x00, 0x00,
                                       0xea, 0x00, 0x35, 0x00, 0x00, 0x00, 0x4a, 0x4a, 0x4a, 0x4a, 0x4a, 0x4a, 0x4a, 0x01, 0x30,
                                       0x36, 0x41, 0x01, 0x30, 0x36, 0x01, 0x30, 0x36, 0x41, 0x01, 0x30, 0x36};
    static_assert(sizeof levels == 57);
    Image grey;
    grey.pixelWidth = 123;
    grey.pixelHeight = 65;
    for (int i = 0; i < 123 * 65; ++i) {
        const std::uint8_t v = levels[i % 57];
        grey.rgba.insert(grey.rgba.end(), {v, v, v, 0xff});
    }
    for (const auto& types : {AVCaptureMetadataOutput::availableMetadataObjectTypes(),
                              std::vector<AVMetadataObjectType>{AVMetadataObjectType::pdf417}}) {
        AVCaptureMetadataOutput output;
        output.metadataObjectTypes = types;
        EXPECT_TRUE(output.objects(grey, {}).empty());
    }
    Session s;
    s.session->startRunning();
    s.session->deliverFrame(grey);
    s.session->deliverFrame(qrFrame("next"));
    test::runMainQueueUntil([&] { return !s.recorder->calls.empty(); });
    ASSERT_EQ(s.recorder->calls.size(), 1u);
    auto code = std::dynamic_pointer_cast<AVMetadataMachineReadableCodeObject>(s.recorder->calls[0][0]);
    ASSERT_TRUE(code);
    EXPECT_EQ(code->stringValue, std::optional<std::string>("next"));
}

// Frames are read outside the process that shows the camera: the code library is never mapped
// here, whatever was read.
TEST_F(CaptureMetadataOutputTest, TheCodeLibraryIsNeverMappedWhereTheCameraIsShown) {
    EXPECT_EQ(readQR("mapped"), std::optional<std::string>("mapped"));
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) EXPECT_EQ(line.find("libZXing"), std::string::npos) << line;
}

// A reader that ended between frames (killed, or ended on a frame) is replaced for the next one,
// and one reader serves frame after frame.
TEST_F(CaptureMetadataOutputTest, AReaderThatEndedIsReplacedForTheNextFrame) {
    ASSERT_EQ(readQR("first"), std::optional<std::string>("first"));
    const auto readers = codeReaders();
    ASSERT_EQ(readers.size(), 1u);
    EXPECT_EQ(readQR("second"), std::optional<std::string>("second"));
    EXPECT_EQ(codeReaders(), readers);
    ASSERT_EQ(::kill(readers[0], SIGKILL), 0);
    test::runMainQueueUntil([&] { return codeReaders().empty(); });  // until it has ended
    EXPECT_EQ(readQR("third"), std::optional<std::string>("third"));
    const auto replaced = codeReaders();
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_NE(replaced[0], readers[0]);
}

// A reader that ends while idle is reaped then, not at the next frame: nothing of it is left.
TEST_F(CaptureMetadataOutputTest, AReaderThatEndsWhileIdleIsReapedAtOnce) {
    ASSERT_EQ(readQR("first"), std::optional<std::string>("first"));
    const auto readers = codeReaders();
    ASSERT_EQ(readers.size(), 1u);
    ASSERT_EQ(::kill(readers[0], SIGKILL), 0);
    const auto isChild = [&] {
        const auto all = children();
        return std::any_of(all.begin(), all.end(), [&](const auto& child) { return child.first == readers[0]; });
    };
    EXPECT_TRUE(test::runMainQueueUntil([&] { return !isChild(); })) << "the ended reader is still a zombie";
    EXPECT_EQ(readQR("second"), std::optional<std::string>("second"));
}

// A reader that never says it is ready costs one frame its time; the frames of the next seconds
// (on the sdk clock) go on without one, and a reader is tried again once they have passed, a
// longer while after each failure in a row.
TEST_F(CaptureMetadataOutputTest, AReaderThatFailsToStartIsTriedAgainOnlyAfterAWhile) {
    test::ScopedManualClock clock;
    const auto folder = test::makeTempDir("reader");
    const auto program = folder + "/zv-codereader";
    const auto starts = folder + "/starts";
    {
        std::ofstream script(program);
        script << "#!/bin/sh\necho started >> \"" << starts << "\"\nkill -STOP $$\n";
    }
    ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
    const auto startCount = [&] {
        std::ifstream in(starts);
        return static_cast<int>(std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n'));
    };
    AVCaptureMetadataOutput::useCodeReaderForTesting(program, 1);
    const auto before = children();
    EXPECT_EQ(readQR("held"), std::nullopt);
    EXPECT_EQ(startCount(), 1);
    for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(readQR("held"), std::nullopt);
    EXPECT_EQ(startCount(), 1);
    clock.advance(2.5);
    EXPECT_EQ(readQR("held"), std::nullopt);
    EXPECT_EQ(startCount(), 2);
    // The second failure in a row pauses longer than the first.
    clock.advance(2.5);
    EXPECT_EQ(readQR("held"), std::nullopt);
    EXPECT_EQ(startCount(), 2);
    clock.advance(2);
    EXPECT_EQ(readQR("held"), std::nullopt);
    EXPECT_EQ(startCount(), 3);
    EXPECT_EQ(children(), before);
    // A reader that starts reads at once, with no pause left over.
    AVCaptureMetadataOutput::useCodeReaderForTesting("", 0);
    EXPECT_EQ(readQR("next"), std::optional<std::string>("next"));
}

// A reader that overruns a frame's time, wherever it stops (before its greeting, with the frame
// not yet read from it, six bytes into its answer), is ended when the time is up: the frame holds
// no code, nothing of the reader is left, and a new reader reads the next frame. So is one that
// answers a frame with a byte more than its answer and lives on, stopped: the next frame finds it
// out of step, ends it (its replacement here is silent, and overruns that frame) and waits for no
// reader that lives. The frames are read on a thread of their own: one that waits on a living
// reader past a bound far beyond every frame's limit fails the case, and its readers are killed.
TEST_F(CaptureMetadataOutputTest, AReaderThatOverrunsAFrameIsEndedAndReplaced) {
    const std::string greeting = "printf '\\005\\000\\000\\000ready'\n";
    const auto frameMessage = std::to_string(4 + 16 + 960 * 540);  // the length, the header, the grey pixels
    const auto readFrame = "head -c " + frameMessage + " >/dev/null\n";
    const struct {
        const char* name;
        std::string steps;
        int frames;
    } cases[] = {
        {"silent at its start", "", 1},
        {"stopped before it reads the frame", greeting, 1},
        {"stopped six bytes into its answer", greeting + readFrame + "printf '\\040\\000\\000\\000\\001\\000'\n", 1},
        // An answer of no code (its length, a count of 0) and one byte more; a second start is silent.
        {"stopped one byte past its answer",
         "if [ -e \"$0.answered\" ]; then kill -STOP $$; fi\n: > \"$0.answered\"\n" + greeting + readFrame +
             "printf '\\004\\000\\000\\000\\000\\000\\000\\000\\000'\n",
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto program = test::makeTempDir("reader") + "/zv-codereader";
        {
            std::ofstream script(program);
            script << "#!/bin/sh\n" << c.steps << "kill -STOP $$\n";
        }
        ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
        AVCaptureMetadataOutput::useCodeReaderForTesting(program, 0.3);
        const auto before = children();
        std::vector<std::optional<std::string>> read;
        auto done = std::async(std::launch::async, [&] {
            for (int i = 0; i < c.frames; ++i) read.push_back(readQR("held"));
        });
        if (done.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            ADD_FAILURE() << "a frame waits on a reader that lives";
            for (const auto& child : children())
                if (!before.count(child)) ::kill(child.first, SIGKILL);
        }
        done.get();
        EXPECT_EQ(read, std::vector<std::optional<std::string>>(static_cast<std::size_t>(c.frames), std::nullopt));
        EXPECT_EQ(children(), before);
        AVCaptureMetadataOutput::useCodeReaderForTesting("", 0);
        EXPECT_EQ(readQR("next"), std::optional<std::string>("next"));
    }
}

// The reader is given its end of the socket (its input and output) and the same standard error,
// none of the other descriptors this process holds open.
TEST_F(CaptureMetadataOutputTest, TheReaderHoldsNothingOpenButItsSocket) {
    const int held = ::open(test::dataRoot().c_str(), O_RDONLY);  // inheritable, as many are
    ASSERT_GE(held, 0);
    AVCaptureMetadataOutput::useCodeReaderForTesting("", 0);
    ASSERT_EQ(readQR("open"), std::optional<std::string>("open"));
    const auto readers = codeReaders();
    ASSERT_EQ(readers.size(), 1u);
    const auto folder = "/proc/" + std::to_string(readers[0]) + "/fd";
    std::vector<int> descriptors;
    DIR* fds = opendir(folder.c_str());
    ASSERT_TRUE(fds);
    while (const dirent* entry = readdir(fds))
        if (entry->d_name[0] != '.') descriptors.push_back(std::atoi(entry->d_name));
    closedir(fds);
    std::sort(descriptors.begin(), descriptors.end());
    EXPECT_EQ(descriptors, (std::vector<int>{0, 1, 2}));
    for (const char* end : {"/0", "/1"}) {
        char target[256] = {};
        ASSERT_GT(::readlink((folder + end).c_str(), target, sizeof target - 1), 0);
        EXPECT_EQ(std::string(target).rfind("socket:", 0), 0u) << end;
    }
    ::close(held);
}

TEST_F(CaptureMetadataOutputTest, TheJourneysCameraReachesOnlyRunningSessions) {
    Session running, stopped;
    running.session->startRunning();
    EXPECT_EQ(AVCaptureSession::runningSessionCount(), 1u);
    AVCaptureSession::deliverFrameToRunningSessions(qrFrame("777"));
    test::runMainQueueUntil([&] { return !running.recorder->calls.empty(); });
    EXPECT_EQ(running.recorder->calls.size(), 1u);
    EXPECT_TRUE(stopped.recorder->calls.empty());
    running.session.reset();
    EXPECT_EQ(AVCaptureSession::runningSessionCount(), 0u);
}

TEST_F(CaptureMetadataOutputTest, DevicesInputsAndOutputsASessionTakes) {
    AVCaptureDevice::setDeviceAvailable(AVMediaType::video, false);
    EXPECT_EQ(AVCaptureDevice::defaultDevice(AVMediaType::video), nullptr);
    EXPECT_FALSE(AVCaptureDeviceInput::make(nullptr).isSuccess());
    AVCaptureDevice::setDeviceAvailable(AVMediaType::video, true);
    auto device = AVCaptureDevice::defaultDevice(AVMediaType::video);
    ASSERT_TRUE(device);
    AVCaptureDeviceInput::failNextInput(Error{"test", 1, "busy", {}});
    EXPECT_FALSE(AVCaptureDeviceInput::make(device).isSuccess());
    auto input = AVCaptureDeviceInput::make(device);
    ASSERT_TRUE(input.isSuccess());
    AVCaptureSession session;
    EXPECT_TRUE(session.canAddInput(input.value()));
    session.addInput(input.value());
    EXPECT_FALSE(session.canAddInput(AVCaptureDeviceInput::make(device).value()));  // one camera
    auto output = std::make_shared<AVCaptureMetadataOutput>();
    EXPECT_TRUE(session.canAddOutput(output));
    session.addOutput(output);
    EXPECT_FALSE(session.canAddOutput(std::make_shared<AVCaptureMetadataOutput>()));
}

}  // namespace
}  // namespace sdk::capture_metadata_output_test
