// VizProfile.h — the profile header: its factory, the handle it returns and the delegate taps go to.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <sdk/ui/ViewController.h>

#include <VizProfile/VizProfileModels.h>

namespace VizProfile {

// Gives the application its way into the profile header. The application fills a factory with a
// delegate, a request and a configuration, and create() returns a handle with the view controller
// to show and two actions to change or reload its content. Taps travel the other way, from the
// header to the delegate.
class VizProfileDelegate {
public:
    virtual ~VizProfileDelegate() = default;
    // The id tells which of the three impersonation buttons was tapped; the header itself only
    // reports the tap.
    virtual void didTapImpersonationButton(ButtonId id) = 0;
    virtual void didTapAccessProfileDetail() = 0;
};

class VizProfileProtocol {
public:
    virtual ~VizProfileProtocol() = default;
    virtual std::shared_ptr<sdk::ViewController> viewController() const = 0;
    // Replaces the request of the next load; shows nothing by itself.
    virtual const std::function<void(const VizProfileRequest&)>& setProfileAction() const = 0;
    // Reloads; both present: they replace the stored request and configuration first.
    virtual const std::function<void(const std::optional<VizProfileRequest>&,
                                     const std::optional<ProfileConfiguration>&)>& reloadAction() const = 0;
};

// Holds the controller and both actions for as long as the application keeps the handle.
class VizProfile final : public VizProfileProtocol {
public:
    using SetProfile = std::function<void(const VizProfileRequest&)>;
    using Reload = std::function<void(const std::optional<VizProfileRequest>&, const std::optional<ProfileConfiguration>&)>;
    VizProfile(std::shared_ptr<sdk::ViewController> viewController, SetProfile setProfileAction, Reload reloadAction)
        : viewController_(std::move(viewController)), setProfile_(std::move(setProfileAction)), reload_(std::move(reloadAction)) {}
    std::shared_ptr<sdk::ViewController> viewController() const override { return viewController_; }
    // Returned by reference, so the function is valid only while the handle lives; copy it to keep
    // it longer.
    const SetProfile& setProfileAction() const override { return setProfile_; }
    const Reload& reloadAction() const override { return reload_; }

private:
    std::shared_ptr<sdk::ViewController> viewController_;
    SetProfile setProfile_;
    Reload reload_;
};

class VizProfileFactoryProtocol {
public:
    virtual ~VizProfileFactoryProtocol() = default;
    virtual std::shared_ptr<VizProfileDelegate> delegate() const = 0;
    virtual const ProfileConfiguration& profile() const = 0;
    virtual const VizProfileRequest& profileRequest() const = 0;
    virtual std::shared_ptr<VizProfileProtocol> create() = 0;
};

// Stores the values for the next create(). They can be replaced between calls, and one factory can
// make several headers.
class ProfileFactory final : public VizProfileFactoryProtocol {
public:
    ProfileFactory(std::shared_ptr<VizProfileDelegate> delegate, VizProfileRequest forProfileRequest,
                   ProfileConfiguration forProfile)
        : delegate_(std::move(delegate)), request_(std::move(forProfileRequest)), profile_(std::move(forProfile)) {}

    std::shared_ptr<VizProfileDelegate> delegate() const override { return delegate_; }
    const ProfileConfiguration& profile() const override { return profile_; }
    const VizProfileRequest& profileRequest() const override { return request_; }
    // The setters reach only headers created afterwards, because create() hands each presenter
    // copies. An existing header is changed through the actions of its handle.
    void setDelegate(std::shared_ptr<VizProfileDelegate> d) { delegate_ = std::move(d); }
    void setProfile(ProfileConfiguration p) { profile_ = std::move(p); }
    void setProfileRequest(VizProfileRequest r) { request_ = std::move(r); }

    // A fresh, independent header; nothing loads until its view loads.
    std::shared_ptr<VizProfileProtocol> create() override;

private:
    std::shared_ptr<VizProfileDelegate> delegate_;
    VizProfileRequest request_;
    ProfileConfiguration profile_;
};

}  // namespace VizProfile
