// What the REST web service can answer: the input's first byte picks the loader (the controllers' or the
// friend list's) and the delegate's slot (the store's replies come under "data"), the rest is the reply
// text. The delegate reads each reply into the member model, as the login and profile controllers do, and
// each member of a list too, and reads the text as a list the way the friend list is read.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/base/Array.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/platform/FileUtils.h"
#include "services/model/KRMUserModel.h"
#include "services/rest/KRMFriendListURLLoader.h"
#include "services/rest/KRMURLLoader.h"

namespace {

using dovrin::LoaderSlot;

/// Reads every reply as the member's profile, and each member object of a list (the friend list, the
/// store's items) the same way. (A roster record would also fetch the member's picture: no network here.)
void readReply(const engine::Dictionary& reply, std::string_view text) {
  dovrin::KRMUserModel::create()->SetData(reply);
  const engine::Ref<engine::Array> list = reply.getArray("data");
  if (list) {
    for (const engine::Ref<engine::Object>& entry : *list) {
      if (const auto* member = dynamic_cast<const engine::Dictionary*>(entry.get())) {
        dovrin::KRMUserModel::create()->SetData(*member);
      }
    }
  }
  dovrin::KRMUserModel::getDictionaryFromJsonArray(text);
}

class Reader : public engine::Object,
               public dovrin::ResponderDelegate,
               public dovrin::ResponderDelegateForFriendList {
 public:
  bool init(LoaderSlot slot, std::string text) {
    slot_ = slot;
    text_ = std::move(text);
    return true;
  }
  void OnLoadData(ResponderDelegate*, const engine::Ref<engine::Dictionary>& reply) override {
    readReply(*reply, text_);
  }
  void OnLoadData(ResponderDelegateForFriendList*, const engine::Ref<engine::Dictionary>& reply) override {
    readReply(*reply, text_);
  }
  void OnLoadError(int) override {}
  void OnLoadStart() override {}
  LoaderSlot loaderSlot() const override { return slot_; }

 private:
  LoaderSlot slot_ = LoaderSlot::Profile;
  /// The reply's text, as the loader was given it.
  std::string text_;
};

/// The member model keeps what it reads in the stored settings: a folder of the target's own.
void useOwnWritablePath() {
  static const bool done = [] {
    const auto folder = std::filesystem::temp_directory_path() / "dovrin_rest_reply_fuzz";
    engine::FileUtils::getInstance().setWritablePath(folder.string() + "/");
    return true;
  }();
  (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  useOwnWritablePath();
  const bool store = data[0] & 1, friendList = data[0] & 2;
  const std::string reply(reinterpret_cast<const char*>(data) + 1, size - 1);
  const engine::Ref<Reader> reader =
      engine::create<Reader>(store ? LoaderSlot::Store : LoaderSlot::Profile, reply);
  if (friendList) {
    dovrin::KRMFriendListURLLoader::Create(reader.get())->OnLoadData(reply);
  } else {
    dovrin::KRMURLLoader::Create(reader.get())->OnLoadData(reply);
  }
  return 0;
}
