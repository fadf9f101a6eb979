// MainBlockSampler.cpp — the sampling thread, the signal that takes a sample, and the naming.
#include "MainBlockSampler.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <link.h>
#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <vector>

namespace sdk::detail {
namespace main_block_sampler {
namespace {

constexpr int kMaxSamples = 128;
constexpr int kMaxDepth = 64;

// Written only by the signal handler on the main thread, read by it after the block has ended.
void* gFrames[kMaxSamples][kMaxDepth];
int gDepths[kMaxSamples];
std::atomic<int> gCount{0};
std::atomic<bool> gActive{false};
pthread_t gMainThread;

int sampleSignal() { return SIGRTMIN + 5; }

void takeSample(int) {
    if (!gActive.load(std::memory_order_acquire)) return;
    const int i = gCount.load(std::memory_order_relaxed);
    if (i >= kMaxSamples) return;
    const int saved = errno;
    gDepths[i] = ::backtrace(gFrames[i], kMaxDepth);
    errno = saved;
    gCount.store(i + 1, std::memory_order_release);
}

long long nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// "function" from the library's symbols, or "library+0xoffset" where the address lies in no
// exported function (a file-local one).
std::string nameOf(void* address) {
    Dl_info info{};
    void* entry = nullptr;
    if (!::dladdr1(address, &info, &entry, RTLD_DL_SYMENT)) return "?";
    const auto* symbol = static_cast<const ElfW(Sym)*>(entry);
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    if (info.dli_sname && info.dli_saddr && symbol &&
        at < reinterpret_cast<std::uintptr_t>(info.dli_saddr) + std::max<std::size_t>(symbol->st_size, 1)) {
        int status = 0;
        char* demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
        std::string name = status == 0 && demangled ? demangled : info.dli_sname;
        std::free(demangled);
        return name;
    }
    const char* file = info.dli_fname ? std::strrchr(info.dli_fname, '/') : nullptr;
    char text[64];
    std::snprintf(text, sizeof text, "+0x%zx", static_cast<std::size_t>(at - reinterpret_cast<std::uintptr_t>(info.dli_fbase)));
    return std::string(file ? file + 1 : (info.dli_fname ? info.dli_fname : "?")) + text;
}

bool isPlumbing(const std::string& name) {
    static const char* const kPrefixes[] = {"std::", "sdk::RunLoop::", "sdk::detail::MainBlockSampler", "__", "_start",
                                            "main", "sdk::journey::", "sdk::Application::run"};
    for (const char* p : kPrefixes)
        if (name.rfind(p, 0) == 0) return true;
    // Offsets in the C library and in the run loop's own library are the way in, not the work.
    return name.find("_M_invoke") != std::string::npos || name.rfind("libc.so", 0) == 0 ||
           name.rfind("libsdk_foundation.so+", 0) == 0;
}

std::string shorten(std::string name) {
    constexpr std::size_t kLimit = 180;
    if (name.size() > kLimit) name = name.substr(0, kLimit) + "…";
    return name;
}

}  // namespace
}  // namespace main_block_sampler

namespace mbs = main_block_sampler;

MainBlockSampler::MainBlockSampler(double afterSeconds, double everySeconds)
    : after_(afterSeconds), every_(std::max(everySeconds, 0.0005)) {
    mbs::gMainThread = ::pthread_self();
    void* warm[2];
    ::backtrace(warm, 2);  // loads the unwinder now, not inside the first signal
    struct sigaction action {};
    action.sa_handler = mbs::takeSample;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    ::sigaction(mbs::sampleSignal(), &action, nullptr);
    thread_ = std::thread([this] { loop(); });
}

MainBlockSampler::~MainBlockSampler() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
}

void MainBlockSampler::blockBegan() {
    mbs::gCount.store(0, std::memory_order_relaxed);
    mbs::gActive.store(true, std::memory_order_release);
    startedAtNs_.store(mbs::nowNs(), std::memory_order_release);
}

void MainBlockSampler::loop() {
    const auto every = std::chrono::duration<double>(every_);
    while (!stopping_.load()) {
        std::this_thread::sleep_for(every);
        const long long started = startedAtNs_.load(std::memory_order_acquire);
        if (started == 0) continue;
        if ((mbs::nowNs() - started) / 1e9 >= after_) ::pthread_kill(mbs::gMainThread, mbs::sampleSignal());
    }
}

std::string MainBlockSampler::blockEnded() {
    startedAtNs_.store(0, std::memory_order_release);
    mbs::gActive.store(false, std::memory_order_release);
    const int count = mbs::gCount.load(std::memory_order_acquire);
    if (count == 0) return {};
    std::map<void*, std::string> names;
    auto name = [&](void* a) -> const std::string& {
        auto it = names.find(a);
        if (it == names.end()) it = names.emplace(a, mbs::nameOf(a)).first;
        return it->second;
    };
    // Per function: in how many samples it was, and how far from the innermost frame on average
    // (functions seen as often are listed innermost first: the most telling).
    struct Seen {
        int samples = 0;
        double depth = 0;
    };
    std::map<std::string, Seen> inside, innermost;
    for (int i = 0; i < count; ++i) {
        std::set<std::string> seen;
        // Frame 0 is the handler, 1 the signal's return: the interrupted function is frame 2.
        for (int f = 2; f < mbs::gDepths[i]; ++f) {
            // A return address points after its call: one byte back names the calling function.
            const std::string& n = name(static_cast<char*>(mbs::gFrames[i][f]) - (f > 2 ? 1 : 0));
            if (f == 2) ++innermost[n].samples;
            if (mbs::isPlumbing(n) || !seen.insert(n).second) continue;
            auto& s = inside[n];
            ++s.samples;
            s.depth += f;
        }
    }
    auto top = [](const std::map<std::string, Seen>& counts, std::size_t n) {
        std::vector<std::pair<std::string, Seen>> list(counts.begin(), counts.end());
        std::stable_sort(list.begin(), list.end(), [](auto& a, auto& b) {
            if (a.second.samples != b.second.samples) return a.second.samples > b.second.samples;
            return a.second.depth / a.second.samples < b.second.depth / b.second.samples;
        });
        if (list.size() > n) list.resize(n);
        return list;
    };
    std::string text;
    char line[32];
    for (const auto& [n, c] : top(inside, 16)) {
        std::snprintf(line, sizeof line, "    in %d/%d: ", c.samples, count);
        text += line + mbs::shorten(n) + "\n";
    }
    for (const auto& [n, c] : top(innermost, 4)) {
        std::snprintf(line, sizeof line, "    at %d/%d: ", c.samples, count);
        text += line + mbs::shorten(n) + "\n";
    }
    return text;
}

}  // namespace sdk::detail
