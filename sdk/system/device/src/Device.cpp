// Device.cpp — the device profile, the persisted vendor identifier and orientation changes.
#include <sdk/system/Device.h>

#include <cstdio>
#include <mutex>
#include <random>

#include <sdk/foundation/FileManager.h>
#include <sdk/foundation/JSON.h>
#include <sdk/foundation/NotificationCenter.h>

#include "DataRootScoped.h"

namespace sdk {

// Turns the orientation into its one bit and tests it against the mask. With a raw mask of 10 (2 +
// 8), portrait (bit 2) passes and landscapeRight (bit 16) does not. The bits must agree with the
// raw values of InterfaceOrientationMask.
bool accepts(InterfaceOrientationMask mask, DeviceOrientation orientation) {
    unsigned bit = 0;
    switch (orientation) {
        case DeviceOrientation::portrait: bit = 2; break;
        case DeviceOrientation::portraitUpsideDown: bit = 4; break;
        case DeviceOrientation::landscapeLeft: bit = 8; break;   // the device's left turns the interface right
        case DeviceOrientation::landscapeRight: bit = 16; break;
        // Other orientations have no matching interface layout, so even a full mask refuses them.
        default: return false;
    }
    return (rawValue(mask) & bit) != 0;
}

namespace {

constexpr const char* kDeviceFile = "device.json";

// Fills 16 random bytes, then overwrites the version and variant bits: a b[6] of 0xA7 becomes
// 0x47, and a b[8] of 0xFF becomes 0xBF. The other 122 bits stay random.
std::string makeUUID() {
    std::random_device device;
    std::mt19937_64 generator((static_cast<std::uint64_t>(device()) << 32) ^ device());
    // The distribution runs over int because the standard does not allow character types there;
    // the result is narrowed afterwards.
    std::uniform_int_distribution<int> byte(0, 255);
    unsigned char b[16];
    for (auto& x : b) x = static_cast<unsigned char>(byte(generator));
    b[6] = static_cast<unsigned char>((b[6] & 0x0f) | 0x40);  // version 4
    b[8] = static_cast<unsigned char>((b[8] & 0x3f) | 0x80);  // variant 1
    // 32 hex digits, 4 dashes and the closing null.
    char text[37];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", b[0], b[1],
                  b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return text;
}

// The mutex guards the fields below it. Code that calls out to the application or to observers
// must release it first, since it is not recursive.
struct DeviceState {
    mutable std::mutex mutex;
    Device::Profile profile;
    std::string identifierForVendor;
    DeviceOrientation orientation = DeviceOrientation::portrait;
    // Follows orientation only when both the profile and the application accept the new value;
    // otherwise it keeps the last accepted one.
    DeviceOrientation interfaceOrientation = DeviceOrientation::portrait;
    std::function<InterfaceOrientationMask()> provider;
    int clicks = 0;

    // Called with the mutex held: the stored identifier, or a new one that is stored.
    const std::string& vendorIdentifier() {
        if (!identifierForVendor.empty()) return identifierForVendor;
        auto path = detail::systemStatePath(kDeviceFile);
        if (auto text = FileManager::stringContents(path)) {
            auto parsed = json::parse(*text);
            // The checks run left to right and guard the read below. Broken JSON, another shape or
            // an empty stored string leaves the identifier empty, so a new one is made.
            if (parsed && parsed.value().is_object() && parsed.value().contains("identifierForVendor") &&
                parsed.value()["identifierForVendor"].is_string()) {
                identifierForVendor = parsed.value()["identifierForVendor"].get<std::string>();
            }
        }
        if (identifierForVendor.empty()) {
            // Kept in memory before it is written, and the results of both file calls are dropped:
            // if saving fails, this state still returns the same identifier on later calls.
            identifierForVendor = makeUUID();
            (void)FileManager::createDirectory(path.substr(0, path.rfind('/')));
            (void)FileManager::writeAtomically(path, json::dump({{"identifierForVendor", identifierForVendor}}));
        }
        return identifierForVendor;
    }

    InterfaceOrientationMask applicationMask() const {
        return provider ? provider() : InterfaceOrientationMask::all;
    }
};

// Allocated once and never deleted, so it can still be used while other static objects are being
// destroyed.
detail::DataRootScoped<DeviceState>& scoped() {
    static auto* s = new detail::DataRootScoped<DeviceState>();
    return *s;
}
// The shared pointer keeps the state, and with it the locked mutex, alive for as long as the
// caller holds it.
std::shared_ptr<DeviceState> state() { return scoped().get(); }

}  // namespace

Device& Device::current() {
    static auto* device = new Device();
    return *device;
}

// The profile's texts are returned by reference: they stay valid until the profile is replaced.
const std::string& Device::name() const { return state()->profile.name; }
const std::string& Device::model() const { return state()->profile.model; }
const std::string& Device::localizedModel() const { return state()->profile.localizedModel; }
const std::string& Device::systemName() const { return state()->profile.systemName; }
const std::string& Device::systemVersion() const { return state()->profile.systemVersion; }
UserInterfaceIdiom Device::userInterfaceIdiom() const { return state()->profile.userInterfaceIdiom; }
const Device::Profile& Device::profile() const { return state()->profile; }

// The first call may read or write the file with the lock held, so two threads cannot each create
// an identifier. The caller gets a copy.
std::string Device::identifierForVendor() const {
    auto s = state();
    std::lock_guard<std::mutex> lock(s->mutex);
    return s->vendorIdentifier();
}

DeviceOrientation Device::orientation() const {
    auto s = state();
    std::lock_guard<std::mutex> lock(s->mutex);
    return s->orientation;
}

DeviceOrientation Device::interfaceOrientation() const {
    auto s = state();
    std::lock_guard<std::mutex> lock(s->mutex);
    return s->interfaceOrientation;
}

void Device::setSupportedOrientationsProvider(std::function<InterfaceOrientationMask()> provider) {
    auto s = state();
    std::lock_guard<std::mutex> lock(s->mutex);
    s->provider = std::move(provider);
}

// Copies the provider under the lock and calls it after release, so a provider that itself asks
// for orientation() does not deadlock. Without a provider, the application allows every
// orientation.
InterfaceOrientationMask Device::applicationSupportedOrientations() const {
    auto s = state();
    std::function<InterfaceOrientationMask()> provider;
    {
        std::lock_guard<std::mutex> lock(s->mutex);
        provider = s->provider;
    }
    return provider ? provider() : InterfaceOrientationMask::all;
}

void Device::playInputClick() {
    auto s = state();
    std::lock_guard<std::mutex> lock(s->mutex);
    ++s->clicks;
}

int Device::inputClicks() const {
    auto s = state();
    std::lock_guard<std::mutex> lock(s->mutex);
    return s->clicks;
}

// Leaves both orientations as they are; the new profile's mask is consulted at the next change in
// setOrientation().
void Device::setProfile(Profile profile) {
    auto s = state();
    std::lock_guard<std::mutex> lock(s->mutex);
    s->profile = std::move(profile);
}

void Device::setOrientation(DeviceOrientation orientation) {
    auto s = state();
    auto appMask = applicationSupportedOrientations();  // asks the application outside the lock
    {
        std::lock_guard<std::mutex> lock(s->mutex);
        // Repeating the current orientation changes nothing and posts nothing, although the
        // provider has already been asked.
        if (s->orientation == orientation) return;
        s->orientation = orientation;
        // With a profile that accepts portrait alone, a turn to landscapeLeft updates orientation,
        // leaves interfaceOrientation at portrait and still posts the notification.
        if (accepts(s->profile.supportedInterfaceOrientations, orientation) && accepts(appMask, orientation)) {
            s->interfaceOrientation = orientation;
        }
    }
    // Posted once the lock is released, so an observer can read the new orientation from its
    // callback.
    NotificationCenter::defaultCenter().post(std::string(orientationDidChangeNotification), this);
}

}  // namespace sdk
