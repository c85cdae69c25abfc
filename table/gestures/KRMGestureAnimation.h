// The common part of the seven gesture animations that play over the table: a transparent, empty layer
// that holds the gesture's pictures and its sound, plays the sound when it starts, and hides itself when
// its actions end. Each animation places and moves its own pictures; the table scene hands every one the
// sender's and the target's places and lets it take the points it needs.
#pragma once

#include <string>
#include <string_view>

#include "foundation/kit/KRMAbstractView.h"
#include "platform/engine/actions/Action.h"

namespace dovrin {

class KRMSoundManager;

class KRMGestureAnimation : public KRMAbstractView {
 public:
  /// How long the last picture takes to fade out before the animation hides.
  static constexpr float kFadeSeconds = 0.25f;

  /// The item id of the gesture this animation plays.
  virtual int getGestureId() const = 0;
  /// Plays the gesture that a player at `from` sends to the player at `to` (both in the parent's space).
  virtual void play(engine::Vec2 from, engine::Vec2 to) = 0;
  /// Invisible, with the main picture fully opaque again for the next play.
  virtual void hide();
  /// The picture that gives the object its size and that `hide` makes opaque again; null when none.
  engine::Sprite* getMainImage() const { return mainImage_.get(); }
  const std::string& getSoundPath() const { return soundPath_; }

 protected:
  using KRMAbstractView::init;
  /// A transparent 0 x 0 layer, hidden, with the sound preloaded.
  bool initWithSound(std::string soundPath);
  /// Adds a picture of the gesture; the main one also gives the object its size.
  engine::Sprite* addGestureImage(std::string_view path, bool main = false, int z = 0);
  /// Plays the sound at full effects volume, unless effects are muted.
  void playSound();
  /// The main picture's fade-out followed by `hide`, for the end of a sequence on the main picture.
  engine::Ref<engine::FiniteTimeAction> fadeOutAndHide();
  /// `hide`, as an action.
  engine::Ref<engine::FiniteTimeAction> hideAction();

 private:
  KRMSoundManager* soundManager_ = nullptr;
  std::string soundPath_;
  engine::Ref<engine::Sprite> mainImage_;
};

}  // namespace dovrin
