#include "support/loopback_server.h"

#include <httplib.h>

#include <chrono>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include "support/frames.h"

namespace tilenook {

using namespace std::chrono_literals;

struct LoopbackServer::State {
  struct Answer {
    int status = 404;
    std::string body;
    std::string location;
    bool stalls = false;
  };

  void Set(const std::string& path, Answer answer) {
    const std::scoped_lock lock(mutex);
    answers["/" + path] = std::move(answer);
  }

  Answer Take(const httplib::Request& request) {
    const std::scoped_lock lock(mutex);
    requests.push_back({request.method, request.target, request.body,
                        request.get_header_value("Content-Type"), request.get_header_value("Authorization")});
    return answers[request.path];
  }

  void Respond(const httplib::Request& request, httplib::Response& response) {
    const Answer answer = Take(request);
    response.status = answer.status;
    if (!answer.location.empty()) response.set_header("Location", answer.location);
    if (!answer.stalls) return response.set_content(answer.body, kType);
    if (answer.body.empty()) return stopped.wait();
    response.set_content_provider(answer.body.size(), kType,
                                  [this, body = answer.body](size_t, size_t, httplib::DataSink& sink) {
                                    sink.write(body.data(), body.size() / 2);
                                    stopped.wait();
                                    return false;
                                  });
  }

  static constexpr const char* kType = "application/octet-stream";

  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::promise<void> stop;
  std::shared_future<void> stopped = stop.get_future();

  std::mutex mutex;
  std::map<std::string, Answer> answers;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
  setenv("no_proxy", "127.0.0.1", 1);
  const auto respond = [this](const auto& request, auto& response) { state->Respond(request, response); };
  state->server.Get(".*", respond);
  state->server.Post(".*", httplib::Server::Handler(respond));
  state->server.Patch(".*", httplib::Server::Handler(respond));
  state->port = state->server.bind_to_any_port("127.0.0.1");
  state->thread = std::thread([this] { state->server.listen_after_bind(); });
  while (!state->server.is_running()) std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer() { Stop(); }

void LoopbackServer::Stop() {
  if (!state->thread.joinable()) return;
  state->stop.set_value();
  state->server.stop();
  state->thread.join();
}

std::string LoopbackServer::Url() const { return "http://127.0.0.1:" + std::to_string(state->port) + "/"; }

void LoopbackServer::Serve(const std::string& path, std::string body, int status) {
  state->Set(path, {.status = status, .body = std::move(body)});
}

void LoopbackServer::Redirect(const std::string& path, std::string location) {
  state->Set(path, {.status = 302, .location = std::move(location)});
}

void LoopbackServer::Stall(const std::string& path, std::string body) {
  state->Set(path, {.status = 200, .body = std::move(body), .stalls = true});
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::scoped_lock lock(state->mutex);
  return state->requests;
}

bool RunUntilOnline(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    RunFrames();
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

}  // namespace tilenook
