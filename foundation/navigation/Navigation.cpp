/*
 * Turns an action and its text keys into one dictionary and posts it synchronously built under the
 * name "navigation", holding a reference to it until the post returns.
 */
#include "foundation/navigation/Navigation.h"

#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/NotificationCenter.h"

namespace dovrin {

void navigate(std::string_view action, std::initializer_list<std::pair<std::string, std::string>> keys) {
  const engine::Ref<engine::Dictionary> request = engine::Dictionary::create();
  request->set("action", std::string(action));
  for (const auto& [key, value] : keys) request->set(key, value);
  engine::NotificationCenter::getInstance().post(kNavigation, request.get());
}

}  // namespace dovrin
