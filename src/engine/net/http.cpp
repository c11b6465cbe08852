#include "engine/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/strings.h"

namespace tilenook {
namespace {

constexpr int kMaxRedirects = 5;
constexpr long kBufferBytes = 256 << 10;
// Anything slower counts as silence, so that a trickle cannot hold the game for ever.
constexpr long kSlowestBytesPerSecond = 128;
// A manifest may list thousands of packages. The rest wait their turn, so that what all transfers may
// hold together stays bounded; one larger than the budget runs alone.
constexpr size_t kMostAtOnce = 4;
constexpr size_t kMostBytesInFlight = 64 << 20;

std::atomic<long> patienceSeconds = 8;
// The longest that the network's thread sleeps when nothing happens; a new or cancelled transfer wakes it.
constexpr int kLongestSleepMilliseconds = 1000;

bool IsWebAddress(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

std::string PartOf(const std::string& url, CURLUPart part) {
  CURLU* handle = curl_url();
  char* text = nullptr;
  if (curl_url_set(handle, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK)
    curl_url_get(handle, part, &text, CURLU_DEFAULT_PORT);
  std::string result = text ? text : "";
  curl_free(text);
  curl_url_cleanup(handle);
  return result;
}

bool IsSameServer(const std::string& a, const std::string& b) {
  return EqualsIgnoringCase(PartOf(a, CURLUPART_HOST), PartOf(b, CURLUPART_HOST)) &&
         PartOf(a, CURLUPART_PORT) == PartOf(b, CURLUPART_PORT);
}

}  // namespace

// What a transfer shares with the network's thread. Only that thread touches the curl handle and the bytes
// received; the rest is under the network's lock.
struct HttpTransfer::Job {
  explicit Job(const HttpRequest& request) : request(request) {}

  HttpRequest request;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string received;
  int redirects = 0;
  std::atomic<size_t> receivedBytes = 0;
  std::atomic<curl_off_t> expectedBytes = 0;
  bool cancelled = false;
  bool ended = false;
  HttpResponse response;
};

// One thread moves the bytes of every transfer, so that a transfer goes on between frames and a frame never
// waits for the network. Never destroyed, as a transfer may outlive the other statics.
class HttpTransfer::Network {
 public:
  static Network& Get() {
    static auto* const network = new Network;
    return *network;
  }

  void Add(std::shared_ptr<Job> job) {
    {
      const std::scoped_lock lock(mutex);
      waiting.push_back(std::move(job));
      if (!thread.joinable()) thread = std::thread(&Network::Run, this);
    }
    curl_multi_wakeup(multi);
  }

  void Cancel(Job& job) {
    {
      const std::scoped_lock lock(mutex);
      job.cancelled = true;
      std::erase_if(waiting, [&](const auto& other) { return other.get() == &job; });
    }
    curl_multi_wakeup(multi);
  }

  // Moves the answer out once the job has ended.
  bool TakeResponse(Job& job, HttpResponse& response) {
    const std::scoped_lock lock(mutex);
    if (!job.ended) return false;
    response = std::move(job.response);
    return true;
  }

  bool IsAnyRunning() {
    const std::scoped_lock lock(mutex);
    return !running.empty() || !waiting.empty();
  }

 private:
  // The thread stops before the process ends, while what curl and its TLS library hold is still there:
  // their own clean-up, which starts here, runs after.
  Network() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    std::atexit([] { Get().Stop(); });
  }

  void Stop() {
    {
      const std::scoped_lock lock(mutex);
      stopping = true;
    }
    curl_multi_wakeup(multi);
    if (thread.joinable()) thread.join();
  }

  void Run() {
    for (;;) {
      {
        const std::scoped_lock lock(mutex);
        if (stopping) return;
        DropCancelled();
        StartWaiting();
      }
      int count = 0;
      curl_multi_perform(multi, &count);
      bool ended = false;
      while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        Job* job = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &job);
        const CURLcode result = message->data.result;
        const std::scoped_lock lock(mutex);
        Finish(*job, result);
        ended = true;
      }
      // The places that have come free go to the waiting at once.
      if (!ended) curl_multi_poll(multi, nullptr, 0, kLongestSleepMilliseconds, nullptr);
    }
  }

  bool Fits(size_t maxBytes) const {
    return running.empty() ||
           (running.size() < kMostAtOnce && bytesInFlight + maxBytes <= kMostBytesInFlight);
  }

  void StartWaiting() {
    while (!waiting.empty() && Fits(waiting.front()->request.maxBytes)) {
      running.push_back(std::move(waiting.front()));
      waiting.pop_front();
      bytesInFlight += running.back()->request.maxBytes;
      Open(*running.back(), running.back()->request.url);
    }
  }

  void DropCancelled() {
    std::erase_if(running, [this](const std::shared_ptr<Job>& job) {
      if (job->cancelled) Stop(*job);
      return job->cancelled;
    });
  }

  void Open(Job& job, const std::string& url) {
    job.easy = curl_easy_init();
    Describe(job, url);
    Restrict(job);
    curl_multi_add_handle(multi, job.easy);
  }

  void Close(Job& job) {
    curl_multi_remove_handle(multi, job.easy);
    curl_easy_cleanup(std::exchange(job.easy, nullptr));
    curl_slist_free_all(std::exchange(job.headers, nullptr));
  }

  // Ends the transfer and frees its place.
  void Stop(Job& job) {
    Close(job);
    bytesInFlight -= job.request.maxBytes;
  }

  static void Describe(Job& job, const std::string& url) {
    const HttpRequest& request = job.request;
    CURL* easy = job.easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    if (request.method != "GET") {
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
      curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
      curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    for (const std::string& header : request.headers)
      job.headers = curl_slist_append(job.headers, header.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, job.headers);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kBufferBytes);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &job);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &job);
  }

  static void Restrict(const Job& job) {
    CURL* easy = job.easy;
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Redirects are followed by hand, once each has been checked.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);

    const long patience = patienceSeconds;
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, patience);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, patience);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, kSlowestBytesPerSecond);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(job.request.timeoutSeconds));
    // Without this, giving up waits for a name look-up that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // Each transfer has a connection of its own: on one kept open for the next, a server's answers waited
    // tens of milliseconds each.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
  }

  static size_t Receive(char* data, size_t /*one*/, size_t count, void* self) {
    auto& job = *static_cast<Job*>(self);
    if (count > job.request.maxBytes - job.received.size()) return CURL_WRITEFUNC_ERROR;
    job.received.append(data, count);
    curl_off_t expected = 0;
    curl_easy_getinfo(job.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    job.expectedBytes = expected;
    job.receivedBytes = job.received.size();
    return count;
  }

  void Finish(Job& job, int curlResult) {
    HttpResponse& response = job.response;
    if (curlResult == CURLE_OK) {
      const char* redirect = nullptr;
      curl_easy_getinfo(job.easy, CURLINFO_REDIRECT_URL, &redirect);
      if (redirect) return Redirect(job, redirect);
      long status = 0;
      curl_easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &status);
      response.status = static_cast<int>(status);
      response.body = std::move(job.received);
      if (!response.IsSuccess()) response.error = "HTTP status " + std::to_string(status);
    } else if (curlResult == CURLE_WRITE_ERROR) {
      response.error = "The answer is too large";
    } else {
      response.error = curl_easy_strerror(static_cast<CURLcode>(curlResult));
    }
    End(job);
  }

  // Only a read is redirected, only to the web, never from a secure address to a plain one, and a request
  // that stays on its server only to the same host and port.
  void Redirect(Job& job, const std::string& url) {
    const HttpRequest& request = job.request;
    if (request.method != "GET" || !IsWebAddress(url) ||
        (url.starts_with("http:") && request.url.starts_with("https:"))) {
      job.response.error = "The server redirects to an address that is not allowed";
    } else if (request.staysOnServer && !IsSameServer(url, request.url)) {
      job.response.error = "The server redirects to another server";
    } else if (++job.redirects > kMaxRedirects) {
      job.response.error = "The server redirects too often";
    } else {
      // The new connection takes over the place of the old one.
      Close(job);
      job.received.clear();
      Open(job, url);
      return;
    }
    End(job);
  }

  void End(Job& job) {
    Stop(job);
    job.ended = true;
    std::erase_if(running, [&](const auto& other) { return other.get() == &job; });
  }

  std::mutex mutex;
  CURLM* multi = nullptr;
  std::thread thread;
  std::deque<std::shared_ptr<Job>> waiting;
  std::vector<std::shared_ptr<Job>> running;
  size_t bytesInFlight = 0;
  bool stopping = false;
};

HttpTransfer::HttpTransfer(const HttpRequest& request) {
  // curl would take a bare "name/path" for a host to look up.
  if (IsWebAddress(request.url)) {
    job = std::make_shared<Job>(request);
    Network::Get().Add(job);
  } else {
    response.error = "No server address is set";
    finished = true;
  }
}

HttpTransfer::~HttpTransfer() {
  if (job && !finished) Network::Get().Cancel(*job);
}

bool HttpTransfer::Poll() {
  if (!finished) finished = Network::Get().TakeResponse(*job, response);
  return finished;
}

float HttpTransfer::Progress() const {
  if (finished) return 1;
  const auto expected = static_cast<float>(job->expectedBytes);
  return expected > 0 ? static_cast<float>(job->receivedBytes) / expected : 0;
}

bool HttpTransfer::IsAnyRunning() { return Network::Get().IsAnyRunning(); }

void HttpTransfer::SetPatience(int seconds) { patienceSeconds = seconds; }

}  // namespace tilenook
