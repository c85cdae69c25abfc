// The panel on which the bid winner names the trump suit: four suit buttons on a back panel that slides
// in from below the table and out again once a suit is tapped.
//
// How a test names the trump with real touches: once the panel has slid in (0.2 s; it then rests with
// its centre at (240, 180)), tap the suit's picture: "SuitHeartPicker.png", "SuitDiamonPicker.png",
// "SuitSpadePicker.png" or "SuitClubPicker.png".
#pragma once

#include <array>
#include <string>

#include "foundation/kit/KRMAbstractView.h"
#include "foundation/kit/KRMButton.h"

namespace dovrin {

class KRMSuitSelector : public KRMAbstractView {
 public:
  static constexpr engine::Vec2 kShownAt{240, 160};
  static constexpr engine::Vec2 kHiddenAt{240, -320};
  static constexpr float kSlideSeconds = 0.2f;

  /// A built selector, hidden.
  static engine::Ref<KRMSuitSelector> newInstance();

  void show();
  void hide();
  void animateIn();
  void animateOut();
  /// A suit button was tapped: while the panel shows, it slides out and the suit is sent.
  void suitSelectionHandler(engine::MenuItem* sender);
  /// True while the panel stands in place, neither sliding nor hidden.
  bool isSettled() const;

  /// The button of a suit letter ("H", "D", "S" or "C"), or null.
  KRMButton* getButton(const std::string& letter) const;

 private:
  struct Suit {
    const char* letter;
    const char* picture;
    engine::Vec2 position;
  };
  static const std::array<Suit, 4> kSuits;

  void build();

  engine::Ref<engine::LayerColor> sizer_;
  engine::Ref<engine::LayerColor> content_;
  engine::Ref<engine::Sprite> back_;
  std::array<engine::Ref<KRMButton>, 4> buttons_;
};

}  // namespace dovrin
