/*
 * Forwards the host's TCP calls to static Java methods and hands Java's callbacks to the one
 * socket held in gTarget. Creating a server sets that target, the three JNI entry points at the
 * end notify it, and closing clears it. A callback that finds no live target does nothing.
 * Received bytes are turned into text before the socket sees them.
 */
#include "services/bridges/KRMAndroidTCPServer.h"

#include <jni.h>

#include "services/bridges/SocketTarget.h"
#include "services/bridges/TcpReceive.h"
#include "services/jni/JavaCall.h"
#include "services/jni/JavaClasses.h"
#include "services/jni/JavaString.h"
#include "services/socket/KRMEFSocket.h"

namespace dovrin::tcpServer {
namespace {

using jni::JavaStaticMethod;
constexpr const char* kClass = java_class::kTcpServer;

SocketTarget gTarget;

}  // namespace

void KRMAndroidTCPServer::create(KRMEFSocket* socket, int port) {
  gTarget.set(socket);
  // The target is already set here, so a callback raised during creation finds the new socket.
  JavaStaticMethod(kClass, "createTCPServer", "(I)V").callVoid(port);
}

bool KRMAndroidTCPServer::connect() {
  return JavaStaticMethod(kClass, "startConnection", "()Z").callBoolean();
}

void KRMAndroidTCPServer::sendData(const std::string& text) {
  JavaStaticMethod(kClass, "sendMessage", "(Ljava/lang/String;)V").callVoid(text);
}

void KRMAndroidTCPServer::sendData(const std::string& peer, const std::string& text) {
  JavaStaticMethod(kClass, "sendMessage", "(Ljava/lang/String;Ljava/lang/String;)V").callVoid(peer, text);
}

void KRMAndroidTCPServer::closeCurrentConnection() {
  // Cleared first, so that callbacks raised while Java closes the server no longer reach the
  // socket.
  gTarget.clear();
  JavaStaticMethod(kClass, "closeConnection", "()V").callVoid();
}

void KRMAndroidTCPServer::closeConnectionOf(const KRMEFSocket* socket) {
  // Works even for a socket that is being destroyed, because the comparison uses the plain pointer
  // and not the weak reference. A null or superseded socket closes nothing.
  if (gTarget.is(socket)) closeCurrentConnection();
}

KRMEFSocket* KRMAndroidTCPServer::socket() { return gTarget.get(); }

}  // namespace dovrin::tcpServer

using dovrin::KRMEFSocket;

extern "C" JNIEXPORT void JNICALL Java_com_vq_dovrin_servercom_KRMTCPServerWrapper_onMessageRecieved(
    JNIEnv* env, jclass /*type*/, jbyteArray bytes) {
  if (!bytes) return;
  // False keeps the first byte, so a frame of 'x', 0x00, 'y' arrives as "xay".
  const std::string text = dovrin::tcpReceivedText(dovrin::jni::bytesFromJava(env, bytes), false);
  dovrin::tcpServer::gTarget.notify([&text](KRMEFSocket& socket) { socket.OnData(text); });
}

extern "C" JNIEXPORT void JNICALL
Java_com_vq_dovrin_servercom_KRMTCPServerWrapper_onConnected(JNIEnv* /*env*/, jclass /*type*/) {
  dovrin::tcpServer::gTarget.notify([](KRMEFSocket& socket) { socket.OnConnected(); });
}

extern "C" JNIEXPORT void JNICALL Java_com_vq_dovrin_servercom_KRMTCPServerWrapper_onError(JNIEnv* /*env*/,
                                                                                           jclass /*type*/) {
  dovrin::tcpServer::gTarget.notify([](KRMEFSocket& socket) { socket.OnError(); });
}
