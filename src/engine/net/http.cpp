#include "engine/net/http.h"

#include <curl/curl.h>

#include <utility>

namespace tilenook {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kBufferBytes = 256 << 10;
// Anything slower counts as silence, so that a trickle cannot hold the game for ever.
constexpr long kSlowestBytesPerSecond = 128;

long patienceSeconds = 8;
int runningCount = 0;

}  // namespace

struct HttpTransfer::Connection {
  explicit Connection(const HttpRequest& request) : maxBytes(request.maxBytes) {
    Describe(request);
    Restrict(request);
    curl_multi_add_handle(multi, easy);
    ++runningCount;
  }

  ~Connection() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
    curl_slist_free_all(headers);
    --runningCount;
  }

  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  void Describe(const HttpRequest& request) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    if (request.method != "GET") {
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
      curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
      curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    for (const std::string& header : request.headers) headers = curl_slist_append(headers, header.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kBufferBytes);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  }

  void Restrict(const HttpRequest& request) const {
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Only a read is redirected, and never from a secure address to a plain one.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.method == "GET" ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                     request.url.starts_with("http:") ? "http,https" : "https");

    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, patienceSeconds);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, patienceSeconds);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, kSlowestBytesPerSecond);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
    // Without this, giving up waits for a name look-up that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  }

  static size_t Receive(char* data, size_t /*one*/, size_t count, void* self) {
    auto& connection = *static_cast<Connection*>(self);
    if (count > connection.maxBytes - connection.received.size()) return CURL_WRITEFUNC_ERROR;
    connection.received.append(data, count);
    return count;
  }

  CURL* easy = curl_easy_init();
  CURLM* multi = curl_multi_init();
  curl_slist* headers = nullptr;
  size_t maxBytes;
  std::string received;
};

HttpTransfer::HttpTransfer(const HttpRequest& request) {
  // curl would take a bare "name/path" for a host to look up.
  if (request.url.starts_with("http://") || request.url.starts_with("https://")) {
    connection = std::make_unique<Connection>(request);
  } else {
    response.error = "No server address is set";
  }
}

HttpTransfer::~HttpTransfer() = default;

bool HttpTransfer::Poll() {
  if (!connection) return true;
  int count = 0;
  if (curl_multi_perform(connection->multi, &count) != CURLM_OK) {
    Finish(CURLE_FAILED_INIT);
  } else if (const CURLMsg* message = curl_multi_info_read(connection->multi, &count)) {
    Finish(message->data.result);
  }
  return !connection;
}

void HttpTransfer::Finish(int curlResult) {
  if (curlResult == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(connection->easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    response.body = std::move(connection->received);
    if (!response.IsSuccess()) response.error = "HTTP status " + std::to_string(status);
  } else if (curlResult == CURLE_WRITE_ERROR) {
    response.error = "The answer is too large";
  } else {
    response.error = curl_easy_strerror(static_cast<CURLcode>(curlResult));
  }
  connection.reset();
}

float HttpTransfer::Progress() const {
  if (!connection) return 1;
  curl_off_t total = 0;
  curl_easy_getinfo(connection->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
  return total > 0 ? static_cast<float>(connection->received.size()) / static_cast<float>(total) : 0;
}

bool HttpTransfer::IsAnyRunning() { return runningCount > 0; }

void HttpTransfer::SetPatience(int seconds) { patienceSeconds = seconds; }

}  // namespace tilenook
