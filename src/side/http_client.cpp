/*
 * Fetches one address per call with libcurl and hands back the body only after both the transfer
 * and the status check have passed. Get makes a fresh handle, points it at a Body on its own
 * stack, and libcurl passes the received pieces to Append, which collects them there up to the
 * size limit. Only the limits are kept between calls.
 */
#include "side/http_client.h"

#include <curl/curl.h>

#include <memory>

#include "engine/log.h"

namespace tessel {
namespace {

struct Body {
  std::string text;
  std::size_t limit = 0;
  bool overLimit = false;
};

std::size_t Append(char* data, std::size_t size, std::size_t count, void* user) {
  auto& body = *static_cast<Body*>(user);
  const std::size_t bytes = size * count;
  // Checked before storing, so text never outgrows limit: with a limit of 100 and 90 bytes held, a
  // piece of 10 is kept and one of 11 ends the transfer.
  if (body.text.size() + bytes > body.limit) {
    body.overLimit = true;
    return 0;  // any other count than the one given aborts the transfer
  }
  body.text.append(data, bytes);
  return bytes;
}

// curl_global_init once per process, before the first handle.
void InitialiseOnce() {
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!initialised) engine::Log("http: the transfer library did not start");
}

}  // namespace

CurlHttpClient::CurlHttpClient(HttpLimits limits) : limits_(limits) {
  InitialiseOnce();
}

std::optional<std::string> CurlHttpClient::Get(std::string_view url) {
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), &curl_easy_cleanup);
  if (!handle) return std::nullopt;
  CURL* curl = handle.get();
  // libcurl reads a terminated string, which a string_view does not promise.
  const std::string address(url);
  Body body{.limit = limits_.maxBytes};
  curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.timeout.count()));
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  // Refuses an answer whose announced size is too large; Append covers one that announces none.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBytes));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Append);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  const CURLcode result = curl_easy_perform(curl);
  if (result != CURLE_OK) {
    engine::Log("http: GET {} failed: {}", address,
                body.overLimit ? "the answer is larger than allowed" : curl_easy_strerror(result));
    return std::nullopt;
  }
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  // FAILONERROR fails only statuses from 400 up, so one such as 304 is turned away here.
  if (status < 200 || status > 299) {
    engine::Log("http: GET {} answered {}", address, status);
    return std::nullopt;
  }
  return std::move(body.text);
}

}  // namespace tessel
