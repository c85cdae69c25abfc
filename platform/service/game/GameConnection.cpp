#include "platform/service/game/GameConnection.h"

namespace dovrin::service::game {
namespace {

/// What may wait to be written before the connection counts as stuck.
constexpr std::size_t kLargestBacklog = 1024 * 1024;
constexpr char kMessageEnd = '*';
/// The app sends its handshake as soon as it is connected.
constexpr std::chrono::seconds kHandshakeTime{30};

}  // namespace

void GameConnection::start() {
  handshakeTimer_.expires_after(kHandshakeTime);
  handshakeTimer_.async_wait([self = shared_from_this()](const asio::error_code& error) {
    if (!error && !self->lobby_.knows(*self)) self->close();
  });
  read();
}

void GameConnection::read() {
  socket_.async_read_some(asio::buffer(chunk_),
                          [self = shared_from_this()](const asio::error_code& error, std::size_t bytes) {
                            self->onRead(error, bytes);
                          });
}

void GameConnection::onRead(const asio::error_code& error, std::size_t bytes) {
  if (error || ended_) return end();
  reader_.append({chunk_.data(), bytes});
  while (std::optional<std::string> frame = reader_.next()) {
    takeMessages(*frame);
    if (ended_) return;
  }
  if (reader_.refused()) return end();
  read();
}

/// Each message ends with "*"; a text after the last one is no message.
void GameConnection::takeMessages(const std::string& frame) {
  std::size_t start = 0;
  for (std::size_t end = frame.find(kMessageEnd); end != std::string::npos && !ended_;
       end = frame.find(kMessageEnd, start)) {
    lobby_.onMessage(*this, frame.substr(start, end - start));
    start = end + 1;
  }
}

void GameConnection::send(const std::string& text) {
  if (ended_) return;
  std::string frame = serviceFrame(text);
  queuedBytes_ += frame.size();
  if (frame.size() > FrameReader::kLargestFrame + FrameReader::kHeaderBytes ||
      queuedBytes_ > kLargestBacklog) {
    close();
    return;
  }
  outbox_.push_back(std::move(frame));
  if (!writing_) write();
}

void GameConnection::write() {
  writing_ = true;
  asio::async_write(socket_, asio::buffer(outbox_.front()),
                    [self = shared_from_this()](const asio::error_code& error, std::size_t) {
                      self->queuedBytes_ -= self->outbox_.front().size();
                      self->outbox_.pop_front();
                      self->writing_ = false;
                      if (error) return self->close();
                      if (!self->outbox_.empty() && !self->ended_) self->write();
                    });
}

/// The lobby hears of the end after the socket is shut, from the read that it ends.
void GameConnection::close() {
  asio::error_code ignored;
  socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  socket_.close(ignored);
}

void GameConnection::end() {
  if (ended_) return;
  ended_ = true;
  handshakeTimer_.cancel();
  close();
  lobby_.onClosed(*this);
}

}  // namespace dovrin::service::game
