// Screen.h — the device screen: bounds, scale and safe-area insets of a configurable device profile.
#pragma once

#include <string>

#include <sdk/ui/Geometry.h>

namespace sdk {

class Screen {
public:
    struct DeviceProfile {
        std::string name;
        Size size;
        double scale = 3;
        EdgeInsets safeAreaInsets;
        bool operator==(const DeviceProfile&) const = default;
    };
    // The default profile: 390 x 844 points at scale 3.
    static DeviceProfile standardPhone() { return {"phone", {390, 844}, 3, {47, 0, 34, 0}}; }
    static DeviceProfile compactPhone() { return {"compact phone", {375, 667}, 2, {20, 0, 0, 0}}; }

    static Screen& main();

    Rect bounds() const { return Rect{Point{}, profile_.size}; }
    double scale() const { return profile_.scale; }
    EdgeInsets safeAreaInsets() const { return profile_.safeAreaInsets; }
    const DeviceProfile& profile() const { return profile_; }
    // Tests and the run command may pick another device.
    void setProfile(DeviceProfile profile) { profile_ = std::move(profile); }
    double brightness = 0.5;

private:
    DeviceProfile profile_ = standardPhone();
};

}  // namespace sdk
