#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tilenook {

// A real HTTP server on 127.0.0.1, on threads of its own. Paths are given without the leading "/"; one
// that has not been set answers 404.
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string target;  // the path with its query
    std::string body;
    std::string contentType;
    std::string authorization;
  };

  enum class Kind { Plain, SelfSigned };

  explicit LoopbackServer(Kind kind = Kind::Plain);
  ~LoopbackServer();

  // Ends with "/".
  std::string Url() const;

  void Serve(const std::string& path, std::string body, int status = 200);
  void Redirect(const std::string& path, std::string location);
  // Sends the first half of the body, or with an empty one nothing at all, and then stays silent.
  void Stall(const std::string& path, std::string body = {});
  // Sends that many zero bytes, as fast as the reader takes them, without holding them.
  void Flood(const std::string& path, size_t bytes);
  // From now on connections are refused.
  void Stop();

  std::vector<Request> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

// Runs frames, leaving the network its real time, until the condition holds. False if it does not within
// that many seconds.
[[nodiscard]] bool RunUntilOnline(const std::function<bool()>& condition, double seconds = 60);

}  // namespace tilenook
