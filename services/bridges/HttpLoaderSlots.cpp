/*
 * Sends HTTP requests to a Java class and routes each answer back by slot number. The slot travels
 * with the request and returns with the reply or error, which goes to the loader registered there
 * if it still exists. The loading flag belongs to the whole set, so any answer clears it.
 */
#include "services/bridges/HttpLoaderSlots.h"

#include <map>
#include <utility>

#include "services/jni/JavaCall.h"

namespace dovrin {
namespace {

constexpr char kSignature[] = "(Ljava/lang/String;Ljava/lang/String;I)V";
constexpr char kReplyTag[] = "ANDROID BUF";

}  // namespace

HttpLoaderSlots& HttpLoaderSlots::of(const char* javaClass, int slotCount, bool logs) {
  static std::map<std::string, HttpLoaderSlots, std::less<>> all;
  // The count and log setting matter only on the first call for a class. Map entries do not move,
  // so the returned reference stays valid.
  return all.try_emplace(javaClass, javaClass, slotCount, logs).first->second;
}

HttpLoaderSlots::HttpLoaderSlots(const char* javaClass, int slotCount, bool logs)
    : javaClass_(javaClass), slots_(static_cast<std::size_t>(slotCount)), logs_(logs) {}

void HttpLoaderSlots::initWithDelegate(DelegateRef<HttpReplyListener> loader, int slot) {
  if (slot < 0 || slot >= static_cast<int>(slots_.size())) return;
  slots_[static_cast<std::size_t>(slot)] = std::move(loader);
}

void HttpLoaderSlots::close(int slot) { initWithDelegate(nullptr, slot); }

void HttpLoaderSlots::send(const char* method, const std::string& url, const std::optional<std::string>& body,
                           int slot) {
  loading_ = true;
  jni::JavaStaticMethod(javaClass_, method, kSignature).callVoid(url, body, slot);
}

void HttpLoaderSlots::onResponse(const std::string& text, int slot) {
  // Cleared before the loader is called, so a request sent from its callback leaves the flag set.
  loading_ = false;
  if (logs_) jni::log(jni::LogLevel::Info, kReplyTag, text);
  // A copy, so the loader may close or refill its slot during the callback.
  const DelegateRef<HttpReplyListener> loader = loaderIn(slot);
  // An empty reply goes on too: the loader reports it, so that no screen waits for ever.
  if (!loader) return;
  if (logs_) jni::log(jni::LogLevel::Info, kReplyTag, "Sending Message");
  loader.notify([&text](HttpReplyListener& listener) { listener.OnLoadData(text); });
  if (logs_) jni::log(jni::LogLevel::Info, kReplyTag, "Message sent to delegate");
}

void HttpLoaderSlots::onError(int code, int slot) {
  loading_ = false;
  loaderIn(slot).notify([code](HttpReplyListener& listener) { listener.OnLoadError(code); });
}

DelegateRef<HttpReplyListener> HttpLoaderSlots::loaderIn(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(slots_.size())) return nullptr;
  return slots_[static_cast<std::size_t>(slot)];
}

}  // namespace dovrin
