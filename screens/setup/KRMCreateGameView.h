// The create-game screen: a wizard of three pages in one view. On the options page the player turns the
// wheels of the target score and of a private table (which draws a password), on the second page he picks
// a sheesha to wear, on the third a location, and the create button then asks for the table, or says how
// many grape leaves the location needs. Back walks the pages in reverse and leaves from the first. A WiFi
// table offers no private choice. The instant-play screen derives from this view.
#pragma once

#include <string>

#include "foundation/kit/KRMAdvancedSegmentedControl.h"
#include "foundation/kit/KRMBaseView.h"
#include "foundation/kit/KRMInputFieldView.h"
#include "foundation/kit/KRMOptionsPicker.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/base/Dictionary.h"
#include "screens/menus/KRMTopInfoView.h"
#include "screens/setup/KRMBackgroundSelectorResponder.h"
#include "screens/setup/KRMBackgroundSelectorView.h"
#include "table/seats/KRMSheeshaSelectionScreen.h"

namespace dovrin {

class KRMCreateGameView : public KRMBaseView,
                          public KRMAdvancedSegmentedControlResponder,
                          public KRMOptionsPickerResponder,
                          public KRMInputFieldResponder,
                          public KRMBackgroundSelectorResponder {
 public:
  /// The password of a table that has none.
  static constexpr int kNoPassword = 8062;
  /// Drawn passwords have four digits.
  static constexpr int kFirstPassword = 1000;
  static constexpr int kPasswords = 9000;
  /// The score sent for "Any".
  static constexpr const char* kAnyScore = "-1";
  static constexpr int kLocations = 9;

  ~KRMCreateGameView() override;

  /// Set before the view is built: a WiFi table.
  virtual void setIsLocal(bool local) { local_ = local; }
  bool isLocal() const { return local_; }

  void buildView() override;
  void arrange() override;
  void initAfterBuildAndArrange() override;
  void activate() override;

  /// The next button: options page to sheesha page to location page.
  virtual void moveNext();
  /// The back button and the back key: one page back, or off the screen from the options page.
  virtual void backPressed();
  /// The create button.
  virtual void buildGame();
  /// The private wheel settled: a password drawn for "Yes", none otherwise.
  void onOptionChange() override;
  /// The location picker chose the location at `index` of the built-in list.
  void onBackgroundSelected(int index) override;
  void onBackgroundCancelled() override {}
  /// The built-in list of the nine locations.
  void setupBackgroundSelector();

  void onSegmentChange() override {}
  void onInputFieldData(std::string_view /*text*/) override {}
  void onInputFieldCancel() override {}

  /// The grape leaves a member needs to play at the location of that index.
  static int requiredGrapeLeaves(int index);

  bool isSheeshaPage() const { return sheeshaPage_; }
  bool isLocationPage() const { return locationPage_; }
  bool isPasswordShown() const { return passwordShown_; }
  int getTablePassword() const { return password_; }
  int getSelectedLocation() const { return location_; }
  engine::Array* getLocationList() const { return locations_.get(); }

  KRMTopInfoView* getTopInfoView() const { return topInfo_.get(); }
  engine::Label* getTitleLabel() const { return title_.get(); }
  engine::Label* getPasswordLabel() const { return passwordLabel_.get(); }
  engine::Label* getPrivateLabel() const { return privateLabel_.get(); }
  engine::LayerColor* getOptionsPage() const { return optionsPage_.get(); }
  engine::Sprite* getGameLengthPicture() const { return gameLength_.get(); }
  KRMOptionsPicker* getScorePicker() const { return scorePicker_.get(); }
  KRMOptionsPicker* getPrivatePicker() const { return privatePicker_.get(); }
  KRMButton* getCreateButton() const { return createButton_.get(); }
  KRMButton* getNextButton() const { return nextButton_.get(); }
  KRMButton* getBackButton() const { return backButton_.get(); }
  KRMSheeshaSelectionScreen* getSheeshaScreen() const { return sheesha_.get(); }
  /// Null until the location page is first reached.
  KRMBackgroundSelectorView* getBackgroundSelector() const { return selector_.get(); }

 protected:
  /// The centred text of the score wheel, "-1" for "Any".
  std::string chosenScore() const;
  /// The score wheel filled with these scores, in the options page.
  void buildScorePicker();
  virtual std::vector<std::string> scores() const;
  void buildNextButton();
  void buildPrivatePicker();
  void placePickers();
  static engine::Vec2 captionAbove(const KRMOptionsPicker& picker);
  engine::Vec2 titleAt() const;
  /// The button that ends the wizard on the location page.
  virtual KRMButton* finishButton() const { return createButton_.get(); }
  /// Takes the node out of the view, when it is in it; `cleanup` stops its actions for good.
  static void takeOut(engine::Node* node, bool cleanup = true);
  /// The title stands on the options page.
  virtual bool showsTitle() const { return true; }
  /// The options page back after the sheesha page: fresh wheels in their places.
  virtual void restoreOptionsPage();

  engine::Ref<KRMTopInfoView> topInfo_;
  engine::Ref<engine::Label> title_;
  engine::Ref<engine::Label> passwordLabel_;
  engine::Ref<engine::LayerColor> optionsPage_;
  engine::Ref<engine::Sprite> gameLength_;
  engine::Ref<engine::Sprite> bottomPanel_;
  engine::Ref<KRMButton> createButton_;
  engine::Ref<KRMOptionsPicker> scorePicker_;
  engine::Ref<KRMOptionsPicker> privatePicker_;
  engine::Ref<engine::Label> privateLabel_;
  engine::Ref<KRMButton> nextButton_;
  engine::Ref<KRMButton> backButton_;
  engine::Ref<KRMSheeshaSelectionScreen> sheesha_;
  engine::Ref<KRMBackgroundSelectorView> selector_;
  engine::Ref<engine::Array> locations_;

 private:
  void showSheeshaPage();
  void showLocationPage();
  void backToOptionsPage();
  void backToSheeshaPage();
  void showLocationPicker();

  bool local_ = false;
  bool sheeshaPage_ = false;
  bool locationPage_ = false;
  bool passwordShown_ = false;
  int password_ = kNoPassword;
  int location_ = 0;
};

}  // namespace dovrin
