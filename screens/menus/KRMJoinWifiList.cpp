#include "screens/menus/KRMJoinWifiList.h"

#include <charconv>
#include <optional>
#include <vector>

#include "foundation/kit/AppFont.h"
#include "foundation/kit/Layout.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/actions/CompositeActions.h"
#include "platform/engine/actions/InstantActions.h"
#include "platform/engine/actions/IntervalActions.h"
#include "platform/engine/widgets/Utf8.h"
#include "services/bridges/KRMWifiPlayBridge.h"
#include "services/rest/JsonReader.h"
#include "table/chat/ChatText.h"

namespace dovrin {
namespace {

const engine::Color4B kDim{0, 0, 0, 200};
constexpr engine::Size kWindow{480, 320};
constexpr const char* kBackground = "Background0.jpg";
constexpr engine::Color3B kBackgroundTint{0, 0, 0};
constexpr engine::Vec2 kTitleAt{240, 300};
constexpr float kTitleSize = 22;
constexpr float kArabicTitleSize = kTitleSize - 8;
constexpr float kMessageRaise = 40;
constexpr float kMessageWidth = 400;
constexpr engine::Size kBackFrame{83, 32};
constexpr float kBackLabelSize = 14;
constexpr engine::Vec2 kBackAt{45, 300};
constexpr const char* kRefreshPicture = "Misc/ignore_button.png";
constexpr engine::Size kRefreshFrame{92, 25};
constexpr float kRefreshLabelSize = 20;
/// The Arabic word stands larger at the same size: this keeps it inside the button's picture.
constexpr float kArabicRefreshLabelSize = 14;
constexpr engine::Vec2 kRefreshAt{400, 299};
constexpr engine::Vec2 kTableAt{5, -10};
constexpr float kStatusSize = 28;
constexpr engine::Vec2 kStatusAt{240, 160};
constexpr const char* kRowPicture = "WifiInvitation.png";
constexpr engine::Vec2 kRowPictureAt{240, 40};
constexpr float kRowLabelSize = 18;
constexpr engine::Vec2 kRowLabelAt{200, 50};
constexpr float kRowNameMargin = 12;
constexpr float kArabicRowLabelSize = 12;
constexpr const char* kEllipsis = "\u2026";
/// What an advertised name may carry after the host's name, which the row leaves out.
constexpr char kNameEnd = '<';
constexpr int kHighestPort = 65535;

/// Where a host's game listens: its address, and the port it advertised (0 when it gave none).
struct Endpoint {
  std::string address;
  int port = 0;
};

/// The port that the whole text names, or 0.
int portIn(std::string_view text) {
  int port = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  const bool whole = error == std::errc() && end == text.data() + text.size();
  return whole && port > 0 && port <= kHighestPort ? port : 0;
}

/// "address:port" (an IPv6 address in brackets) or a lone address; nothing when the address is empty or
/// what follows its ":" is no port.
std::optional<Endpoint> endpointOf(const std::string& text) {
  if (text.empty()) return std::nullopt;
  const std::size_t colon = text.rfind(':');
  const std::size_t bracket = text.rfind(']');
  // No port: no ":" at all, an IPv6 address without brackets, or the last ":" inside the brackets.
  const bool lone = colon == std::string::npos ||
                    (bracket == std::string::npos ? text.find(':') != colon : colon < bracket);
  if (lone) return Endpoint{text};
  Endpoint endpoint{text.substr(0, colon), portIn(std::string_view(text).substr(colon + 1))};
  if (endpoint.address.empty() || endpoint.port == 0) return std::nullopt;
  return endpoint;
}

/// A label for a button's picture: the button gives it its box, and its text stands in the box's middle.
engine::Ref<engine::Label> buttonLabel(float size) {
  engine::Ref<engine::Label> label = appLabel("", size);
  label->setVerticalAlignment(engine::TextVAlignment::Center);
  return label;
}

/// The host's name as a row shows it: up to its first "<".
std::string shownName(const std::string& name) { return name.substr(0, name.find(kNameEnd)); }

/// The one size of the rows' names: a name with Arabic letters is set in the Arabic face, which stands
/// larger at the same size.
float rowTextSize(std::string_view text) { return sizeForScript(text, kRowLabelSize, kArabicRowLabelSize); }

float rowTextWidth(std::string_view text) {
  return engine::Label::create(text, kAppFont, rowTextSize(text))->getContentSize().width;
}

/// The widest a row's name may be: centred where it stands, it keeps clear of the row picture's ends.
float rowNameWidth() {
  const float pictureLeft = kRowPictureAt.x - pictureSize(kRowPicture).width / 2;
  return 2 * (kRowLabelAt.x - pictureLeft - kRowNameMargin);
}

/// A name too wide for its row is cut after its last whole character that fits, and ends in an ellipsis.
std::string rowText(const std::string& name, float width) {
  if (rowTextWidth(name) <= width) return name;
  const auto cut = [&name](std::size_t characters) {
    return std::string(engine::utf8::prefix(name, characters)) + kEllipsis;
  };
  std::size_t kept = 0, over = engine::utf8::length(name);  // keeping `kept` characters fits, `over` not
  while (over - kept > 1) {
    const std::size_t tried = (kept + over) / 2;
    const bool fits = rowTextWidth(cut(tried)) <= width;
    (fits ? kept : over) = tried;
  }
  return cut(kept);
}

}  // namespace

bool KRMJoinWifiList::init() {
  if (!KRMBasePopup::init(kDim, kWindow.width, kWindow.height)) return false;
  setTouchPriority(kTouchPriority);
  addTitle();
  addButtons();
  loadHosts();
  setTouchEnabled(true);
  addTable();
  addStatusLabel();
  if (names_->empty()) refreshWifiList();
  return true;
}

engine::Ref<engine::Sprite> KRMJoinWifiList::createPopupBack() {
  engine::Ref<engine::Sprite> back = engine::Sprite::create(kBackground);
  if (!back) return engine::Sprite::create();
  back->setTextureRect({{0, 0}, kWindow});
  back->setColor(kBackgroundTint);
  return back;
}

void KRMJoinWifiList::addTitle() {
  engine::Label* title = getTitleLabel();
  title->setString(localizedText(TextId::JoinGames));
  title->setFontSize(byLanguage(kTitleSize, kArabicTitleSize));
  title->setPosition(kTitleAt);
  getCloseButton()->setVisible(false);
  engine::Label* message = getMessageLabel();
  message->setPosition(message->getPosition() + engine::Vec2{0, kMessageRaise});
  message->setDimensions({kMessageWidth, message->getDimensions().height});
}

void KRMJoinWifiList::addButtons() {
  const std::string back = localizedImagePath(ImageId::BackArrow);
  back_ = createUIButtonView(back, back, buttonLabel(kBackLabelSize), "", kBackFrame,
                             [list = engine::WeakRef<KRMJoinWifiList>(this)](engine::MenuItem*) {
                               if (engine::Ref<KRMJoinWifiList> alive = list.lock()) alive->buttonHandler();
                             });
  refresh_ = createUIButtonView(kRefreshPicture, kRefreshPicture,
                                buttonLabel(byLanguage(kRefreshLabelSize, kArabicRefreshLabelSize)),
                                localizedText(TextId::Refresh), kRefreshFrame,
                                [list = engine::WeakRef<KRMJoinWifiList>(this)](engine::MenuItem*) {
                                  if (engine::Ref<KRMJoinWifiList> alive = list.lock())
                                    alive->refreshWifiList();
                                });
  for (auto [button, at] : {std::pair{back_.get(), kBackAt}, std::pair{refresh_.get(), kRefreshAt}}) {
    if (!button) continue;
    button->setTouchPriority(kTouchPriority);
    button->setPosition(at);
    getDimLayer()->addChild(engine::Ref<engine::Node>(button));
  }
}

void KRMJoinWifiList::addTable() {
  table_ = engine::TableView::create(this, kTableSize);
  table_->setTouchPriority(kTouchPriority);
  table_->setDirection(engine::ScrollDirection::Vertical);
  table_->setVerticalFillOrder(engine::TableFillOrder::TopDown);
  table_->setPosition(kTableAt);
  table_->setDelegate(this);
  getDimLayer()->addChild(table_);
  table_->reloadData();
}

void KRMJoinWifiList::addStatusLabel() {
  status_ = engine::Label::create("", kAppFont, kStatusSize);
  status_->setHorizontalAlignment(engine::TextHAlignment::Center);
  status_->setColor(kLabelColor);
  status_->setPosition(kStatusAt);
  getDimLayer()->addChild(status_);
}

std::string KRMJoinWifiList::readHosts() const {
  return KRMWifiPlayBridge::getDeviceListJSONString(kGamePrefix);
}

/// Hosts whose address is not a text, or whose port is no port, are left out.
void KRMJoinWifiList::loadHosts() {
  hosts_ = engine::Dictionary::create();
  ports_ = engine::Dictionary::create();
  names_ = engine::Array::create();
  rowTexts_.clear();
  const engine::Ref<engine::Dictionary> found = readJsonObject(readHosts());
  if (!found) return;
  const float width = rowNameWidth();
  for (const auto& [name, where] : *found) {
    const auto* text = dynamic_cast<const engine::String*>(where.get());
    const std::optional<Endpoint> endpoint = text ? endpointOf(text->value()) : std::nullopt;
    if (!endpoint) continue;
    hosts_->set(name, endpoint->address);
    if (endpoint->port != 0) ports_->setInt(name, endpoint->port);
    names_->add(name);
    // An advertised name is outside input: its invalid bytes and line breaks are left out.
    rowTexts_.push_back(rowText(engine::utf8::clean(shownName(name)), width));
  }
}

void KRMJoinWifiList::getWifiList() {
  loadHosts();
  if (table_) table_->reloadData();
  if (names_->empty()) return;
  stopPolling();
  if (status_) status_->setString("");
}

void KRMJoinWifiList::refreshWifiList() {
  stopPolling();
  status_->setString(localizedText(TextId::SearchingForDevices));
  const engine::WeakRef<KRMJoinWifiList> list(this);
  const auto read = [list] {
    if (engine::Ref<KRMJoinWifiList> alive = list.lock()) alive->getWifiList();
  };
  poll_ = engine::Sequence::create({engine::CallFunc::create(read), engine::DelayTime::create(kPollSeconds),
                                    engine::CallFunc::create(read), engine::DelayTime::create(kPollSeconds),
                                    engine::CallFunc::create(read), engine::CallFunc::create([list] {
                                      if (engine::Ref<KRMJoinWifiList> alive = list.lock())
                                        alive->updateListLabel();
                                    })});
  runAction(poll_);
}

void KRMJoinWifiList::stopPolling() {
  if (poll_) stopAction(poll_.get());
  poll_.reset();
}

bool KRMJoinWifiList::isPolling() const { return poll_ && !poll_->isDone(); }

void KRMJoinWifiList::updateListLabel() {
  poll_.reset();
  status_->setString(names_->empty() ? localizedText(TextId::NoGamesFound) : std::string());
}

void KRMJoinWifiList::buttonHandler() {
  hide();
  KRMWifiPlayBridge::stopWifiPlay();
  removeFromParent();
}

bool KRMJoinWifiList::onTouchBegan(engine::Touch& /*touch*/) { return isVisible(); }

engine::Size KRMJoinWifiList::cellSizeForTable(engine::TableView* /*table*/) { return kRowSize; }

unsigned KRMJoinWifiList::numberOfCellsInTableView(engine::TableView* /*table*/) {
  return names_ ? static_cast<unsigned>(names_->size()) : 0;
}

engine::Ref<engine::TableViewCell> KRMJoinWifiList::tableCellAtIndex(engine::TableView* table,
                                                                     unsigned index) {
  engine::Ref<engine::TableViewCell> cell = table->dequeueCell();
  if (!cell) cell = engine::TableViewCell::create();
  cell->removeAllChildren();
  if (engine::Ref<engine::Sprite> picture = engine::Sprite::create(kRowPicture)) {
    picture->setPosition(kRowPictureAt);
    cell->addChild(picture);
  }
  const std::string shown = index < rowTexts_.size() ? rowTexts_[index] : std::string();
  engine::Ref<engine::Label> name = engine::Label::create(shown, kAppFont, rowTextSize(shown));
  name->setColor(kLabelColor);
  name->setPosition(kRowLabelAt);
  cell->addChild(name);
  return cell;
}

std::string KRMJoinWifiList::hostNameAt(unsigned index) const {
  return names_ ? names_->getString(index) : std::string();
}

void KRMJoinWifiList::tableCellTouched(engine::TableView* /*table*/, engine::TableViewCell* cell) {
  hide();
  const std::string name = cell ? hostNameAt(cell->getIdx()) : std::string();
  if (name.empty()) return;
  navigate(action::kGotoJoinWifiNotif,
           {{"ipaddress", hosts_->getString(name)}, {"portnumber", portOf(name)}});
}

std::string KRMJoinWifiList::portOf(const std::string& name) const {
  const std::string advertised = ports_->getString(name);
  return advertised.empty() ? std::to_string(KRMWifiPlayBridge::getGamePort()) : advertised;
}

}  // namespace dovrin
