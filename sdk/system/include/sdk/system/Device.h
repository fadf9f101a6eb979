// Device.h — the device the application runs on: model, system, vendor identifier, idiom and
// orientation, from a profile that tests (and the run command) may replace.
//
// The vendor identifier is made once per installation and kept under the data root, so every run
// of the same installation sees the same value. Orientation changes post
// `orientationDidChangeNotification` on the default notification centre.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

enum class UserInterfaceIdiom { unspecified = -1, phone = 0, pad = 1, tv = 2, carPlay = 3, mac = 5 };

enum class DeviceOrientation {
    unknown = 0, portrait = 1, portraitUpsideDown = 2, landscapeLeft = 3, landscapeRight = 4, faceUp = 5, faceDown = 6
};

// The interface orientations a screen or the application accepts (a bit set).
enum class InterfaceOrientationMask : unsigned {
    portrait = 2,
    portraitUpsideDown = 4,
    landscapeRight = 8,
    landscapeLeft = 16,
    landscape = 24,
    all = 30,
    allButUpsideDown = 26,
};
constexpr InterfaceOrientationMask operator|(InterfaceOrientationMask a, InterfaceOrientationMask b) {
    return static_cast<InterfaceOrientationMask>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr unsigned rawValue(InterfaceOrientationMask m) { return static_cast<unsigned>(m); }
// Whether the mask accepts the device orientation (face up/down and unknown are never interface orientations).
bool accepts(InterfaceOrientationMask mask, DeviceOrientation orientation);

class Device {
public:
    static constexpr std::string_view orientationDidChangeNotification = "DeviceOrientationDidChangeNotification";

    struct Profile {
        std::string name = "iPhone";
        std::string model = "iPhone";
        std::string localizedModel = "iPhone";
        std::string systemName = "iOS";
        std::string systemVersion = "17.0";
        UserInterfaceIdiom userInterfaceIdiom = UserInterfaceIdiom::phone;
        // The orientations the hardware turns the interface to.
        InterfaceOrientationMask supportedInterfaceOrientations = InterfaceOrientationMask::allButUpsideDown;
        bool operator==(const Profile&) const = default;
    };

    static Device& current();

    const std::string& name() const;
    const std::string& model() const;
    const std::string& localizedModel() const;
    const std::string& systemName() const;
    const std::string& systemVersion() const;
    UserInterfaceIdiom userInterfaceIdiom() const;
    // An upper-case UUID text, the same for every run of this installation.
    std::string identifierForVendor() const;

    DeviceOrientation orientation() const;
    // The interface orientation: the device's when both the profile and the application accept
    // it, else the previous one (portrait at first).
    DeviceOrientation interfaceOrientation() const;
    // What the application accepts (the application object installs its delegate's answer).
    void setSupportedOrientationsProvider(std::function<InterfaceOrientationMask()> provider);
    InterfaceOrientationMask applicationSupportedOrientations() const;

    // Key clicks of a custom keyboard; counted.
    void playInputClick();
    int inputClicks() const;

    // --- Tests and the run command ---
    const Profile& profile() const;
    void setProfile(Profile profile);
    // Turns the device; posts the change notification when the orientation changes.
    void setOrientation(DeviceOrientation orientation);

private:
    Device() = default;
};

}  // namespace sdk
