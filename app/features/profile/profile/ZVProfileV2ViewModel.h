// ZVProfileV2ViewModel.h — the profile page's rows: which actions the viewed consultant's profile
// offers (orders, password, indicators, QR code, bills, personal data), their titles and icons,
// the row's cell view model, and what a selected row opens.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/ui/Lists.h>

#include "platform/rest/models/ZVUser.h"
#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZVCountryType.h"
#include "platform/uikit/CellBinding.h"
#include "platform/uikit/Composer.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov::profile {

enum class ZVProfileOption { orders, indicators, changePassword, bills, QRGenerator, personalInformation };
namespace profileOption {
// The row's title ("Datos personales" in every country).
std::string title(ZVProfileOption option);
// The name of the row's icon asset.
std::string icon(ZVProfileOption option);
// The row's accessibility identifier ("profile.orders", "profile.qr", ...).
std::string identifier(ZVProfileOption option);
}  // namespace profileOption

// One option row: the option and whether the row's "new" badge stays hidden.
class ZVProfileOptionCellViewModel final : public ZVViewModel,
                                           public CellRepresentableType,
                                           public std::enable_shared_from_this<ZVProfileOptionCellViewModel> {
public:
    explicit ZVProfileOptionCellViewModel(ZVProfileOption option = ZVProfileOption::indicators, bool hideNewContent = true)
        : option(option), hideNewContent(hideNewContent) {}
    ZVProfileOption option;
    bool hideNewContent;
    // The row cell's assembler (the cell class's name is its reuse identifier).
    std::shared_ptr<UIAssemblerType> assembler() const override;
};

class ZVProfileV2ViewModel : public ZVViewModel {
public:
    explicit ZVProfileV2ViewModel(ZVUser user);

    ZVUser user;
    // The table's data source: the rows in one section titled "profile.more_information".
    std::shared_ptr<ZVDataSourceBindable> dataSourceBindable;
    std::vector<std::shared_ptr<ZVProfileOptionCellViewModel>> items;
    // The signed-in consultant, read once.
    std::optional<ZVUser> currentUser;
    // What the rows depend on (replaceable in tests).
    std::function<ZVCountryType()> country;
    std::function<bool()> showPersonalData;            // "show_zorudede_profile_ios"
    std::function<bool(const ZVUser&)> maySeeMetrics;  // the indicators permission of her profile
    std::function<ZVConfig::MGMBannerSettings()> mgmBannerSettings;  // "show_mgm_banner"

    // What the rows do, set by the screen.
    std::function<void()> onDataSourceChanged;
    std::function<void(const ZVUser&)> onOrdersPressed;
    std::function<void(const ZVUser&)> onBillsPressed;
    std::function<void(const ZVUser&, bool isCurrentUser)> onIndicatorsPressed;
    std::function<void()> onChangePasswordPressed;
    std::function<void()> onMyQrPressed;
    std::function<void(const ZVUser&)> onPersonalInformationPressed;

    // Rebuilds the rows and publishes them; without a signed-in user the rows stay as they were.
    virtual void loadOptions();
    // Runs the selected row's callback.
    virtual void didSelectOption(const sdk::IndexPath& indexPath);
    // Whether the page shows the invitation banner for the viewed consultant.
    virtual bool isMGMBannerVisible() const;

    // The options of the current rows, in order.
    std::vector<ZVProfileOption> options() const;
};

}  // namespace Zadovov::profile
