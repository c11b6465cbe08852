#include "engine/net/http.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <thread>
#include <utility>

#include "engine/core/strings.h"
#include "engine/net/curl_library.h"

namespace tilenook {
namespace {

constexpr int kMaxRedirects = 5;
constexpr long kBufferBytes = 256 << 10;
// Anything slower counts as silence, so that a trickle cannot hold the game for ever.
constexpr long kSlowestBytesPerSecond = 128;
// A manifest may list thousands of packages. The rest wait their turn, so that what all transfers may
// hold together stays bounded; one larger than the budget runs alone. An answer that has come counts until
// its owner lets go of it.
constexpr int kMostAtOnce = 4;
constexpr size_t kMostBytesInFlight = 64 << 20;

long patienceSeconds = 8;
int runningCount = 0;
size_t bytesInFlight = 0;

// These two are never destroyed, as a transfer may outlive the other statics.
std::deque<HttpTransfer*>& Waiting() {
  static auto* const queue = new std::deque<HttpTransfer*>;
  return *queue;
}

// One for every connection, so that a wait between frames watches them all. Only once a transfer has loaded
// the library, as for the two below.
CURLM* Multi() {
  static CURLM* const multi = Curl()->multiInit();
  return multi;
}

bool IsWebAddress(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

std::string PartOf(const std::string& url, CURLUPart part) {
  const CurlLibrary& curl = *Curl();
  CURLU* handle = curl.url();
  char* text = nullptr;
  if (curl.urlSet(handle, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK)
    curl.urlGet(handle, part, &text, CURLU_DEFAULT_PORT);
  std::string result = text ? text : "";
  curl.free(text);
  curl.urlCleanup(handle);
  return result;
}

bool IsSameServer(const std::string& a, const std::string& b) {
  return EqualsIgnoringCase(PartOf(a, CURLUPART_HOST), PartOf(b, CURLUPART_HOST)) &&
         PartOf(a, CURLUPART_PORT) == PartOf(b, CURLUPART_PORT);
}

bool Fits(size_t maxBytes) {
  const bool alone = runningCount == 0 && bytesInFlight == 0;
  return alone || (runningCount < kMostAtOnce && bytesInFlight + maxBytes <= kMostBytesInFlight);
}

}  // namespace

// Made only once the library is loaded.
struct HttpTransfer::Connection {
  Connection(const HttpRequest& request, HttpTransfer& owner) : maxBytes(request.maxBytes) {
    Describe(request);
    Restrict(request);
    curl.easySetopt(easy, CURLOPT_PRIVATE, &owner);
    curl.multiAddHandle(Multi(), easy);
    ++runningCount;
    bytesInFlight += maxBytes;
  }

  ~Connection() {
    curl.multiRemoveHandle(Multi(), easy);
    curl.easyCleanup(easy);
    curl.slistFreeAll(headers);
    --runningCount;
    bytesInFlight -= maxBytes;
  }

  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  void Describe(const HttpRequest& request) {
    curl.easySetopt(easy, CURLOPT_URL, request.url.c_str());
    if (request.method != "GET") {
      curl.easySetopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
      curl.easySetopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
      curl.easySetopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    for (const std::string& header : request.headers) headers = curl.slistAppend(headers, header.c_str());
    curl.easySetopt(easy, CURLOPT_HTTPHEADER, headers);
    curl.easySetopt(easy, CURLOPT_BUFFERSIZE, kBufferBytes);
    curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl.easySetopt(easy, CURLOPT_WRITEDATA, this);
  }

  void Restrict(const HttpRequest& request) const {
    curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easySetopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easySetopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Redirects are followed by hand, once each has been checked.
    curl.easySetopt(easy, CURLOPT_FOLLOWLOCATION, 0L);

    curl.easySetopt(easy, CURLOPT_CONNECTTIMEOUT, patienceSeconds);
    curl.easySetopt(easy, CURLOPT_LOW_SPEED_TIME, patienceSeconds);
    curl.easySetopt(easy, CURLOPT_LOW_SPEED_LIMIT, kSlowestBytesPerSecond);
    curl.easySetopt(easy, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
    // Without this, giving up waits for a name look-up that hangs.
    curl.easySetopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // A connection that is used again waits for the delayed acknowledgement of a server that sends its
    // headers and its body apart, a frame or more for each package.
    curl.easySetopt(easy, CURLOPT_FORBID_REUSE, 1L);
  }

  static size_t Receive(char* data, size_t /*one*/, size_t count, void* self) {
    auto& connection = *static_cast<Connection*>(self);
    if (count > connection.maxBytes - connection.received.size()) return CURL_WRITEFUNC_ERROR;
    connection.received.append(data, count);
    return count;
  }

  // Empty when the answer is no redirect.
  std::string RedirectUrl() const {
    const char* url = nullptr;
    curl.easyGetinfo(easy, CURLINFO_REDIRECT_URL, &url);
    return url ? url : "";
  }

  const CurlLibrary& curl = *Curl();
  CURL* easy = curl.easyInit();
  curl_slist* headers = nullptr;
  size_t maxBytes;
  std::string received;
};

HttpTransfer::HttpTransfer(const HttpRequest& request) : request(request) {
  // curl would take a bare "name/path" for a host to look up.
  if (!IsWebAddress(request.url)) {
    response.error = "No server address is set";
    finished = true;
  } else if (!Curl()) {
    response.error = "The network library cannot be loaded";
    finished = true;
  } else {
    Waiting().push_back(this);
    StartWaiting();
  }
}

HttpTransfer::~HttpTransfer() {
  std::erase(Waiting(), this);
  connection.reset();
  bytesInFlight -= heldBytes;
  StartWaiting();
}

void HttpTransfer::StartWaiting() {
  std::deque<HttpTransfer*>& waiting = Waiting();
  while (!waiting.empty() && Fits(waiting.front()->request.maxBytes)) {
    HttpTransfer& next = *waiting.front();
    waiting.pop_front();
    next.connection = std::make_unique<Connection>(next.request, next);
  }
}

bool HttpTransfer::MoveAll() {
  StartWaiting();
  const CurlLibrary& curl = *Curl();
  int count = 0;
  if (curl.multiPerform(Multi(), &count) != CURLM_OK) return false;
  // Every answer that is whole ends its transfer, not only the poller's, and lets the next one start.
  while (const CURLMsg* message = curl.multiInfoRead(Multi(), &count)) {
    if (message->msg != CURLMSG_DONE) continue;
    HttpTransfer* transfer = nullptr;
    curl.easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    transfer->Finish(message->data.result);
  }
  return true;
}

bool HttpTransfer::Poll() {
  // Only a running transfer moves the others, so that thousands waiting their turn cost nothing.
  if (!connection) StartWaiting();
  if (connection && !MoveAll()) Finish(CURLE_FAILED_INIT);
  return finished;
}

void HttpTransfer::WaitFor(double seconds) {
  using Clock = std::chrono::steady_clock;
  const auto due =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - Clock::now()).count();
    if (runningCount == 0 || left <= 0 || !MoveAll()) break;
    Curl()->multiPoll(Multi(), nullptr, 0, static_cast<int>(left), nullptr);
  }
  std::this_thread::sleep_until(due);
}

void HttpTransfer::Finish(int curlResult) {
  if (curlResult == CURLE_OK) {
    const std::string redirect = connection->RedirectUrl();
    if (!redirect.empty()) return Redirect(redirect);
    long status = 0;
    connection->curl.easyGetinfo(connection->easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    response.body = std::move(connection->received);
    if (!response.IsSuccess()) response.error = "HTTP status " + std::to_string(status);
  } else if (curlResult == CURLE_WRITE_ERROR) {
    response.error = "The answer is too large";
  } else {
    response.error = connection->curl.easyStrerror(static_cast<CURLcode>(curlResult));
  }
  End();
}

// Only a read is redirected, only to the web, never from a secure address to a plain one, and a request
// that stays on its server only to the same host and port.
void HttpTransfer::Redirect(const std::string& url) {
  if (request.method != "GET" || !IsWebAddress(url) ||
      (url.starts_with("http:") && request.url.starts_with("https:"))) {
    response.error = "The server redirects to an address that is not allowed";
  } else if (request.staysOnServer && !IsSameServer(url, request.url)) {
    response.error = "The server redirects to another server";
  } else if (++redirects > kMaxRedirects) {
    response.error = "The server redirects too often";
  } else {
    HttpRequest next = request;
    next.url = url;
    // The new connection takes over the place of the old one.
    connection = std::make_unique<Connection>(next, *this);
    return;
  }
  End();
}

void HttpTransfer::End() {
  connection.reset();
  finished = true;
  heldBytes = response.body.size();
  bytesInFlight += heldBytes;
  StartWaiting();
}

float HttpTransfer::Progress() const {
  if (!connection) return finished ? 1 : 0;
  curl_off_t total = 0;
  connection->curl.easyGetinfo(connection->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
  return total > 0 ? static_cast<float>(connection->received.size()) / static_cast<float>(total) : 0;
}

bool HttpTransfer::IsAnyRunning() { return runningCount > 0 || !Waiting().empty(); }

void HttpTransfer::SetPatience(int seconds) { patienceSeconds = seconds; }

}  // namespace tilenook
