/*
 * Turns the store's HTTP requests into catalogue lookups and closet calls, and the results into
 * JSON replies. install ties each path to a handler, which reads its numbers from the path, the
 * parameters or the body and answers with an error as soon as one it needs is missing. Listing
 * handlers build their replies from the entry helpers. Both buying handlers take the price from a
 * catalogue entry and end in replyPurchase, so equal outcomes get equal replies.
 */
#include "platform/service/StoreRoutes.h"

#include <string_view>
#include <utility>

#include "platform/service/HttpReplies.h"
#include "platform/service/Json.h"
#include "platform/service/RequestParts.h"
#include "platform/service/StoreCatalogue.h"

namespace dovrin::service {
namespace {

using httplib::Request;
using httplib::Response;

constexpr std::int64_t kUsesPerRequest = 1;

// The shelf number goes out nested, as the Id inside ShopType, while CategoryId stays a plain
// field. The article type and the special attributes are not part of the list.
JsonReply productEntry(const Product& product) {
  JsonReply shelf;
  shelf.set("Id", product.shopType);
  JsonReply entry;
  entry.set("Id", product.id).set("Name", product.name).set("Description", product.description);
  entry.set("Quantity", product.quantity).set("CrystalsPrice", product.crystalsPrice);
  entry.set("CategoryId", product.category).setObject("ShopType", std::move(shelf));
  return entry;
}

// The product id goes out as MemberId: level 2 is listed with MemberId 505.
JsonReply levelEntry(const ComputerLevel& level) {
  JsonReply entry;
  entry.set("OrvekLevel", level.level).set("MemberId", level.productId).set("Name", level.name);
  entry.set("CrystalsPrice", level.crystalsPrice);
  return entry;
}

/// The closet's name for a product id: a product's, a computer level's, or none.
std::pair<std::string_view, std::string_view> nameAndDescription(std::int64_t productId) {
  // Products are tried before levels. The ids do not overlap (168 to 185 against 404 to 808), so
  // the order does not change the result; a new id must keep them apart.
  if (const Product* product = findProduct(productId)) return {product->name, product->description};
  for (const ComputerLevel& level : computerLevels()) {
    if (level.productId == productId) return {level.name, ""};
  }
  // An id the catalogue does not list gives two empty views, so the closet still shows the item,
  // only without a name.
  return {};
}

JsonReply closetEntry(const ClosetItem& item) {
  const auto [name, description] = nameAndDescription(item.productId);
  JsonReply entry;
  // This quantity is the closet item's own, not the catalogue's, which says how many uses one
  // purchase adds.
  entry.set("Id", item.id).set("ProductId", item.productId).set("Quantity", item.quantity);
  entry.set("ArticleTypeId", item.articleType).set("Name", name).set("Description", description);
  entry.setBool("IsWorn", item.worn);
  return entry;
}

std::string purchaseReply(const Purchase& purchase) {
  return JsonReply()
      .set("Message", "Purchased")
      .set("Crystals", purchase.crystalsLeft)
      .set("ClosetItemId", purchase.closetItemId)
      .dump();
}

/// The reply to a purchase: what is left, or the HTTP error that says why there was none.
void replyPurchase(Response& response, const Purchase& purchase) {
  // There is no default case: an outcome not listed here would leave the switch without writing a
  // reply, so a new PurchaseOutcome needs its own case.
  switch (purchase.outcome) {
    case PurchaseOutcome::Bought:
      return replyJson(response, purchaseReply(purchase));
    case PurchaseOutcome::NoSuchMember:
      return replyError(response, kNotFound, "no such member");
    case PurchaseOutcome::NotEnoughCrystals:
      return replyError(response, kPaymentRequired, "not enough crystals");
    case PurchaseOutcome::OutOfOrder:
      return replyError(response, kConflict, "the level before this one is not owned");
  }
}

/// A number from the body, as the app writes it: a decimal text.
std::optional<std::int64_t> bodyNumber(const Request& request, const char* key) {
  // A body that does not parse gives no number, and a key without a text is handed to
  // positiveNumber as an empty one.
  const auto body = JsonBody::parse(request.body);
  return body ? positiveNumber(body->text(key).value_or("")) : std::nullopt;
}

}  // namespace

void StoreRoutes::install(httplib::Server& server) {
  using Route = void (StoreRoutes::*)(const Request&, Response&);
  // Wraps a member function as an httplib handler. The server keeps the captured pointer to this
  // object, and httplib may run handlers on several threads at once, so they keep their working
  // data in locals.
  auto bound = [this](Route route) {
    return [this, route](const Request& request, Response& response) { (this->*route)(request, response); };
  };
  server.Post("/v0.1/products/", bound(&StoreRoutes::products));
  server.Post("/v0.1/members/orvekLevels", bound(&StoreRoutes::computerLevels));
  // Each (\d+) is a capture that the handlers read by position, counted from 1. In
  // /v0.1/members/7/closet/3/wearitem the member is 1 and the item is 2, so adding or moving a
  // group means changing the handler too.
  server.Post(R"(/v0.1/members/(\d+)/closet)", bound(&StoreRoutes::closet));
  // The 1 after cart is literal and not captured, so the member id is the only number taken from
  // this path.
  server.Post(R"(/v0.1/members/(\d+)/cart/1/items)", bound(&StoreRoutes::buyItem));
  server.Post(R"(/v0.1/members/(\d+)/orvekUpgrade)", bound(&StoreRoutes::upgradeComputer));
  server.Put(R"(/v0.1/members/(\d+)/closet/(\d+)/wearitem)", bound(&StoreRoutes::wear));
  server.Put(R"(/v0.1/members/(\d+)/closet/(\d+)/takeoff)", bound(&StoreRoutes::takeOff));
  server.Put(R"(/v0.1/members/(\d+)/closet/(\d+)/(\d+)/consumeItem)", bound(&StoreRoutes::consume));
}

void StoreRoutes::products(const Request& request, Response& response) {
  // Read from the request's parameters, not from a JSON body as in the buying routes. httplib
  // gives an empty text when the parameter is absent.
  const auto category = positiveNumber(request.get_param_value("CategoryId"));
  if (!category) return replyError(response, kBadRequest, "a CategoryId is needed");
  const auto shelf = productsOf(*category);
  // An empty span stands for an unknown category, so a known category whose table had no products
  // would get this error as well.
  if (shelf.empty()) return replyError(response, kNotFound, "no such category");
  std::vector<JsonReply> data;
  for (const Product& product : shelf) data.push_back(productEntry(product));
  replyJson(response, JsonReply().setList("data", std::move(data)).dump());
}

void StoreRoutes::computerLevels(const Request&, Response& response) {
  std::vector<JsonReply> data;
  // The qualifier is needed: inside this method the plain name finds the member function, which
  // hides the catalogue's.
  for (const ComputerLevel& level : service::computerLevels()) data.push_back(levelEntry(level));
  replyJson(response, JsonReply().setList("data", std::move(data)).dump());
}

void StoreRoutes::closet(const Request& request, Response& response) {
  const auto id = pathNumber(request, 1);
  // Looking the member up first tells an unknown id, which gets an error, from a member with an
  // empty closet, who gets an empty Items list.
  if (!id || !members_.findById(*id)) return replyError(response, kNotFound, "no such member");
  std::vector<JsonReply> items;
  for (const ClosetItem& item : closets_.closet(*id)) items.push_back(closetEntry(item));
  JsonReply data;
  data.setList("Items", std::move(items));
  replyJson(response, JsonReply().setObject("data", std::move(data)).dump());
}

void StoreRoutes::buyItem(const Request& request, Response& response) {
  const auto id = pathNumber(request, 1);
  const auto productId = bodyNumber(request, "ProductId");
  if (!id || !productId) return replyError(response, kBadRequest, "a member id and a ProductId are needed");
  const Product* product = findProduct(*productId);
  if (!product) return replyError(response, kNotFound, "no such product");
  // The member is not looked up here; an unknown one comes back as the outcome NoSuchMember, which
  // replyPurchase answers.
  replyPurchase(response, closets_.buy(*id, *product));
}

/// The request's "Amount" is not read: a level costs what the catalogue says.
void StoreRoutes::upgradeComputer(const Request& request, Response& response) {
  const auto id = pathNumber(request, 1);
  const auto level = bodyNumber(request, "OrvekLevel");
  if (!id || !level) return replyError(response, kBadRequest, "a member id and an OrvekLevel are needed");
  // The basic level is refused like an unknown one: 1 and 6 both give null, while 3 gives the
  // entry priced at 200.
  const ComputerLevel* offer = findPurchasableLevel(*level);
  if (!offer) return replyError(response, kNotFound, "no such level for sale");
  replyPurchase(response, closets_.upgradeComputer(*id, *offer));
}

void StoreRoutes::wear(const Request& request, Response& response) {
  const auto id = pathNumber(request, 1);
  const auto item = pathNumber(request, 2);
  // The order of the tests matters: wear runs only once both numbers are there, and its false gets
  // the same reply as a missing number.
  if (!id || !item || !closets_.wear(*id, *item)) return replyError(response, kNotFound, "no such item");
  replyJson(response, JsonReply().set("Message", "Worn").dump());
}

void StoreRoutes::takeOff(const Request& request, Response& response) {
  const auto id = pathNumber(request, 1);
  const auto item = pathNumber(request, 2);
  if (!id || !item || !closets_.takeOff(*id, *item)) return replyError(response, kNotFound, "no such item");
  replyJson(response, JsonReply().set("Message", "Taken off").dump());
}

/// One use per request: the number after the item is the game it was used at (the app passes the game id
/// there), not a count of uses.
void StoreRoutes::consume(const Request& request, Response& response) {
  const auto id = pathNumber(request, 1);
  const auto item = pathNumber(request, 2);
  const auto game = pathNumber(request, 3);
  // The game must be present for the request to be accepted, but it is not passed on to the
  // closet.
  if (!id || !item || !game) return replyError(response, kBadRequest, "a member, an item and a game");
  const Use use = closets_.consume(*id, *item, kUsesPerRequest);
  if (use.outcome == UseOutcome::NoSuchItem) return replyError(response, kNotFound, "no such item");
  // One use is asked for at a time, so too few left means none.
  if (use.outcome == UseOutcome::NotEnoughLeft) return replyError(response, kConflict, "none left");
  replyJson(response, JsonReply().set("Message", "Used").set("Quantity", use.quantityLeft).dump());
}

}  // namespace dovrin::service
