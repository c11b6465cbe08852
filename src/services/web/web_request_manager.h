#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/singleton.h"
#include "services/web/web_outcomes.h"

namespace tilenook {

// The game's one web component. It forms the addresses of content packages, and carries the requests to
// online services. A request to a service without an address fails as a network error.
class WebRequestManager : public Singleton<WebRequestManager> {
 public:
  // This platform's folder on the content server, or its test folder for testers. Both functions give an
  // empty text when the build has no server.
  static std::string GetAssetBundleUriVPS();
  static std::string GetAssetBundleDownloadUriVPS(std::string_view assetbundleName);

  // A key is a path such as "teams/red", and a query item is "name=value"; both are encoded here. Timeouts
  // are in seconds.
  void FetchFromDatabase(std::string_view key, const std::vector<std::string>& query, int timeout,
                         WebCallback<WebRequestResponse> onComplete);
  // Merges the object's members into the one at the key.
  void UpdateChildDataToDatabase(std::string_view key, const Json& data, int timeout,
                                 WebCallback<WebRequestResponse> onComplete);
  void SendLives(std::string_view chatId, WebCallback<WebRequestResponse> onComplete);
  void GetNumberIterator(WebCallback<int> onComplete);
  void GetPlayerDataJson(WebCallback<std::string> onComplete);

  // Sends any request, and reports what `read`, a function of WebOutcomes, makes of the answer.
  template <typename T>
  void Send(HttpRequest request, WebResult<T> (*read)(const HttpResponse&), WebCallback<T> onComplete) {
    StartRoutine(Transfer(std::move(request), [read, onComplete](const HttpResponse& response) {
      Invoke(onComplete, read(response));
    }));
  }

  // Where the access token comes from. Never log it.
  std::function<void(const WebCallback<std::string>&)> GetToken = [](const auto& answer) {
    answer(std::string());
  };

  // From "Settings.json"; each ends with "/".
  std::string databaseUrl;
  std::string functionsUrl;
  std::string textsUrl;

 private:
  using Reader = WebResult<WebRequestResponse> (*)(const HttpResponse&);

  void OnCreate() override;

  static Routine Transfer(HttpRequest request, std::function<void(const HttpResponse&)> onEnded);
  void SendWithToken(std::function<HttpRequest(const std::string& token)> makeRequest, Reader read,
                     WebCallback<WebRequestResponse> onComplete);
  void SendToDatabase(std::string_view key, const std::vector<std::string>& query, HttpRequest request,
                      Reader read, WebCallback<WebRequestResponse> onComplete);
};

}  // namespace tilenook
