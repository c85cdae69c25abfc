#include "services/bridges/KRMAndroidTCPClient.h"

#include <jni.h>

#include "services/bridges/TcpReceive.h"
#include "services/jni/JavaCall.h"
#include "services/jni/JavaClasses.h"
#include "services/jni/JavaString.h"
#include "services/socket/KRMEFSocket.h"

namespace dovrin::tcpClient {
namespace {

using jni::JavaStaticMethod;
constexpr const char* kClass = java_class::kTcpClient;
constexpr char kReceivedTag[] = "Recieved Data";

/// The callback target; `gOwner` names it even while it is being destroyed, when weak references already
/// read as null.
engine::WeakRef<KRMEFSocket> gSocket;
const KRMEFSocket* gOwner = nullptr;
bool gIsLocalClientSocket = false;

}  // namespace

void KRMAndroidTCPClient::create(KRMEFSocket* socket, const std::string& host, int port, bool isLocal) {
  gSocket = socket;
  gOwner = socket;
  gIsLocalClientSocket = isLocal;
  JavaStaticMethod(kClass, "createTCPClient", "(Ljava/lang/String;I)V").callVoid(host, port);
}

bool KRMAndroidTCPClient::connect() {
  return JavaStaticMethod(kClass, "startConnection", "()Z").callBoolean();
}

void KRMAndroidTCPClient::sendData(const std::string& text) {
  JavaStaticMethod(kClass, "sendMessage", "(Ljava/lang/String;)V").callVoid(text);
}

void KRMAndroidTCPClient::sendData(const std::string& peer, const std::string& text) {
  JavaStaticMethod(kClass, "sendMessageThroughServer", "(Ljava/lang/String;Ljava/lang/String;)V")
      .callVoid(peer, text);
}

void KRMAndroidTCPClient::closeCurrentConnection() {
  gSocket.reset();
  gOwner = nullptr;
  JavaStaticMethod(kClass, "closeConnection", "()V").callVoid();
}

void KRMAndroidTCPClient::closeConnectionOf(const KRMEFSocket* socket) {
  if (socket && gOwner == socket) closeCurrentConnection();
}

KRMEFSocket* KRMAndroidTCPClient::socket() { return gSocket.get(); }

bool KRMAndroidTCPClient::isLocalClientSocket() { return gIsLocalClientSocket; }

}  // namespace dovrin::tcpClient

using dovrin::KRMEFSocket;
using dovrin::tcpClient::KRMAndroidTCPClient;

extern "C" JNIEXPORT void JNICALL Java_com_vq_dovrin_servercom_KRMTCPClientWrapper_onMessageRecieved(
    JNIEnv* env, jclass /*type*/, jbyteArray bytes) {
  if (!bytes) return;
  const std::string text = dovrin::tcpReceivedText(dovrin::jni::bytesFromJava(env, bytes),
                                                   !KRMAndroidTCPClient::isLocalClientSocket());
  dovrin::jni::log(dovrin::jni::LogLevel::Info, dovrin::tcpClient::kReceivedTag, text);
  if (const engine::Ref<KRMEFSocket> socket(KRMAndroidTCPClient::socket()); socket) socket->OnData(text);
}

extern "C" JNIEXPORT void JNICALL
Java_com_vq_dovrin_servercom_KRMTCPClientWrapper_onConnected(JNIEnv* /*env*/, jclass /*type*/) {
  if (const engine::Ref<KRMEFSocket> socket(KRMAndroidTCPClient::socket()); socket) socket->OnConnected();
}

extern "C" JNIEXPORT void JNICALL Java_com_vq_dovrin_servercom_KRMTCPClientWrapper_onError(JNIEnv* /*env*/,
                                                                                           jclass /*type*/) {
  if (const engine::Ref<KRMEFSocket> socket(KRMAndroidTCPClient::socket()); socket) socket->OnError();
}
