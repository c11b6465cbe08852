#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/net/http.h"
#include "engine/render/texture.h"
#include "engine/storage/json.h"

namespace tilenook {

struct WebRequestError {
  static constexpr int kUnreadable = 400;
  static constexpr int kNetwork = 500;

  int errorCode = 0;  // One of those two, the HTTP status, or the server's own.
  std::string message;
};

struct WebRequestResponse {
  std::string message;
  bool success = false;
  std::shared_ptr<const Json> data;  // Null when the answer has none.
};

template <typename T>
using WebResult = std::variant<WebRequestError, T>;
template <typename T>
using WebCallback = std::function<void(const WebResult<T>&)>;

// What each kind of answer means. A body that cannot be read is an error. Bodies are never logged.
namespace WebOutcomes {

// The body is the value; an error's body has the member "error".
WebResult<WebRequestResponse> HandleFetchDatabase(const HttpResponse& response);
WebResult<WebRequestResponse> HandleUpdateDatabase(const HttpResponse& response);
// The body is a WebRequestResponse or a WebRequestError.
WebResult<WebRequestResponse> HandleWebRequest(const HttpResponse& response);
WebResult<TextureRef> HandleWebRequestTexture(const HttpResponse& response);
// Every failure counts as a network error.
WebResult<std::string> HandleText(const HttpResponse& response);
WebResult<int> HandleNumber(const HttpResponse& response);

}  // namespace WebOutcomes
}  // namespace tilenook
