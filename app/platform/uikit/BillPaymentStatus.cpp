// BillPaymentStatus.cpp — texts and colours of a bill's status.
#include "platform/uikit/BillPaymentStatus.h"

#include "platform/uikit/ColorExtensions.h"
#include "platform/uikit/Localization.h"

namespace Zadovov::billPaymentStatus {

// Maps a bill's status to text keys and hexadecimal colours, and turns these into display texts
// and colours. The lookups that return keys or hex strings hold the choices; the others call them,
// then localize or convert the result. A status without an entry gives no value, which becomes no
// description or the colour black.
std::string_view titleKeyName(BillPaymentStatus status) {
    switch (status) {
        case BillPaymentStatus::expired: return "bills-payment.expired";
        case BillPaymentStatus::outstanding: return "bills-payment.outstanding";
        case BillPaymentStatus::paid: return "bills-payment.paid";
        case BillPaymentStatus::normal: return "bills-payment.normal";
        case BillPaymentStatus::canceled: return "bills-payment.canceled";
    }
    // Reached only by a value outside the enumeration, such as a cast integer, which is then
    // titled as normal.
    return "bills-payment.normal";
}

std::optional<std::string_view> descriptionKeyName(BillPaymentStatus status) {
    switch (status) {
        case BillPaymentStatus::paid: return "bills-payment.paid-description";
        // This key is spelled with two l's, unlike the title's key, and has to match the text
        // table exactly.
        case BillPaymentStatus::canceled: return "bills-payment.cancelled-description";
        default: return std::nullopt;
    }
}

std::optional<std::string_view> textColorHex(BillPaymentStatus status) {
    switch (status) {
        case BillPaymentStatus::expired: case BillPaymentStatus::canceled: return "#e74627";
        case BillPaymentStatus::outstanding: return "#f4ac34";
        case BillPaymentStatus::paid: return "#8EBE2F";
        case BillPaymentStatus::normal: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string_view> backgroundColorHex(BillPaymentStatus status) {
    switch (status) {
        case BillPaymentStatus::expired: case BillPaymentStatus::canceled: return "#ffbfb3";
        case BillPaymentStatus::outstanding: return "fff3cd";
        case BillPaymentStatus::paid: return "#edfeca";
        case BillPaymentStatus::normal: return std::nullopt;
    }
    return std::nullopt;
}

std::string titleKey(BillPaymentStatus status) { return localized(titleKeyName(status)); }

// Paid and canceled bills get a text; an expired one, for example, has no key, so nothing is
// looked up.
std::optional<std::string> descriptionText(BillPaymentStatus status) {
    const auto key = descriptionKeyName(status);
    if (!key) return std::nullopt;
    return localized(*key);
}

sdk::Color textColor(BillPaymentStatus status) {
    const auto hex = textColorHex(status);
    return hex ? colorFromHex(*hex) : sdk::Color::black();
}

// The black fallback hides whether the status has a colour of its own; backgroundColorHex tells
// the two apart.
sdk::Color backgroundColor(BillPaymentStatus status) {
    const auto hex = backgroundColorHex(status);
    return hex ? colorFromHex(*hex) : sdk::Color::black();
}

}  // namespace Zadovov::billPaymentStatus
