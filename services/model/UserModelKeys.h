// The stored-settings keys under which the signed-in member's profile is mirrored, so that an automatic
// login can fill the profile back. Texts unless marked.
#pragma once

#include <string_view>

namespace dovrin::setting {

inline constexpr std::string_view kUserId = "Id";
inline constexpr std::string_view kUserScreenName = "ScreenName";
inline constexpr std::string_view kUserGrapeLeaves = "GrapeLeaves";
inline constexpr std::string_view kUserScore = "Score";
inline constexpr std::string_view kUserPrestige = "Prestige";
inline constexpr std::string_view kUserDescription = "Description";
inline constexpr std::string_view kUserImageUrl = "imageURL";
inline constexpr std::string_view kUserProgress = "PercentageUntilNextLevel";
inline constexpr std::string_view kUserLocation = "Location";
inline constexpr std::string_view kUserOnlineStatus = "OnlineStatus";
inline constexpr std::string_view kUserGamesWon = "GamesWon";
inline constexpr std::string_view kUserGamesPlayed = "gamesPlayed";
inline constexpr std::string_view kUserLevel = "Level";
inline constexpr std::string_view kUserImagePath = "imagePath";
inline constexpr std::string_view kUserRank = "Rank";
inline constexpr std::string_view kUserCrystals = "Crystals";
inline constexpr std::string_view kUserGender = "usergender";      // int
inline constexpr std::string_view kUserOrvekLevel = "OrvekLevel";  // int

}  // namespace dovrin::setting
