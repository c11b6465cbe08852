#include "services/web/web_outcomes.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/json_io.h"

namespace tilenook::WebOutcomes {
namespace {

// The parser's own message quotes the body, and callers may log ours.
WebRequestError Unreadable() { return {WebRequestError::kUnreadable, "The answer cannot be read"}; }

WebRequestError NetworkError(const HttpResponse& response) {
  return {WebRequestError::kNetwork, response.error};
}

// What `read` makes of the body, or `fallback` when that is not the JSON it expects.
template <typename Result>
Result ReadBody(const HttpResponse& response, const auto& read, const Result& fallback) {
  try {
    return read(ParseJson(response.body));
  } catch (const std::exception&) {
    return fallback;
  }
}

WebRequestError DatabaseError(const HttpResponse& response) {
  Log::Info((response.IsNetworkError() ? "Network Error : " : "Http Error : ") + response.error);
  if (response.IsNetworkError()) return NetworkError(response);
  const auto read = [](const Json& body) { return body.at("error").get<std::string>(); };
  return {response.status, ReadBody(response, read, response.error)};
}

WebRequestError ServiceError(const HttpResponse& response) {
  if (response.IsNetworkError()) return NetworkError(response);
  const auto read = [&](const Json& body) {
    return WebRequestError{body.value("errorCode", response.status), body.value("message", "")};
  };
  return ReadBody(response, read, Unreadable());
}

}  // namespace

WebResult<WebRequestResponse> HandleFetchDatabase(const HttpResponse& response) {
  if (!response.IsSuccess()) return DatabaseError(response);
  const auto read = [](const Json& body) {
    return WebRequestResponse{"success", true, std::make_shared<Json>(body)};
  };
  return ReadBody<WebResult<WebRequestResponse>>(response, read, Unreadable());
}

WebResult<WebRequestResponse> HandleUpdateDatabase(const HttpResponse& response) {
  if (!response.IsSuccess()) return DatabaseError(response);
  return WebRequestResponse{"update success", true};
}

WebResult<WebRequestResponse> HandleWebRequest(const HttpResponse& response) {
  if (!response.IsSuccess()) return ServiceError(response);
  const auto read = [](const Json& body) {
    return WebRequestResponse{body.value("message", ""), body.value("success", false),
                              body.contains("data") ? std::make_shared<Json>(body["data"]) : nullptr};
  };
  return ReadBody<WebResult<WebRequestResponse>>(response, read, Unreadable());
}

WebResult<TextureRef> HandleWebRequestTexture(const HttpResponse& response) {
  if (!response.IsSuccess()) return ServiceError(response);
  if (TextureRef texture = Texture::FromPng(response.body)) return texture;
  return Unreadable();
}

WebResult<std::string> HandleText(const HttpResponse& response) {
  if (!response.IsSuccess()) return NetworkError(response);
  return response.body;
}

WebResult<int> HandleNumber(const HttpResponse& response) {
  if (!response.IsSuccess()) return NetworkError(response);
  if (const auto number = ParseInt(Trim(response.body))) return *number;
  return Unreadable();
}

}  // namespace tilenook::WebOutcomes
