// The keys under which the app keeps its choices and its signed-in state in the stored settings, each
// written here once. A text key never written reads as the empty text, which every reader takes as "not
// set"; flags stored as text are "1" and "0".
#pragma once

#include <string>
#include <string_view>

namespace dovrin::setting {

// App and language.
inline constexpr std::string_view kFirstTimeAppLaunch = "FirstTimeAppLaunch";  // bool
inline constexpr std::string_view kArabicSupport = "arabicSupport";            // int
inline constexpr std::string_view kLanguage = "language";                      // int: 0 English, 1 Arabic
inline constexpr std::string_view kLanguageButton = "languageButton";          // bool
inline constexpr std::string_view kMusicMuted = "musicMuted";                  // bool
inline constexpr std::string_view kEffectsMuted = "effectsMuted";              // bool
inline constexpr std::string_view kVibrator = "vibrator";                      // text flag
inline constexpr std::string_view kShowedRating = "SHOWED_RATING";             // bool

// Hints.
inline constexpr std::string_view kShowHints = "showHints";  // text flag
inline constexpr std::string_view kFirstHint = "firstHint";  // text flag
inline constexpr int kHintCount = 10;
/// "first1" to "first10": "1" while hint n has not been shown.
inline std::string HintPending(int hint) { return "first" + std::to_string(hint); }

// Login state.
inline constexpr std::string_view kMemberId = "memberID";
inline constexpr std::string_view kUsername = "username";
/// Holds a one-way digest of the password, never the password itself.
inline constexpr std::string_view kPassword = "password";
inline constexpr std::string_view kLastEmail = "lastEmail";
inline constexpr std::string_view kServerIp = "serverIP";
inline constexpr std::string_view kPortNumber = "portNumber";
inline constexpr std::string_view kFbConnectMemId = "fbConnectMemId";
inline constexpr std::string_view kMyFriendsArray = "myFriendsArray";
inline constexpr std::string_view kGameIdPush = "gameIDPUSH";      // int, -1 none
inline constexpr std::string_view kMemberIdPush = "memberIDPUSH";  // int, -1 none

// Version and locations.
inline constexpr std::string_view kCurrentAppVersion = "currentAppVersion";
inline constexpr std::string_view kShouldUpdate = "shouldUpdate";  // text flag
inline constexpr std::string_view kLocationsData = "LocationsData";

// Items: the store's cache, by product id.
inline constexpr std::string_view kSelectedSheesha = "selectedSheesha";  // "0" none
/// The count of an item in stock.
inline std::string ItemCount(int productId) { return std::to_string(productId); }
/// The item's closet id.
inline std::string ClosetId(int productId) { return "1" + std::to_string(productId); }
/// The item's price in crystals.
inline std::string Price(int productId) { return "p" + std::to_string(productId); }

}  // namespace dovrin::setting
