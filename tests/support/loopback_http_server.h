#pragma once

// A real HTTP server on the loopback interface for the tests of what fetches from the network: it
// serves the answers it is given, one connection at a time on a thread of its own, and counts requests.

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace test_support {

struct HttpAnswer {
  int status = 200;
  std::string body;
  // A length promised in the header larger than the body sent: the connection closes early.
  std::optional<std::size_t> promisedLength;
};

class LoopbackHttpServer {
 public:
  LoopbackHttpServer();
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  // "http://127.0.0.1:<port>/"
  std::string root() const;
  // The answer to GET of the path (starting with "/"); other paths answer 404.
  void Serve(const std::string& path, HttpAnswer answer);
  void Remove(const std::string& path);
  int Requests(const std::string& path) const;

 private:
  void Loop();
  void Answer(int connection);

  int socket_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::map<std::string, HttpAnswer> answers_;
  std::map<std::string, int> requests_;
  std::thread thread_;
};

}  // namespace test_support
