/*
 * Sends the store's requests through one loader and matches each answer to its request by
 * position: send() appends the kind to inFlight_, and OnLoadData or OnLoadError takes it off
 * again. A reply that passes isExpectedReply goes to read(), which writes prices or stock to the
 * settings before it tells the view; any other goes to notExpected(), which repeats the request
 * while tries are left. initialize() must run before the first request, since send() uses the
 * loader without checking it. A closet reply sets off a gesture request of its own.
 */
#include "screens/store/KRMStoreViewController.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <optional>
#include <string>

#include "foundation/navigation/Navigation.h"
#include "foundation/settings/SettingKeys.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/platform/Log.h"
#include "platform/engine/platform/Settings.h"
#include "screens/store/KRMStoreView.h"
#include "services/model/KRMModel.h"
#include "services/rest/RestEndpoints.h"

namespace dovrin {
namespace {

// Shelf ids are compared with the "Id" inside a product's "ShopType"; they are not Kind numbers:
// gestures are kind 17 but shelf 7.
constexpr int kGestureShelf = 7;
constexpr int kSheeshaShelf = 6;
constexpr char kNothing[] = "0";

engine::Settings& stored() { return engine::Settings::getInstance(); }

bool hasText(const engine::Dictionary& entry, std::string_view key) {
  return entry.getAs<engine::String>(key) != nullptr;
}

/// The first entry of the reply's list, or null.
engine::Ref<engine::Dictionary> firstEntry(const engine::Dictionary& reply) {
  const engine::Ref<engine::Array> list = reply.getArray("data");
  return list && list->size() > 0 ? list->getDictionary(0) : nullptr;
}

/// A product list of the shelf: its first product is no Orvek level and stands on that shelf.
bool isShelf(const engine::Dictionary& reply, int shelf) {
  const engine::Ref<engine::Dictionary> first = firstEntry(reply);
  // Levels also arrive as a list under "data", so the "OrvekLevel" text tells them from products.
  // Only the first entry is examined, and an empty list fails the test.
  if (!first || hasText(*first, "OrvekLevel")) return false;
  const engine::Ref<engine::Dictionary> type = first->getDictionary("ShopType");
  return type && type->getInt("Id") == shelf;
}

/// A product id as the closet names it: a decimal number, so that it can only name an item's own keys.
std::optional<int> productIdOf(const engine::Dictionary& entry) {
  const std::string id = entry.getString("ProductId");
  // Nine digits at most keep the value within int, so atoi cannot overflow. "168" gives 168, while
  // "", "-1" and "12a" give nothing.
  if (id.empty() || id.size() > 9 ||
      !std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return std::atoi(id.c_str());
}

/// The store's loader hears the service's whole answer under "data"; the answer is an object holding
/// "data" itself, or a bare list.
engine::Ref<engine::Dictionary> serviceReply(const engine::Ref<engine::Dictionary>& heard) {
  if (!heard) return nullptr;
  const engine::Ref<engine::Dictionary> inside = heard->getDictionary("data");
  // Either way the caller finds the payload under "data": {"data": {"data": [...]}} is unwrapped
  // once, and {"data": [...]} is used as it came.
  return inside ? inside : heard;
}

}  // namespace

KRMStoreViewController::KRMStoreViewController() = default;

KRMStoreViewController::~KRMStoreViewController() {
  // The loader was created with this controller as its responder, so it is closed before the
  // controller goes. It is null if initialize() never ran.
  if (loader_) loader_->Close();
}

void KRMStoreViewController::initialize() { loader_ = KRMURLLoader::Create(this); }

void KRMStoreViewController::constructView() {
  setView(KRMBaseView::createWithController<KRMStoreView>(this).get());
}

KRMStoreView* KRMStoreViewController::getStoreView() const { return dynamic_cast<KRMStoreView*>(getView()); }

int KRMStoreViewController::triesOf(int kind) const {
  // Uses find, not the index operator, so that asking about an unknown kind adds no entry to the
  // map.
  const auto found = tries_.find(kind);
  return found == tries_.end() ? 0 : found->second;
}

void KRMStoreViewController::sendCategoryRequest(int kind) {
  tries_[kind] = 0;
  send(kind);
}

bool KRMStoreViewController::askAgain(int kind) {
  // sendCategoryRequest leaves the count at 1, so this sends again at 1 and at 2 and refuses at 3.
  if (triesOf(kind) >= kMaxTries) return false;
  send(kind);
  return true;
}

void KRMStoreViewController::send(int kind) {
  std::string member;
  if (KRMModel* model = getModel(); model && model->getuserModel())
    member = model->getuserModel()->getMemberID();
  std::optional<RestRequest> request;
  if (kind == kGestures)
    request = restRequest(endpoint::API_PRODUCT_CATEGORIES, {endpoint::kGestureCategory});
  if (kind == kSheeshas)
    request = restRequest(endpoint::API_PRODUCT_CATEGORIES, {endpoint::kSheeshaCategory});
  // Both closet kinds send the same request; the kind only decides what the view is told later.
  if (kind == kMyStuff || kind == kStock) request = restRequest(endpoint::kCloset, {member});
  if (kind == kOrvekLevels) request = restRequest(endpoint::kOrvekLevels);
  assert(request && "a kind of the store's requests");
  // A kind without a request leaves here before it is counted or queued, so inFlight_ holds only
  // requests handed to the loader.
  if (!request) return;
  ++tries_[kind];
  // Queued before Load because the loader may call OnLoadError before Load returns. Without a
  // network, the repeated tries can therefore run nested inside the first Load.
  inFlight_.push_back(kind);
  sending_ = true;
  loader_->Load(*request);
  sending_ = false;
}

bool KRMStoreViewController::isExpectedReply(int kind, const engine::Dictionary& reply) {
  switch (kind) {
    case kGestures:
      return isShelf(reply, kGestureShelf);
    case kSheeshas:
      return isShelf(reply, kSheeshaShelf);
    case kOrvekLevels: {
      const engine::Ref<engine::Dictionary> first = firstEntry(reply);
      return first && hasText(*first, "OrvekLevel");
    }
    case kMyStuff:
    case kStock:
      // The closet is an object under "data", where the other kinds have a list.
      return reply.getDictionary("data") != nullptr;
    default:
      return false;
  }
}

void KRMStoreViewController::OnLoadData(ResponderDelegate* /*sender*/,
                                        const engine::Ref<engine::Dictionary>& heard) {
  if (inFlight_.empty()) return;
  const int kind = inFlight_.front();
  // Taken off before the reply is handled, because handling it can send new requests that join the
  // same queue.
  inFlight_.pop_front();
  const engine::Ref<engine::Dictionary> reply = serviceReply(heard);
  if (!reply || !isExpectedReply(kind, *reply)) {
    notExpected(kind);
    return;
  }
  read(kind, *reply);
}

/// A request that the loader could not send fails at once, while it is the newest one.
void KRMStoreViewController::OnLoadError(int code) {
  if (inFlight_.empty()) return;
  // With 17 waiting and 18 failing inside Load, the queue is 17, 18: the back is removed and 17
  // still waits for its own reply. A later failure belongs to the oldest request, at the front.
  const int kind = sending_ ? inFlight_.back() : inFlight_.front();
  if (sending_) {
    inFlight_.pop_back();
  } else {
    inFlight_.pop_front();
  }
  engine::log("Store request {} failed with {}", kind, code);
  notExpected(kind);
}

void KRMStoreViewController::notExpected(int kind) {
  if (askAgain(kind)) return;
  if (KRMStoreView* view = getStoreView()) view->onLoadGaveUp(kind);
}

/// The closet refreshes the stock and then the gestures' prices, which the table's panel shows.
void KRMStoreViewController::read(int kind, const engine::Dictionary& reply) {
  // A good reply ends the round, so a later askAgain for this kind has the full number of tries.
  tries_[kind] = 0;
  if (kind == kGestures) storePrices(reply);
  const bool closet = kind == kMyStuff || kind == kStock;
  if (closet) {
    engine::log("Current Product Category -2,-1 Data Received");
    storeStock(reply);
  }
  // The view is told after the settings are written, so it can already read the new values there.
  if (KRMStoreView* view = getStoreView()) view->onLoadDataCallback(kind, reply);
  // The gesture reply requested below ends here, which keeps the chain from repeating.
  if (!closet) return;
  sendCategoryRequest(kGestures);
  navigate(action::kUpdateMyStuffDefaultsCompleted);
}

void KRMStoreViewController::storeStock(const engine::Dictionary& reply) {
  // Resetting first makes an item that the closet no longer lists read as "0" instead of keeping
  // its old count. If "Items" is absent, all of them stay at "0".
  for (int item : kStockItems) {
    stored().setStringForKey(setting::ItemCount(item), kNothing);
    stored().setStringForKey(setting::ClosetId(item), kNothing);
  }
  const engine::Ref<engine::Dictionary> closet = reply.getDictionary("data");
  const engine::Ref<engine::Array> items = closet ? closet->getArray("Items") : nullptr;
  for (std::size_t index = 0; items && index < items->size(); ++index) {
    const engine::Ref<engine::Dictionary> entry = items->getDictionary(index);
    const std::optional<int> product = entry ? productIdOf(*entry) : std::nullopt;
    if (!product) continue;
    // A negative or non-numeric quantity becomes 0: "5" is stored as "5", "-3" as "0".
    const int count = std::max(0, std::atoi(entry->getString("Quantity").c_str()));
    stored().setStringForKey(setting::ItemCount(*product), std::to_string(count));
    stored().setStringForKey(setting::ClosetId(*product), std::to_string(entry->getInt("Id")));
  }
  stored().flush();
  const engine::Ref<engine::Dictionary> info =
      engine::Dictionary::create({{"action", std::string(notification::kUpdateAvailableLabels)}});
  // Posted after the flush, so listeners that read the settings find the finished counts.
  engine::NotificationCenter::getInstance().post(notification::kUpdateAvailableLabels, info.get());
}

void KRMStoreViewController::storePrices(const engine::Dictionary& reply) {
  // Nothing is reset here, unlike in storeStock: a product absent from the list keeps its earlier
  // price.
  const engine::Ref<engine::Array> list = reply.getArray("data");
  for (std::size_t index = 0; list && index < list->size(); ++index) {
    const engine::Ref<engine::Dictionary> product = list->getDictionary(index);
    if (!product || product->getInt("Id") <= 0) continue;
    stored().setStringForKey(setting::Price(product->getInt("Id")),
                             std::to_string(std::max(0, product->getInt("CrystalsPrice"))));
  }
  stored().flush();
}

}  // namespace dovrin
