// One row of the notifications popup: a line of text and one or two buttons. Its type decides what it
// says and what a tap sends: the answer to a game invitation goes to the lobby (or, inside a game, first to
// the warning that leaving the table asks for), the other answers go to the home screen's controller, which
// asks the web service and then has the row taken away.
#pragma once

#include <string>

#include "foundation/kit/KRMSprite.h"
#include "foundation/text/TextId.h"
#include "platform/engine/base/Dictionary.h"

namespace dovrin {

class KRMInvitationListItem : public KRMSprite {
 public:
  enum INVITATION_LIST_ITEM_TYPE : int {
    kFriendRequest = 0,
    kGameInvitation = 1,
    kMissedGameInvitation = 2,
    kAcceptedFriendRequest = 3,
    /// Before `init`.
    kUnset = 4,
  };
  enum Button : int { kFirst = 0, kSecond = 1 };
  static constexpr const char* kBackground = "invitationItemBG.png";
  static constexpr const char* kButtonPicture = "Misc/ignore_button.png";

  static engine::Ref<KRMInvitationListItem> create(int type, bool insideGame) {
    return engine::create<KRMInvitationListItem>(type, insideGame);
  }
  using KRMSprite::init;
  bool init(int type, bool insideGame);

  /// Keeps the entry and writes the row's text from it, with the name cut to the room the buttons leave.
  void setDataObject(engine::Dictionary* entry);
  /// What a tap on the first or the second button sends.
  void buttonHandler(int which);

  /// The row's text for an entry of that type, and the name in it.
  static std::string textFor(int type, const engine::Dictionary& entry);
  static std::string nameOf(int type, const engine::Dictionary& entry);
  /// The last three digits of a game id as a row shows them: "512" for 4512, "045" for 5045, "05" for 7005.
  static std::string gameNumber(const std::string& gameId);

  virtual engine::Dictionary* getData() const { return data_.get(); }
  virtual void setData(engine::Dictionary* data) { data_ = engine::Ref<engine::Dictionary>(data); }
  int getType() const { return type_; }
  void setType(int type) { type_ = type; }
  bool isInsideGame() const { return insideGame_; }

  engine::Label* getTextLabel() const { return text_.get(); }
  /// Accept, Join or Hide.
  KRMButton* getFirstButton() const { return first_.get(); }
  /// Reject or Ignore; null for a row with one button.
  KRMButton* getSecondButton() const { return second_.get(); }

 private:
  void addBackground();
  void addText();
  void addButtons();
  static std::string textWith(int type, const std::string& name, const engine::Dictionary& entry);
  void showFitting(const std::string& name, const engine::Dictionary& entry);
  /// How wide the text may be.
  float textWidth() const;
  engine::Ref<KRMButton> addCaptionButton(TextId caption, float size, engine::Vec2 position, int which);
  /// The answer with the entry as "data" and this row as "object".
  engine::Ref<engine::Dictionary> answer(std::string_view result);

  int type_ = kUnset;
  bool insideGame_ = false;
  engine::Ref<engine::Dictionary> data_;
  engine::Ref<engine::Label> text_;
  engine::Ref<KRMButton> first_;
  engine::Ref<KRMButton> second_;
};

}  // namespace dovrin
