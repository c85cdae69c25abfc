/*
 * Forwards WiFi-play commands to static methods of the Java helper and passes the helper's
 * callbacks to one listener. Only initiateWifiCom sets that listener, so it has to come before any
 * command whose callback matters. Stopping does not clear it, and a late callback can therefore
 * still reach it. The port and the list of hosts are returned directly instead.
 */
#include "services/bridges/KRMWifiPlayBridge.h"

#include <jni.h>

#include <utility>

#include "services/jni/JavaCall.h"
#include "services/jni/JavaClasses.h"
#include "services/jni/JavaString.h"

namespace dovrin {
namespace {

using jni::JavaStaticMethod;
constexpr const char* kClass = java_class::kWifiPlay;
constexpr char kTextSignature[] = "(Ljava/lang/String;)V";

DelegateRef<WifiPlayListener> gDelegate;

// For Java methods without parameters or result; one declared differently would not be found under
// "()V".
void call(const char* method) { JavaStaticMethod(kClass, method, "()V").callVoid(); }

}  // namespace

void KRMWifiPlayBridge::initiateWifiCom(DelegateRef<WifiPlayListener> delegate) {
  // Replaced before Java is called, so that a ready or error callback raised at once goes to the
  // new delegate.
  gDelegate = std::move(delegate);
  jni::log(jni::LogLevel::Debug, "WiFi", "Initiating wifi ****************************");
  call("initiateWifiPlay");
}

void KRMWifiPlayBridge::stopWifiPlay() { call("closeWifiPlay"); }

void KRMWifiPlayBridge::stopServer() { call("stopServer"); }

int KRMWifiPlayBridge::getGamePort() { return JavaStaticMethod(kClass, "gamePort", "()I").callInt(); }

void KRMWifiPlayBridge::createServer(const std::string& name) {
  JavaStaticMethod(kClass, "createServer", kTextSignature).callVoid(name);
}

void KRMWifiPlayBridge::closeClient(const std::string& peer) {
  JavaStaticMethod(kClass, "closeClient", kTextSignature).callVoid(peer);
}

std::string KRMWifiPlayBridge::getDeviceListJSONString(const std::string& prefix) {
  // The list is the return value and not a callback, so asking for it needs no listener.
  return JavaStaticMethod(kClass, "getJSONServerList", "(Ljava/lang/String;)Ljava/lang/String;")
      .callString(prefix);
}

// Nothing on this side records whether the poller is running; the order of start, update and end
// is left to the callers and to Java.
void KRMWifiPlayBridge::startPoller() { call("startPoller"); }

void KRMWifiPlayBridge::endPoller() { call("endPoller"); }

void KRMWifiPlayBridge::updatePoller() { call("updatePoller"); }

}  // namespace dovrin

using dovrin::WifiPlayListener;

extern "C" JNIEXPORT void JNICALL Java_com_vq_dovrin_wifiplay_KRMWifiPlayHelper_onServerCreated(
    JNIEnv* env, jclass /*type*/, jstring address, jint port) {
  // Copied to native text before the listener is notified, so that the listener does not have to
  // deal with a Java reference.
  const std::string copy = dovrin::jni::fromJava(env, address);
  dovrin::gDelegate.notify(
      [&copy, port](WifiPlayListener& listener) { listener.onServerCreated(copy, port); });
}

extern "C" JNIEXPORT void JNICALL Java_com_vq_dovrin_wifiplay_KRMWifiPlayHelper_onWifiReady(JNIEnv* /*env*/,
                                                                                            jclass /*type*/) {
  dovrin::gDelegate.notify([](WifiPlayListener& listener) { listener.onWifiReady(); });
}

extern "C" JNIEXPORT void JNICALL Java_com_vq_dovrin_wifiplay_KRMWifiPlayHelper_onWifiError(JNIEnv* /*env*/,
                                                                                            jclass /*type*/) {
  dovrin::gDelegate.notify([](WifiPlayListener& listener) { listener.onWifiError(); });
}

extern "C" JNIEXPORT void JNICALL
Java_com_vq_dovrin_wifiplay_KRMWifiPlayHelper_onClientConnected(JNIEnv* env, jclass /*type*/, jstring peer) {
  const std::string copy = dovrin::jni::fromJava(env, peer);
  dovrin::gDelegate.notify([&copy](WifiPlayListener& listener) { listener.onClientConnected(copy); });
}

// A disconnect is not passed on to the listener. The function still has to exist, because Java's
// call to a native method without an implementation throws UnsatisfiedLinkError.
extern "C" JNIEXPORT void JNICALL
Java_com_vq_dovrin_wifiplay_KRMWifiPlayHelper_onClientDisconnected(JNIEnv* /*env*/, jclass /*type*/) {}
