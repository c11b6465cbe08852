#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace tilenook {

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::vector<std::string> headers;  // each as "Name: value"
  std::string body;
  int timeoutSeconds = 0;  // for the whole transfer; 0 for none
  size_t maxBytes = 16 << 20;
  // Whether a redirect may lead only to the same host and port, for an answer that nothing else checks.
  bool staysOnServer = false;
};

struct HttpResponse {
  // No whole answer came.
  bool IsNetworkError() const { return status == 0; }
  // The server answered, but not with a success.
  bool IsSuccess() const { return status >= 200 && status < 300; }

  int status = 0;
  std::string body;
  std::string error;  // empty on success; never holds the address, which may carry a token
};

// One request under way, over HTTP or verified HTTPS. It never blocks: its owner polls it once a frame,
// and destroying it cancels it. A server that cannot be reached or that falls silent is given up on.
// Only a few transfers run at a time, within a budget of the bytes they may hold; the others wait in turn.
// Between frames the data of them all moves while the frame loop waits, so that a transfer may end, and the
// next start, many times a frame.
class HttpTransfer {
 public:
  explicit HttpTransfer(const HttpRequest& request);
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  // Moves what data it can. True once the transfer has ended; at once for an empty address.
  bool Poll();
  // From 0 to 1; 0 while the size is unknown.
  float Progress() const;
  // Meaningful once Poll has given true.
  const HttpResponse& Response() const { return response; }

  // The network runs in real time, so whoever runs frames faster than that slows down while this holds.
  static bool IsAnyRunning();
  // How long connecting, and silence after that, may last.
  static void SetPatience(int seconds);
  // Sleeps that long, moving the data of every running transfer as it comes. The frame loop waits so.
  static void WaitFor(double seconds);

 private:
  struct Connection;

  static void StartWaiting();
  // False when the network has failed as a whole.
  static bool MoveAll();
  void Finish(int curlResult);
  void Redirect(const std::string& url);
  void End();

  HttpRequest request;
  std::unique_ptr<Connection> connection;
  HttpResponse response;
  int redirects = 0;
  bool finished = false;
  size_t heldBytes = 0;  // of the answer, once it has come
};

}  // namespace tilenook
