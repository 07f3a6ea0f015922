#pragma once

// Blocking HTTP GET for the modules that fetch from the maker's site. Only a complete, successful answer
// counts: an error status, a cut-off body, a body over the size limit, a request over the time limit or a
// certificate that does not verify all give nothing.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tessel {

struct HttpLimits {
  std::chrono::milliseconds timeout{10000};
  std::size_t maxBytes = 8 * 1024 * 1024;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // The body of a 2xx answer to GET of the address; nothing on any failure, which is logged.
  virtual std::optional<std::string> Get(std::string_view url) = 0;
};

// The client on libcurl: HTTP and HTTPS only, certificates verified, at most three redirects.
class CurlHttpClient final : public HttpClient {
 public:
  explicit CurlHttpClient(HttpLimits limits = {});
  std::optional<std::string> Get(std::string_view url) override;

 private:
  HttpLimits limits_;
};

}  // namespace tessel
