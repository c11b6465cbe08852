#include "services/web/web_request_manager.h"

#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/storage/encoding.h"
#include "engine/storage/json_io.h"
#include "frame/core.h"
#include "frame/save/save_manager.h"
#include "frame/settings.h"
#include "services/packages/asset_bundle_manager.h"

namespace tilenook {
namespace {

constexpr const char* kJsonHeader = "Content-Type: application/json";
constexpr int kSendLivesTimeout = 10;

bool IsTestMode() {
  if (Core::isDebugBuild || Settings::cheatActivate) return true;
  return !Settings::testWord.empty() &&
         ContainsText(SaveManager::publicData().playerName, Settings::testWord);
}

std::string Under(const std::string& base, const std::string& path) {
  return base.empty() ? "" : base + path;
}

// Nothing for a key that would lead out of its place.
std::optional<std::string> EncodeKey(std::string_view key) {
  while (key.ends_with('/')) key.remove_suffix(1);
  std::vector<std::string> segments = Split(key, "/");
  if (Contains(segments, "..") || Contains(segments, ".")) return std::nullopt;
  for (std::string& segment : segments) segment = PercentEncode(segment);
  return Join(segments, "/");
}

std::string EncodeQuery(const std::vector<std::string>& items) {
  std::string query;
  for (const std::string& item : items) {
    const size_t equals = item.find('=');
    query += "&" + PercentEncode(item.substr(0, equals));
    if (equals != std::string::npos) query += "=" + PercentEncode(item.substr(equals + 1));
  }
  return query;
}

}  // namespace

void WebRequestManager::OnCreate() {
  databaseUrl = Settings::Text("web/database");
  functionsUrl = Settings::Text("web/functions");
  textsUrl = Settings::Text("web/texts");
}

std::string WebRequestManager::GetAssetBundleUriVPS() {
  if (Settings::contentServer.empty()) return "";
  return Settings::contentServer + AssetBundleManager::GetPlatformName() + (IsTestMode() ? "Test/" : "/");
}

std::string WebRequestManager::GetAssetBundleDownloadUriVPS(std::string_view assetbundleName) {
  std::string folder = GetAssetBundleUriVPS();
  return folder.empty() || !IsPackageName(assetbundleName) ? "" : folder.append(assetbundleName);
}

void WebRequestManager::FetchFromDatabase(std::string_view key, const std::vector<std::string>& query,
                                          int timeout, WebCallback<WebRequestResponse> onComplete) {
  SendToDatabase(key, query, {.headers = {kJsonHeader}, .timeoutSeconds = timeout},
                 WebOutcomes::HandleFetchDatabase, std::move(onComplete));
}

void WebRequestManager::UpdateChildDataToDatabase(std::string_view key, const Json& data, int timeout,
                                                  WebCallback<WebRequestResponse> onComplete) {
  SendToDatabase(
      key, {},
      {.method = "PATCH", .headers = {kJsonHeader}, .body = PrintJson(data), .timeoutSeconds = timeout},
      WebOutcomes::HandleUpdateDatabase, std::move(onComplete));
}

void WebRequestManager::SendLives(std::string_view chatId, WebCallback<WebRequestResponse> onComplete) {
  const auto makeRequest = [url = Under(functionsUrl, "SendTeamLives"),
                            body = PrintJson({{"chatId", chatId}})](const std::string& token) {
    return HttpRequest{"POST", url, {"Authorization: Bearer " + token, kJsonHeader}, body, kSendLivesTimeout};
  };
  SendWithToken(makeRequest, WebOutcomes::HandleWebRequest, std::move(onComplete));
}

void WebRequestManager::GetNumberIterator(WebCallback<int> onComplete) {
  Send({.url = Under(textsUrl, "increment.txt")}, WebOutcomes::HandleNumber, std::move(onComplete));
}

void WebRequestManager::GetPlayerDataJson(WebCallback<std::string> onComplete) {
  Send({.url = Under(textsUrl, "player_data.json")}, WebOutcomes::HandleText, std::move(onComplete));
}

void WebRequestManager::SendToDatabase(std::string_view key, const std::vector<std::string>& query,
                                       HttpRequest request, Reader read,
                                       WebCallback<WebRequestResponse> onComplete) {
  const auto path = EncodeKey(key);
  if (!path)
    return Invoke(onComplete, WebRequestError{WebRequestError::kUnreadable, "The key is not a plain path"});
  const auto makeRequest = [base = databaseUrl, path = *path, query = EncodeQuery(query),
                            request = std::move(request)](const std::string& token) mutable {
    request.url = Under(base, path + ".json?auth=" + PercentEncode(token) + query);
    return request;
  };
  SendWithToken(makeRequest, read, std::move(onComplete));
}

void WebRequestManager::SendWithToken(std::function<HttpRequest(const std::string& token)> makeRequest,
                                      Reader read, WebCallback<WebRequestResponse> onComplete) {
  GetToken(IfAlive([this, read, makeRequest = std::move(makeRequest),
                    onComplete = std::move(onComplete)](const WebResult<std::string>& token) {
    if (const auto* error = std::get_if<WebRequestError>(&token)) return Invoke(onComplete, *error);
    Send(makeRequest(std::get<std::string>(token)), read, onComplete);
  }));
}

Routine WebRequestManager::Transfer(HttpRequest request, std::function<void(const HttpResponse&)> onEnded) {
  HttpTransfer transfer(request);
  co_await WaitUntil([&transfer] { return transfer.Poll(); });
  onEnded(transfer.Response());
}

}  // namespace tilenook
