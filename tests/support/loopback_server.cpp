/*
 * Serves prepared answers to real network clients from a port of this machine. The test stores an
 * Answer for each path, and the server's threads look it up in Respond, which also notes the
 * request; one mutex guards both the answers and the notes. Stalled answers wait on a shared
 * future that Stop fulfils before it ends the server. RunUntilOnline is for the waiting side: it
 * runs the game's frames while real time passes.
 */
#include "support/loopback_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include "support/frames.h"

namespace tilenook {

using namespace std::chrono_literals;

namespace {

// Its certificate is right for the address and in date, but nobody vouches for it.
std::unique_ptr<httplib::Server> SelfSignedServer() {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>("127.0.0.1"), -1, -1,
                             0);
  // Issuer and subject are the same name, and the signature below is made with the certificate's
  // own key, so no authority stands behind it.
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  // Signing comes last, because the signature covers the names, dates and key set above.
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::State {
  struct Answer {
    int status = 404;
    std::string body;
    std::string location;
    bool stalls = false;
    size_t floodBytes = 0;
  };

  void Set(const std::string& path, Answer answer) {
    const std::scoped_lock lock(mutex);
    answers["/" + path] = std::move(answer);
  }

  // Returns a copy, so the lock is released before Respond starts to wait. Were it held during a
  // stall, Set and Requests would block until the end.
  Answer Take(const httplib::Request& request) {
    const std::scoped_lock lock(mutex);
    requests.push_back({request.method, request.target, request.body,
                        request.get_header_value("Content-Type"), request.get_header_value("Authorization")});
    // An unknown path gets a default Answer here, with status 404. The query is not part of
    // `path`, though the noted target keeps it.
    return answers[request.path];
  }

  void Respond(const httplib::Request& request, httplib::Response& response) {
    const Answer answer = Take(request);
    response.status = answer.status;
    if (!answer.location.empty()) response.set_header("Location", answer.location);
    if (answer.floodBytes > 0) return Flood(answer.floodBytes, response);
    if (!answer.stalls) return response.set_content(answer.body, kType);
    // The response goes out after the handler returns, so waiting here holds back even the status
    // line.
    if (answer.body.empty()) return stopped.wait();
    // The full size is announced but half of it sent: of 10 bytes the client gets 5 and waits for
    // the others until Stop. Returning false then breaks the transfer off.
    response.set_content_provider(answer.body.size(), kType,
                                  [this, body = answer.body](size_t, size_t, httplib::DataSink& sink) {
                                    sink.write(body.data(), body.size() / 2);
                                    stopped.wait();
                                    return false;
                                  });
  }

  static void Flood(size_t bytes, httplib::Response& response) {
    static const std::string zeros(64 << 10, '\0');
    response.set_content_provider(bytes, kType,
                                  [](size_t /*offset*/, size_t length, httplib::DataSink& sink) {
                                    // `length` is what remains, and one call sends at most the
                                    // 65,536 bytes of the shared buffer. A flood of 100,000 bytes
                                    // goes out as 65,536 and then 34,464.
                                    return sink.write(zeros.data(), std::min(length, zeros.size()));
                                  });
  }

  static constexpr const char* kType = "application/octet-stream";

  std::unique_ptr<httplib::Server> server;
  std::string url;
  std::thread thread;
  std::promise<void> stop;
  // Made from `stop`, which must therefore be declared first. It is shared because several stalled
  // requests may wait at once.
  std::shared_future<void> stopped = stop.get_future();

  std::mutex mutex;
  std::map<std::string, Answer> answers;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(Kind kind) : state(std::make_unique<State>()) {
  state->server = kind == Kind::Plain ? std::make_unique<httplib::Server>() : SelfSignedServer();
  // Clients that heed this variable, as libcurl does, then connect directly even where a proxy is
  // set. It holds for the whole process.
  setenv("no_proxy", "127.0.0.1", 1);
  const auto respond = [this](const auto& request, auto& response) { state->Respond(request, response); };
  state->server->Get(".*", respond);
  state->server->Post(".*", httplib::Server::Handler(respond));
  state->server->Patch(".*", httplib::Server::Handler(respond));
  // Binding before the thread starts lets the system pick a free port and makes the URL known at
  // once.
  state->url = fmt::format("{}://127.0.0.1:{}/", kind == Kind::Plain ? "http" : "https",
                           state->server->bind_to_any_port("127.0.0.1"));
  // The constructor returns once the server is running, so a test may connect or call Stop
  // straight away.
  state->thread = std::thread([this] { state->server->listen_after_bind(); });
  while (!state->server->is_running()) std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer() { Stop(); }

void LoopbackServer::Stop() {
  // The destructor calls Stop again after a test has done so; a second set_value would throw.
  if (!state->thread.joinable()) return;
  // Stalled handlers must wake first, as the server's thread waits for its workers and the join
  // would otherwise hang.
  state->stop.set_value();
  state->server->stop();
  state->thread.join();
}

std::string LoopbackServer::Url() const { return state->url; }

void LoopbackServer::Serve(const std::string& path, std::string body, int status) {
  state->Set(path, {.status = status, .body = std::move(body)});
}

void LoopbackServer::Redirect(const std::string& path, std::string location) {
  state->Set(path, {.status = 302, .location = std::move(location)});
}

void LoopbackServer::Stall(const std::string& path, std::string body) {
  state->Set(path, {.status = 200, .body = std::move(body), .stalls = true});
}

void LoopbackServer::Flood(const std::string& path, size_t bytes) {
  state->Set(path, {.status = 200, .floodBytes = bytes});
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::scoped_lock lock(state->mutex);
  return state->requests;
}

bool RunUntilOnline(const std::function<bool()>& condition, double seconds) {
  // The limit is in real time. The condition is tried before the clock, so one that already holds
  // succeeds even with 0 seconds.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    RunFrames();
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

}  // namespace tilenook
