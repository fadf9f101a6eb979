// ZVStoryboardName.h — the names of the application's storyboards, one per feature area (a
// screen is its storyboard's scene under its own class name), and the identifiers several areas
// share: the root router's empty identifier, the segue to the login, the stored user's key and
// the property-list key of the second marketing-push service's "mid" value.
#pragma once

#include <string>
#include <string_view>

namespace Zadovov::ZVStoryboardName {

inline constexpr std::string_view main = "Main";
inline constexpr std::string_view orderDetail = "OrderDetail";
inline constexpr std::string_view orderBill = "OrderBill";
inline constexpr std::string_view common = "Common";
inline constexpr std::string_view stock = "Stock";
inline constexpr std::string_view indicatorsV2 = "IndicatorsV2";
inline constexpr std::string_view multiplierMap = "MultiplierMap";
inline constexpr std::string_view group = "Group";
inline constexpr std::string_view myCycle = "MyCycle";
inline constexpr std::string_view configuration = "Configuration";
inline constexpr std::string_view contact = "Contact";
inline constexpr std::string_view help = "Help";
inline constexpr std::string_view page = "Page";
inline constexpr std::string_view scanner = "Scanner";
inline constexpr std::string_view profileV2 = "ProfileV2";
inline constexpr std::string_view changePassword = "ChangePassword";
inline constexpr std::string_view recycling = "Recycling";
inline constexpr std::string_view calendar = "Calendar";
inline constexpr std::string_view payment = "Payment";
inline constexpr std::string_view news = "News";
inline constexpr std::string_view award = "Award";
inline constexpr std::string_view reports = "Reports";
inline constexpr std::string_view comparison = "Comparison";
inline constexpr std::string_view shareable = "Shareable";
inline constexpr std::string_view shareableDetail = "ShareableDetail";
// Two names for the one image-editing storyboard.
inline constexpr std::string_view imageEdition = "ImageEdition";
inline constexpr std::string_view imageEditionTexts = "ImageEdition";
inline constexpr std::string_view simulator = "Simulator";
inline constexpr std::string_view leader = "Leader";
inline constexpr std::string_view magazine = "Magazine";
inline constexpr std::string_view assistance = "Assistance";
inline constexpr std::string_view recognitions = "Recognitions";
inline constexpr std::string_view campaigns = "Campaigns";
inline constexpr std::string_view workshopDetail = "WorkshopDetail";
inline constexpr std::string_view trackingSuccess = "TrackingSuccess";
inline constexpr std::string_view trackingFailure = "TrackingFailure";
inline constexpr std::string_view qrGenerator = "QRGenerator";
inline constexpr std::string_view growthPath = "GrowthPath";
inline constexpr std::string_view payReference = "PayReference";
inline constexpr std::string_view cardPayment = "CardPayment";

inline constexpr std::string_view empty = "";
inline constexpr std::string_view segueToLogin = "segueToLogin";
inline constexpr std::string_view userKey = "ZVUserKey";
// The property-list key of the second marketing-push service's "mid" value.
inline constexpr std::string_view midKey = "DROV_MID";
// That value: the main bundle's text under the key, read once; empty when missing or not text.
const std::string& mid();

}  // namespace Zadovov::ZVStoryboardName
