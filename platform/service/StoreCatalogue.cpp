/*
 * Keeps the store's offers in three constant tables and answers lookups over them. Product lookups
 * by id go through productsOf, so a table that function does not return is never searched. The
 * level functions share kLevels and rely on its order. Spans and pointers handed out refer to
 * these tables, so they stay valid for the whole run and nobody has to free them.
 */
#include "platform/service/StoreCatalogue.h"

#include <algorithm>
#include <iterator>

namespace dovrin::service {
namespace {

constexpr std::int64_t kSheeshaShelf = 6;
constexpr std::int64_t kGestureShelf = 7;
constexpr std::int64_t kSheeshaUses = 3;
constexpr std::int64_t kGestureUses = 5;

constexpr Product kSheeshas[] = {
    {168, kSheeshaCategory, kSheeshaShelf, kTableItem, "Mint Breeze", "2.0x GAME SCORE", 20, kSheeshaUses,
     "ScoreFactor:2.0"},
    {169, kSheeshaCategory, kSheeshaShelf, kTableItem, "Double Apple", "3.0x GAME SCORE", 35, kSheeshaUses,
     "ScoreFactor:3.0"},
    {170, kSheeshaCategory, kSheeshaShelf, kTableItem, "Rose Ember", "4.0x GAME SCORE", 50, kSheeshaUses,
     "ScoreFactor:4.0"},
    {182, kSheeshaCategory, kSheeshaShelf, kTableItem, "Golden Grape", "10.0x GAME SCORE", 120, kSheeshaUses,
     "ScoreFactor:10.0"},
    {183, kSheeshaCategory, kSheeshaShelf, kTableItem, "Midnight Lemon", "20.0x GAME SCORE", 220,
     kSheeshaUses, "ScoreFactor:20.0"},
};

constexpr Product kGestures[] = {
    {171, kGestureCategory, kGestureShelf, kGestureItem, "Face Slap", "SLAP A PLAYER AT THE TABLE", 10,
     kGestureUses, ""},
    {172, kGestureCategory, kGestureShelf, kGestureItem, "Mighty Punch", "PUNCH A PLAYER AT THE TABLE", 10,
     kGestureUses, ""},
    {173, kGestureCategory, kGestureShelf, kGestureItem, "Throw Sandal", "THROW A SANDAL ACROSS THE TABLE",
     10, kGestureUses, ""},
    {174, kGestureCategory, kGestureShelf, kGestureItem, "Flirt", "FLIRT WITH A PLAYER", 8, kGestureUses, ""},
    {175, kGestureCategory, kGestureShelf, kGestureItem, "High Five", "HIGH FIVE THE WHOLE TABLE", 8,
     kGestureUses, ""},
    {184, kGestureCategory, kGestureShelf, kGestureItem, "Good Play", "PRAISE A GOOD PLAY", 6, kGestureUses,
     ""},
    {185, kGestureCategory, kGestureShelf, kGestureItem, "Clap", "CLAP FOR A PLAYER", 6, kGestureUses, ""},
};

// Must stay in level order from 1 without gaps, because findPurchasableLevel uses the level as a
// position: level 3 is read from kLevels[2], "Genius 2" at 200 crystals.
constexpr ComputerLevel kLevels[] = {
    {1, 404, "Basic Orvek", 0}, {2, 505, "Genius 1", 100}, {3, 606, "Genius 2", 200},
    {4, 707, "Genius 3", 300},  {5, 808, "Genius 4", 400},
};

constexpr std::int64_t kFirstGenius = 2;

}  // namespace

std::span<const Product> productsOf(std::int64_t category) {
  if (category == kSheeshaCategory) return kSheeshas;
  if (category == kGestureCategory) return kGestures;
  return {};
}

const Product* findProduct(std::int64_t id) {
  // The first match wins, so an id must be unique across both tables. A new category has to be
  // added here as well as in productsOf.
  for (const std::int64_t category : {kSheeshaCategory, kGestureCategory}) {
    const std::span<const Product> shelf = productsOf(category);
    const auto found =
        std::find_if(shelf.begin(), shelf.end(), [id](const Product& p) { return p.id == id; });
    if (found != shelf.end()) return &*found;
  }
  return nullptr;
}

std::span<const ComputerLevel> computerLevels() { return kLevels; }

const ComputerLevel* findPurchasableLevel(std::int64_t level) {
  // Guards the index below: 1 is the basic level, 6 lies past the five entries, and 0 would index
  // before the array.
  if (level < kFirstGenius || level > static_cast<std::int64_t>(std::size(kLevels))) return nullptr;
  return &kLevels[level - 1];
}

bool ownsComputerPlayer(std::int64_t ownedLevel, std::int64_t computerMemberId) {
  const auto found = std::find_if(std::begin(kLevels), std::end(kLevels), [&](const ComputerLevel& level) {
    return level.productId == computerMemberId;
  });
  if (found == std::end(kLevels)) return false;
  // The basic level passes even when ownedLevel is 0. With ownedLevel 3, ids 404, 505 and 606 pass
  // and 707 does not.
  return found->level < kFirstGenius || found->level <= ownedLevel;
}

std::int64_t levelNeededBefore(std::int64_t level) {
  // Level 4 needs 3, but level 2 needs 0 rather than 1, since a member who has bought no level
  // holds 0.
  return level == kFirstGenius ? kBasicLevelsOnly : level - 1;
}

}  // namespace dovrin::service
