// Styles.h — how the notebook's views reach the design system (colours, fonts, buttons, spacing,
// sizes, opacities), the hex colour reader, the replaceable fatal-error handler, the layout
// helpers and the notebook's localised texts.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Bundle.h>
#include <sdk/ui/Color.h>
#include <sdk/ui/Font.h>
#include <sdk/ui/View.h>

#include <VizCommon/VizAnalyticsManager.h>
#include <VizDS/NotebookViews.h>
#include <VizDS/VizDS.h>

namespace Tabulo {

// The notebook's resource bundle (string tables and images).
sdk::Bundle moduleBundle();
// The process-wide analytics manager as a shared handle (it lives for the whole process).
std::shared_ptr<VizCommon::VizAnalyticsManagerType> sharedAnalyticsManager();

class Coloring {
public:
    virtual ~Coloring() = default;
    virtual sdk::Color background() const = 0;
    virtual sdk::Color highEmphasis() const = 0;
    virtual sdk::Color mediumEmphasis() const = 0;
    virtual sdk::Color success() const = 0;
    virtual sdk::Color alert() const = 0;
    virtual sdk::Color highlight() const = 0;
};

struct Colors final : Coloring {
    sdk::Color background() const override { return VizDS::VizColors::background(); }
    sdk::Color highEmphasis() const override { return VizDS::VizColors::highEmphasis(); }
    sdk::Color mediumEmphasis() const override { return VizDS::VizColors::mediumEmphasis(); }
    sdk::Color success() const override { return VizDS::VizColors::success(); }
    sdk::Color alert() const override { return VizDS::VizColors::alert(); }
    sdk::Color highlight() const override { return VizDS::VizColors::highlight(); }
};

class FontsCreating {
public:
    virtual ~FontsCreating() = default;
    virtual sdk::Font font(int sizeCase, int weightCase) const = 0;
    virtual sdk::Font font(int sizeCase) const = 0;
};

struct FontsCreator final : FontsCreating {
    sdk::Font font(int sizeCase, int weightCase) const override { return VizDS::VizFonts::font(sizeCase, weightCase); }
    sdk::Font font(int sizeCase) const override { return VizDS::VizFonts::font(sizeCase, 0); }
};

class ButtonCreating {
public:
    virtual ~ButtonCreating() = default;
    virtual std::shared_ptr<VizDS::VizButtonView> createButton(const std::string& title,
                                                               const std::string& accessibilityIdentifier) const = 0;
};

// A contained button (size case 1, theme case 16, colour case 0).
struct ButtonFactory final : ButtonCreating {
    std::shared_ptr<VizDS::VizButtonView> createButton(const std::string& title,
                                                       const std::string& accessibilityIdentifier) const override;
};

class Spacing {
public:
    virtual ~Spacing() = default;
    virtual double micro() const = 0;
    virtual double tiny() const = 0;
    virtual double small() const = 0;
    virtual double semi() const = 0;
    virtual double standard() const = 0;
};

struct Spacer final : Spacing {
    double micro() const override { return VizDS::VizSpacing::micro; }
    double tiny() const override { return VizDS::VizSpacing::tiny; }
    double small() const override { return VizDS::VizSpacing::small; }
    double semi() const override { return VizDS::VizSpacing::semi; }
    double standard() const override { return VizDS::VizSpacing::standard; }
};

class Sizing {
public:
    virtual ~Sizing() = default;
    virtual double small() const = 0;
    virtual double standard() const = 0;
    virtual double semiX() const = 0;
    virtual double mediumX() const = 0;
    virtual double large() const = 0;
};

struct Sizer final : Sizing {
    double small() const override { return VizDS::VizSizes::small; }
    double standard() const override { return VizDS::VizSizes::standard; }
    double semiX() const override { return VizDS::VizSizes::semiX; }
    double mediumX() const override { return VizDS::VizSizes::mediumX; }
    double large() const override { return VizDS::VizSizes::large; }
};

class Opacity {
public:
    virtual ~Opacity() = default;
    virtual double alpha() const = 0;
};

struct MediumHighOpacity final : Opacity {
    double alpha() const override { return VizDS::VizOpacities::mediumHigh; }
};

// "#F4AB34" and the like: trimmed, upper-cased, one leading "#" dropped; exactly six characters
// read as hexadecimal (stopping at the first non-digit); nothing otherwise.
std::optional<sdk::Color> colorFromHex(const std::string& hex, double alpha);

// What a view that cannot be built calls; replaceable in tests. The default writes "Fatal error",
// the message, the file and the line to the error output and stops the process.
namespace FatalErrorWrapper {
using Closure = std::function<void(const std::string& message, const char* file, unsigned line)>;
Closure& fatalErrorClosure();
}  // namespace FatalErrorWrapper

// Layout helpers: every constraint made here is activated at once.
void pinEdges(const std::shared_ptr<sdk::View>& view, const std::shared_ptr<sdk::View>& to);
void activate(const std::vector<std::shared_ptr<sdk::Constraint>>& constraints);

// The notebook's texts: English keys looked up once per process in the notebook's bundle for
// the selected country; a missing key reads as itself.
namespace Localization {
const std::string& saleSummary();
const std::string& youveRegisteredOrder();
const std::string& orderWasSentToYourCartRemember();
const std::string& goToHomeScreen();
const std::string& remember();
const std::string& youCanKeepCollectingSales();
const std::string& goToCart();
const std::string& goToCartButton();
const std::string& sorryInformationNoLongerAvailable();
const std::string& goBack();
const std::string& goBackButton();
const std::string& productsUnavailableByStock();
const std::string& productsUnavailableByQuota();
const std::string& productsNotFound();
const std::string& checkout();
const std::string& whoopsWeHadAProblem();
const std::string& weAreExperiencingInstability();
const std::string& update();
const std::string& anotherConsultantRegisteredOrderEarlier();
const std::string& toAddProductsAskCustomerCreateOrderAgain();
const std::string& shareMagazine();
// The product row's formats ("Code: " and "points count"), filled with one number.
std::string code(std::uint64_t productCode);
std::string pointsCount(std::uint64_t points);
}  // namespace Localization

}  // namespace Tabulo
