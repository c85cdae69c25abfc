/*
 * Drives the single Java TCP client and passes its callbacks to the socket held in gTarget.
 * create() comes first: it sets the socket and the local flag, then makes the Java client that
 * connect() and the send calls use. Both values are shared by the whole process, so another
 * create() replaces them.
 */
#include "services/bridges/KRMAndroidTCPClient.h"

#include <jni.h>

#include "services/bridges/SocketTarget.h"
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

SocketTarget gTarget;
bool gIsLocalClientSocket = false;

}  // namespace

void KRMAndroidTCPClient::create(KRMEFSocket* socket, const std::string& host, int port, bool isLocal) {
  // The target and flag are set before Java is called, so that even an early callback finds them
  // ready.
  gTarget.set(socket);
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
  // Java takes the peer first and the text second; both are strings, so the compiler would not
  // catch a swap.
  JavaStaticMethod(kClass, "sendMessageThroughServer", "(Ljava/lang/String;Ljava/lang/String;)V")
      .callVoid(peer, text);
}

void KRMAndroidTCPClient::closeCurrentConnection() {
  // Cleared first, so a callback raised by the closing itself no longer finds this socket.
  gTarget.clear();
  JavaStaticMethod(kClass, "closeConnection", "()V").callVoid();
}

void KRMAndroidTCPClient::closeConnectionOf(const KRMEFSocket* socket) {
  // If socket B has replaced socket A, a late call for A does nothing and B stays connected.
  if (gTarget.is(socket)) closeCurrentConnection();
}

KRMEFSocket* KRMAndroidTCPClient::socket() { return gTarget.get(); }

bool KRMAndroidTCPClient::isLocalClientSocket() { return gIsLocalClientSocket; }

}  // namespace dovrin::tcpClient

using dovrin::KRMEFSocket;
using dovrin::tcpClient::KRMAndroidTCPClient;

extern "C" JNIEXPORT void JNICALL Java_com_vq_dovrin_servercom_KRMTCPClientWrapper_onMessageRecieved(
    JNIEnv* env, jclass /*type*/, jbyteArray bytes) {
  if (!bytes) return;
  // The second argument is true for the game service and false for a WiFi host, as the latest
  // create() set it.
  const std::string text = dovrin::tcpReceivedText(dovrin::jni::bytesFromJava(env, bytes),
                                                   !KRMAndroidTCPClient::isLocalClientSocket());
  dovrin::jni::log(dovrin::jni::LogLevel::Info, dovrin::tcpClient::kReceivedTag, text);
  dovrin::tcpClient::gTarget.notify([&text](KRMEFSocket& socket) { socket.OnData(text); });
}

extern "C" JNIEXPORT void JNICALL
Java_com_vq_dovrin_servercom_KRMTCPClientWrapper_onConnected(JNIEnv* /*env*/, jclass /*type*/) {
  dovrin::tcpClient::gTarget.notify([](KRMEFSocket& socket) { socket.OnConnected(); });
}

extern "C" JNIEXPORT void JNICALL Java_com_vq_dovrin_servercom_KRMTCPClientWrapper_onError(JNIEnv* /*env*/,
                                                                                           jclass /*type*/) {
  dovrin::tcpClient::gTarget.notify([](KRMEFSocket& socket) { socket.OnError(); });
}
