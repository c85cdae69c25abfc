// The home screen, shown when the app runs without the online lobby: play online, play on the local
// network, play offline, the store, the switch between English and Arabic, the about panel, and a line of
// how many players and games are online. While it is shown it asks its controller for the member's friend
// requests every five seconds.
#pragma once

#include "foundation/kit/KRMBaseView.h"
#include "platform/engine/widgets/Label.h"
#include "screens/settings/LanguageButtons.h"

namespace dovrin {

class KRMInfoView;
class KRMTopInfoView;

class KRMMainScreenView : public KRMBaseView {
 public:
  static constexpr float kPollInterval = 5.0f;
  static constexpr const char* kPollKey = "checkFriendNotif";
  static constexpr engine::Size kModeButtonSize{170, 60};
  static constexpr engine::Size kInfoButtonSize{50, 50};
  /// Narrow enough to leave the info button's corner free; the longest line takes under 200.
  static constexpr engine::Size kCountsSize{360, 30};
  static constexpr const char* kInfoButton = "InfoButton.png";
  static constexpr const char* kArabicName = LanguageButtons::kArabicName;
  static constexpr const char* kEnglishName = LanguageButtons::kEnglishName;
  static constexpr const char* kMusicTrack = "Sounds/musictrack.mp3";

  static engine::Ref<KRMMainScreenView> create(KRMBaseController* controller);
  ~KRMMainScreenView() override;

  void buildView() override;
  void buildButtons();
  void arrange() override;
  void registerEvents() override;
  /// Takes the four large buttons off the screen.
  void unregisterEvents() override;
  /// Starts the music when none plays.
  void activate() override;

  /// The five-second poll: the stored member's friend requests, unless a request is in flight.
  void checkFriendNotif();
  /// Shows the about panel, made on first use.
  void aboutHandler();
  void setArabicLanguage();
  void setEnglishLanguage();
  /// On "gamesStats": the counts line, when the object holds both "GameCount" and "PlayerCount".
  void notificationhandler(engine::Object* object);

  KRMButton* getPlayOnlineButton() const { return playOnline_.get(); }
  KRMButton* getPlayLocalButton() const { return playLocal_.get(); }
  KRMButton* getPlayOfflineButton() const { return playOffline_.get(); }
  KRMButton* getStoreButton() const { return store_.get(); }
  KRMButton* getInfoButton() const { return info_.get(); }
  KRMButton* getArabicButton() const { return arabic_.get(); }
  KRMButton* getEnglishButton() const { return english_.get(); }
  engine::Label* getCountsLabel() const { return counts_.get(); }
  KRMTopInfoView* getTopInfoView() const { return topInfo_.get(); }
  KRMInfoView* getInfoView() const { return infoView_.get(); }

 private:
  using Handler = void (KRMMainScreenView::*)();

  /// A handler that runs `handler` on this view while it lives.
  KRMButton::Callback call(Handler handler);
  engine::Ref<KRMButton> addModeButton(ImageId image);
  /// A button of the language's own name, yellow for the language shown now; hidden unless `shown`.
  /// Switches to the language when it is not the one shown now, and records that a language was chosen.
  /// The stored member's friend requests, when a member is stored.
  void askForFriendRequests();

  engine::Ref<KRMTopInfoView> topInfo_;
  engine::Ref<KRMButton> playOnline_;
  engine::Ref<KRMButton> playLocal_;
  engine::Ref<KRMButton> playOffline_;
  engine::Ref<KRMButton> store_;
  engine::Ref<KRMButton> info_;
  engine::Ref<KRMButton> arabic_;
  engine::Ref<KRMButton> english_;
  engine::Ref<engine::Label> counts_;
  engine::Ref<KRMInfoView> infoView_;
};

}  // namespace dovrin
