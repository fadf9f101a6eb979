// ExitProbe.cpp — a process that uses one process-wide facility of the sdk on its main thread,
// returns from main, and uses it again from another thread while the process exits: after the
// state that main made has been destroyed. A background queue or a transfer thread does that
// when the process ends under it. Exit status 0 when the facility held; under AddressSanitizer
// a use of freed state ends it with the sanitizer's report on stderr.
//   sdk_exit_probe keychain|defaults|bundle|locale|session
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

#include <sdk/data/Keychain.h>
#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/Locale.h>
#include <sdk/foundation/TimeZone.h>
#include <sdk/foundation/UserDefaults.h>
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

}  // namespace

int main(int argc, char** argv) {
    std::atexit(onExit);
    auto use = facility(argc > 1 ? argv[1] : "");
    if (!use) {
        std::fputs("usage: sdk_exit_probe keychain|defaults|bundle|locale|session\n", stderr);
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
