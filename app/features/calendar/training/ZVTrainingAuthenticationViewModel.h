// ZVTrainingAuthenticationViewModel.h — asks the training platform's single sign-on for the
// consultant's personal entry address and hands it to its screen.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/rest/clients/ZVCallback.h"
#include "platform/rest/clients/ZVServiceHttp.h"
#include "platform/rest/models/ZVTrainingModels.h"
#include "platform/rest/models/ZVUser.h"

namespace Zadovov {

class ZVTrainingAuthenticationViewModelDelegate {
public:
    virtual ~ZVTrainingAuthenticationViewModelDelegate() = default;
    virtual void openTraining(const std::string& url) = 0;
    virtual void showTrainingError() = 0;
};

// What the view model needs of the session, wired by the application.
struct ZVTrainingService {
    using SignOn = std::function<void(std::shared_ptr<ZVEventReporter>,
                                      ZVCallback<ZVModelMalaysiaTrainingRequest, ZVModelMalaysiaTrainingResponse>)>;
    using URLCompletion = std::function<void(std::optional<std::string> url, std::optional<std::string> error)>;
    SignOn trainingSSOLogin;
    // Fills the session placeholders of an address; none when the result is no valid address.
    std::function<void(const std::optional<std::string>&, URLCompletion)> openWebPage;
    std::function<std::optional<ZVUser>()> storedUser;

    // The service the application wires (none until it does).
    static std::shared_ptr<ZVTrainingService>& shared();
};

struct ZVTrainingMenuItem {
    std::string title;
};

class ZVTrainingAuthenticationViewModel : public std::enable_shared_from_this<ZVTrainingAuthenticationViewModel> {
public:
    ZVTrainingAuthenticationViewModel(std::shared_ptr<ZVTrainingService> service, std::optional<ZVTrainingMenuItem> menuItem);

    std::weak_ptr<ZVTrainingAuthenticationViewModelDelegate> delegate;
    std::optional<ZVTrainingMenuItem> menuItem;
    std::optional<std::string> currentUrl;
    std::shared_ptr<ZVTrainingService> service;

    // The request of the stored user (none: empty identifiers, "-" as e-mail, no structure).
    static ZVModelMalaysiaTrainingRequest makeRequest(const std::optional<ZVUser>& user);
    virtual ~ZVTrainingAuthenticationViewModel() = default;
    virtual void authenticate(std::shared_ptr<ZVEventReporter> monitoringEvent);
    virtual void resolveTrainingUrl();
};

// An address fit for the in-app browser: http or https with a host.
bool zvIsWebAddress(const std::string& url);
// An address as it may be reported: without its query and fragment (they carry the login token).
std::string zvAddressForReport(const std::string& url);

}  // namespace Zadovov
