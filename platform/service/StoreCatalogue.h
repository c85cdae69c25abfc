// What the store sells and at what price: the sheesha boosters, the gestures and the computer player's
// levels. Prices are the service's own; whatever amount a request names, a purchase costs what is here.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace dovrin::service {

/// The product categories, as the app asks for them.
enum ProductCategory : std::int64_t { kGestureCategory = 17, kSheeshaCategory = 18 };

/// What kind of thing a closet item is; a member wears at most one item of a kind.
enum ArticleType : std::int64_t { kTableItem = 12, kGestureItem = 13, kComputerPlayerItem = 14 };

struct Product {
  std::int64_t id;
  std::int64_t category;
  /// The store shelf the app recognises a category's list by.
  std::int64_t shopType;
  std::int64_t articleType;
  std::string_view name;
  std::string_view description;
  std::int64_t crystalsPrice;
  /// How many uses one purchase adds to the closet.
  std::int64_t quantity;
  /// What the game service reads when the item is used at a table.
  std::string_view specialAttributes;
};

/// One level of the computer player; the basic level is everybody's from the start.
struct ComputerLevel {
  std::int64_t level;
  /// The computer player's member id at this level, which is also its product id.
  std::int64_t productId;
  std::string_view name;
  std::int64_t crystalsPrice;
};

/// The level a member owns before buying any: only the basic computer player.
inline constexpr std::int64_t kBasicLevelsOnly = 0;

/// The products of a category, in the order the store shows them; empty for an unknown category.
std::span<const Product> productsOf(std::int64_t category);
/// Any product sold with crystals in a category, by its id.
const Product* findProduct(std::int64_t id);

std::span<const ComputerLevel> computerLevels();
/// A level that can be bought (2 to 5); null for the basic level and anything else.
const ComputerLevel* findPurchasableLevel(std::int64_t level);
/// The level a member must own before buying `level`: none beyond the basic one for the first genius.
std::int64_t levelNeededBefore(std::int64_t level);
/// Whether a member whose owned level is `ownedLevel` (a member's `orvekLevel`: 0, or 2 to 5) may seat the
/// computer player of this member id (404 to 808) at a table.
bool ownsComputerPlayer(std::int64_t ownedLevel, std::int64_t computerMemberId);

}  // namespace dovrin::service
