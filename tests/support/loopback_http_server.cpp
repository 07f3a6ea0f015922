#include "support/loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace test_support {

LoopbackHttpServer::LoopbackHttpServer() {
  socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
  if (socket_ < 0) throw std::runtime_error("no socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose a free port; getsockname reads the choice back for root().
  address.sin_port = 0;
  if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(socket_, 8) != 0) {
    throw std::runtime_error("cannot listen on the loopback interface");
  }
  socklen_t size = sizeof address;
  ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Loop(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  stopping_ = true;
  // Joined before the socket is closed, so Loop cannot poll or accept on a closed descriptor.
  thread_.join();
  ::close(socket_);
}

std::string LoopbackHttpServer::root() const {
  return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

void LoopbackHttpServer::Serve(const std::string& path, HttpAnswer answer) {
  std::lock_guard lock(mutex_);
  answers_[path] = std::move(answer);
}

void LoopbackHttpServer::Remove(const std::string& path) {
  std::lock_guard lock(mutex_);
  answers_.erase(path);
}

int LoopbackHttpServer::Requests(const std::string& path) const {
  std::lock_guard lock(mutex_);
  const auto found = requests_.find(path);
  return found == requests_.end() ? 0 : found->second;
}

void LoopbackHttpServer::Loop() {
  while (!stopping_) {
    pollfd waiting{.fd = socket_, .events = POLLIN, .revents = 0};
    // The 50 ms timeout lets an idle loop notice stopping_.
    if (::poll(&waiting, 1, 50) <= 0) continue;
    const int connection = ::accept(socket_, nullptr, nullptr);
    if (connection < 0) continue;
    Answer(connection);
    ::close(connection);
  }
}

void LoopbackHttpServer::Answer(int connection) {
  std::string request;
  char buffer[1024];
  while (request.find("\r\n\r\n") == std::string::npos) {
    const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
    if (got <= 0) return;
    request.append(buffer, static_cast<std::size_t>(got));
  }
  // For "GET /a HTTP/1.1" start is 4 and the next space is at 6, so the path is the 2 characters
  // "/a".
  const auto start = request.find(' ') + 1;
  const std::string path = request.substr(start, request.find(' ', start) - start);
  HttpAnswer answer{.status = 404, .body = "not here"};
  {
    std::lock_guard lock(mutex_);
    // Requests that end in 404 count too.
    ++requests_[path];
    if (const auto found = answers_.find(path); found != answers_.end()) answer = found->second;
  }
  // A 3-byte body with promisedLength 10 announces 10 bytes, and the client sees the connection
  // close after 3.
  const std::size_t length = answer.promisedLength.value_or(answer.body.size());
  const std::string head = "HTTP/1.1 " + std::to_string(answer.status) +
                           " X\r\nContent-Length: " + std::to_string(length) +
                           "\r\nConnection: close\r\n\r\n";
  const std::string whole = head + answer.body;
  std::size_t sent = 0;
  while (sent < whole.size()) {
    // MSG_NOSIGNAL turns a client that hung up into an error return instead of a SIGPIPE that
    // would end the test process.
    const ssize_t put = ::send(connection, whole.data() + sent, whole.size() - sent, MSG_NOSIGNAL);
    if (put <= 0) return;
    sent += static_cast<std::size_t>(put);
  }
}

}  // namespace test_support
