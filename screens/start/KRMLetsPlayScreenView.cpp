/*
 * Lays out the welcome screen by the pictures' own sizes, then gives its one button a fixed place
 * and the action that opens sign-up.
 */
#include "screens/start/KRMLetsPlayScreenView.h"

#include "foundation/navigation/Actions.h"
#include "foundation/text/LocalizedText.h"
#include "screens/start/Picture.h"

namespace dovrin {

void KRMLetsPlayScreenView::buildView() {
  KRMBaseView::buildView();
  engine::LayerColor& content = *getContentLayer();
  engine::Sprite* shadow = addPicture(content, kShadowLine);
  shadow->setPosition({kWidth / 2, kHeight - shadow->getContentSize().height / 2});
  engine::Sprite* first = addPicture(content, localizedImagePath(ImageId::WelcomeText1));
  // The centre stands one whole picture height below the top edge, which leaves half a height free
  // above: a picture 40 high spans from 20 to 60 below the edge.
  first->setPosition({kWidth / 2, kHeight - first->getContentSize().height});
  addPicture(content, kDivider)->setPosition(kDividerPosition);
  engine::Sprite* second = addPicture(content, localizedImagePath(ImageId::WelcomeText2));
  second->setPosition({kWidth / 2, 2 * second->getContentSize().height});
  const std::string button = localizedImagePath(ImageId::LetsPlayButton);
  startButton_ = createUIButtonView(button, button, nullptr, "", kStartFrame, actionHandler());
  // The button can be null, so arrange and registerEvents test it again before using it.
  if (startButton_) content.addChild(startButton_);
}

void KRMLetsPlayScreenView::arrange() {
  if (startButton_) startButton_->setPosition(kStartPosition);
}

void KRMLetsPlayScreenView::registerEvents() {
  if (startButton_) registerButtonEventNotifName(*startButton_, action::kGotoSignUpScreen);
}

}  // namespace dovrin
