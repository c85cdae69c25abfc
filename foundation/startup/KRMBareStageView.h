// The scene that start-up shows until the stage takes its place: the game's name in English and in
// Arabic on the card table's felt, with the four seats in their sides' colours (red for seats 0 and 2,
// blue for seats 1 and 3), captioned in the language of the locale. Drawn entirely by the engine, with no
// picture files.
#pragma once

#include "platform/engine/base/Color.h"
#include "platform/engine/base/Geometry.h"
#include "platform/engine/scene/LayerColor.h"

namespace dovrin {

struct SideCaption;

class KRMBareStageView : public engine::LayerColor {
 public:
  static constexpr engine::Color3B kFelt{16, 78, 56};
  static constexpr engine::Color3B kRedSide{214, 48, 49};
  static constexpr engine::Color3B kBlueSide{41, 98, 214};
  static constexpr char kTitle[] = "Dovrin";
  static constexpr char kArabicTitle[] = "دورين";
  static constexpr int kSeats = 4;
  static constexpr float kSeatRadius = 21;
  /// Seat 0 at the bottom, then counter-clockwise round the table, as the players sit.
  static constexpr engine::Vec2 kSeatPlaces[kSeats] = {{240, 22}, {458, 160}, {240, 298}, {22, 160}};

  static engine::Ref<KRMBareStageView> create() { return engine::create<KRMBareStageView>(); }
  using engine::LayerColor::init;
  bool init() override;

  /// The colour of a seat's side.
  static engine::Color3B sideColor(int seat);

 private:
  void addTable();
  void addTitles();
  void addSeat(int seat, engine::Vec2 at);
  void addSideCaption(const SideCaption& text, int seat, engine::Vec2 at);
};

}  // namespace dovrin
