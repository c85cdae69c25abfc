/*
 * Builds the strip of location cards under the title and passes a chosen card's index to the host.
 * Every setList call replaces the strip with a new one: cards first, then the unlock limit, then
 * the shift downwards. Until setMessage is called the title is there but empty.
 */
#include "screens/setup/KRMBackgroundSelectorView.h"

#include <string>
#include <vector>

#include "foundation/kit/AppFont.h"
#include "foundation/kit/Layout.h"
#include "foundation/text/LocalizedText.h"
#include "foundation/text/TextId.h"

namespace dovrin {
namespace {

constexpr float kTitleFromTop = 20;
constexpr float kTitleBuildSize = 25;
constexpr engine::Color3B kTitleColour{209, 202, 193};
/// What the picker offers when it is given no locations: the first one of the create-game screen.
constexpr const char* kDefaultThumb = "Thumb1.jpg";
/// Every location of the create-game screen is open.
constexpr int kUnlockedIndex = 8;

}  // namespace

bool KRMBackgroundSelectorView::initWithColor(engine::Color4B colour, float width, float height) {
  if (!KRMAbstractView::init(colour, width, height)) return false;
  title_ = engine::Label::create("", kAppFont, kTitleBuildSize);
  title_->setColor(engine::Color3B(255, 255, 255));
  title_->setPosition({width / 2, height - kTitleFromTop});
  addChild(title_);
  setTouchEnabled(true);
  return true;
}

void KRMBackgroundSelectorView::setMessage(std::string_view text) {
  title_->setString(text);
  title_->setFontSize(byLanguage(40.0f, 28.0f));
  title_->setColor(kTitleColour);
}

void KRMBackgroundSelectorView::setList(const engine::Array* list, int /*level*/,
                                        const engine::Dictionary* records) {
  if (selector_) removeChild(selector_.get());
  selector_ = KRMBackgroundSelector::create();
  addChild(selector_);
  std::vector<std::string> thumbs;
  std::vector<std::string> names;
  // A null list runs no rounds and ends in the default location below, the same as an empty one.
  for (std::size_t i = 0; list && i < list->size(); ++i) {
    const engine::Ref<engine::Dictionary> entry = list->getDictionary(i);
    if (!entry) continue;
    // Both lists grow in the same round, so one index means the same card in either.
    thumbs.push_back(entry->getString("thumb"));
    names.push_back(entry->getString("name"));
  }
  if (thumbs.empty()) {
    thumbs.emplace_back(kDefaultThumb);
    names.push_back(localizedText(TextId::LocationRooftop));
  }
  selector_->setData(thumbs, names, records);
  selector_->setUnlockedIndex(kUnlockedIndex);
  // Relative to where the new strip already stands, so it belongs here, once per strip.
  selector_->setPosition({selector_->getPositionX(), selector_->getPositionY() - kStripDrop});
}

void KRMBackgroundSelectorView::itemSelected(KRMBackgroundSelectorElement& card) {
  // Held until the method returns, so a callback that lets go of the host does not free it
  // halfway.
  const engine::Ref<engine::Object> keep = responder_.hold();
  if (KRMBackgroundSelectorResponder* responder = responder_.get())
    responder->onBackgroundSelected(card.getTag());
}

}  // namespace dovrin
