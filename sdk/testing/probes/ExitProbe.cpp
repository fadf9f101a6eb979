// ExitProbe.cpp — a process that uses one process-wide facility of the sdk on its main thread,
// returns from main, and uses it again from another thread while the process exits: after the
// state that main made has been destroyed. A background queue or a transfer thread does that
// when the process ends under it. Exit status 0 when the facility held; under AddressSanitizer
// a use of freed state ends it with the sanitizer's report on stderr.
//   sdk_exit_probe keychain|defaults|bundle|locale|session|in-flight|camera
// With `in-flight`, the process ends as the application does, with an answer still on its way
// from a server that never answers, whose completion writes into a static object of the
// process (as an answer is written into a store against an operation's static selections): the
// end stops the transfer and runs its completion before any static object is destroyed, and a
// request made after it sends nothing. Exit status 0 when that held.
// With `camera`, the process ends as an application whose journey failed while its scanner was
// open: a running camera session, held by an object made before any of the sdk's process-wide
// state (as the application holds its screens), is destroyed after the static objects are.
// Exit status 9, the probe's own (not the sanitizer's 1), when the session's end found its
// registry whole.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <sdk/data/Keychain.h>
#include <sdk/foundation/BackgroundWork.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/Locale.h>
#include <sdk/foundation/TimeZone.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/media/CaptureSession.h>
#include <sdk/media/CodeGenerator.h>
#include <sdk/net/URLSession.h>

namespace {

// A port on 127.0.0.1 that nothing listens on: a transfer to it fails at once.
int closedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0) {
        port = ntohs(addr.sin_port);
    }
    ::close(fd);
    return port;
}

// One transfer on the shared session, waited for (real time: this is a process, not a test).
bool transfer(int port) {
    auto url = sdk::URL::fromString("http://127.0.0.1:" + std::to_string(port) + "/exit-probe");
    if (!url) return false;
    auto answered = std::make_shared<std::promise<void>>();
    auto future = answered->get_future();
    sdk::URLSession::shared()
        .dataTask(*url, [answered](std::optional<sdk::Data>, std::shared_ptr<const sdk::URLResponse>,
                                   std::optional<sdk::Error>) { answered->set_value(); })
        ->resume();
    return future.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
}

std::function<bool()> facility(const std::string& name) {
    if (name == "keychain") {
        return [] {
            const sdk::KeychainQuery query{"exit-probe", "account", ""};
            auto keychain = sdk::Keychain::shared();
            (void)keychain->set(query, std::string_view("secret"));
            return sdk::Keychain::shared()->readString(query) == "secret";
        };
    }
    if (name == "defaults") {
        return [] {
            sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("value")), "exit-probe");
            return sdk::UserDefaults::standard().string("exit-probe") == "value";
        };
    }
    if (name == "bundle") {
        return [] {
            (void)sdk::Bundle::main().object("CFBundleIdentifier");
            return !sdk::Bundle::main().bundlePath().empty();
        };
    }
    if (name == "locale") {
        return [] { return !sdk::Locale::current().identifier().empty() && !sdk::TimeZone::current().identifier().empty(); };
    }
    if (name == "session") {
        const int port = closedPort();
        return [port] { return port > 0 && transfer(port); };
    }
    return nullptr;
}

std::mutex mutex;
std::condition_variable released;
bool exiting = false;
bool heldAfterExit = false;
std::thread worker;

// Registered before main makes anything, so it runs after all that main made is destroyed.
void onExit() {
    {
        std::lock_guard lock(mutex);
        exiting = true;
    }
    released.notify_all();
    if (worker.joinable()) worker.join();
    if (!heldAfterExit) {
        std::fputs("exit probe: the facility failed while the process exited\n", stderr);
        std::_Exit(3);
    }
}

// --- in-flight ---------------------------------------------------------------------------------

// What a completion writes into: a static object made on first use, as an operation's selections
// are. Its destructor runs with the process's other static objects.
std::atomic<bool> storeDestroyed{false};
std::atomic<int> answersWritten{0};
struct Store {
    std::mutex mutex;
    std::vector<long> answers;
    ~Store() {
        storeDestroyed = true;
        if (answersWritten.load() == 0) {
            std::fputs("exit probe: the answer on its way had not been written when the store was destroyed\n", stderr);
            std::_Exit(3);
        }
    }
};
Store& store() {
    static Store s;
    return s;
}

// A port on 127.0.0.1 that takes connections and never answers them (they wait in its backlog).
int silentPort(int& fd) {
    fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 8) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        return 0;
    }
    return ntohs(addr.sin_port);
}

int endWithWorkInFlight() {
    int fd = -1;
    const int port = silentPort(fd);
    auto url = sdk::URL::fromString("http://127.0.0.1:" + std::to_string(port) + "/never");
    if (port <= 0 || !url) return 4;
    (void)store();
    // The answers are read on a queue of the session's own, off the main thread.
    auto session = sdk::URLSession::make(sdk::URLSessionConfiguration::defaultConfiguration(), nullptr,
                                         sdk::DispatchQueue::make("exit-probe.answers"));
    session
        ->dataTask(*url,
                   [](std::optional<sdk::Data>, std::shared_ptr<const sdk::URLResponse>, std::optional<sdk::Error> error) {
                       if (storeDestroyed.load()) {
                           std::fputs("exit probe: an answer was written into a destroyed store\n", stderr);
                           std::_Exit(5);
                       }
                       std::lock_guard lock(store().mutex);
                       store().answers.push_back(error ? error->code : 0);
                       answersWritten.fetch_add(1);
                   })
        ->resume();
    sdk::RunLoop::endBackgroundWork(0.2, 10);
    {
        std::lock_guard lock(store().mutex);
        if (store().answers != std::vector<long>{sdk::URLError::cancelled}) {
            std::fputs("exit probe: the transfer on its way did not end cancelled\n", stderr);
            return 6;
        }
    }
    // From now on nothing is sent: a request ends cancelled at once.
    std::promise<long> refused;
    auto answer = refused.get_future();
    sdk::URLSession::shared()
        .dataTask(*url, [&refused](std::optional<sdk::Data>, std::shared_ptr<const sdk::URLResponse>,
                                   std::optional<sdk::Error> error) { refused.set_value(error ? error->code : 0); })
        ->resume();
    if (answer.wait_for(std::chrono::seconds(10)) != std::future_status::ready || answer.get() != sdk::URLError::cancelled) {
        std::fputs("exit probe: a request made after the end was sent\n", stderr);
        return 7;
    }
    ::close(fd);
    return 0;
}

// --- camera ------------------------------------------------------------------------------------

int endWithCameraRunning() {
    // Made before the session's registry: destroyed after it, as the application's open scanner is.
    static std::shared_ptr<sdk::AVCaptureSession> scanner;
    scanner = std::make_shared<sdk::AVCaptureSession>();
    auto input = sdk::AVCaptureDeviceInput::make(sdk::AVCaptureDevice::defaultDevice(sdk::AVMediaType::video));
    if (!input.isSuccess()) return 4;
    scanner->addInput(input.value());
    auto output = std::make_shared<sdk::AVCaptureMetadataOutput>();
    output->metadataObjectTypes = {sdk::AVMetadataObjectType::qr};
    scanner->addOutput(output);
    scanner->startRunning();
    if (sdk::AVCaptureSession::runningSessionCount() != 1) return 4;
    // The camera shows a code, and the journey's next step fails: the process ends with its status.
    if (auto code = sdk::CodeGenerator::qrCode("\xf0\x9f\x92\x84", sdk::QRCorrectionLevel::M, 8))
        sdk::AVCaptureSession::deliverFrameToRunningSessions(sdk::cameraFrame(*code, 540, 960));
    return 9;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "in-flight") return endWithWorkInFlight();
    if (argc > 1 && std::string(argv[1]) == "camera") return endWithCameraRunning();
    std::atexit(onExit);
    auto use = facility(argc > 1 ? argv[1] : "");
    if (!use) {
        std::fputs("usage: sdk_exit_probe keychain|defaults|bundle|locale|session|in-flight|camera\n", stderr);
        heldAfterExit = true;
        return 2;
    }
    if (!use()) {
        std::fputs("exit probe: the facility failed before the process exited\n", stderr);
        heldAfterExit = true;
        return 4;
    }
    worker = std::thread([use] {
        std::unique_lock lock(mutex);
        released.wait(lock, [] { return exiting; });
        lock.unlock();
        heldAfterExit = use();
    });
    return 0;
}
