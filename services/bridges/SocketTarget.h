// The socket that a TCP bridge calls back. It still names the socket while the socket is being destroyed,
// when weak references already read as null, so that the dying socket can close its own connection and
// leave a newer socket's alone.
#pragma once

#include "platform/engine/base/Ref.h"
#include "services/socket/KRMEFSocket.h"

namespace dovrin {

class SocketTarget {
 public:
  void set(KRMEFSocket* socket) {
    socket_ = socket;
    owner_ = socket;
  }
  void clear() {
    socket_.reset();
    owner_ = nullptr;
  }
  /// Whether `socket` is the target, even while it is being destroyed.
  bool is(const KRMEFSocket* socket) const { return socket && owner_ == socket; }
  KRMEFSocket* get() const { return socket_.get(); }

  /// Calls `call(socket)` while keeping the socket alive; does nothing without a live target.
  template <class Call>
  void notify(Call&& call) const {
    if (const engine::Ref<KRMEFSocket> socket(socket_.get()); socket) call(*socket);
  }

 private:
  engine::WeakRef<KRMEFSocket> socket_;
  const KRMEFSocket* owner_ = nullptr;
};

}  // namespace dovrin
