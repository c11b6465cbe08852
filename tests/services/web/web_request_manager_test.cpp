/*
 * Exercises the web request manager against a loopback server, from the encoding of the address to
 * the decoded result or error. The fixture points the manager's three base addresses at the server
 * and supplies a fixed token; the request helpers wait until the callback has answered and return
 * its result. Remote settings are fetched from the same server, while picture downloads are
 * checked on responses made by hand.
 */
#include "services/web/web_request_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/bitmap.h"
#include "engine/storage/json_io.h"
#include "services/web/remote_settings_controller.h"
#include "support/loopback_server.h"

namespace tilenook {
namespace {

using Response = WebRequestResponse;

class WebRequestTest : public testing::Test {
 protected:
  // The manager is a single instance that outlives the fixture, so its addresses and token source
  // are set again for each test. The & in the token shows whether it is escaped where it must be.
  WebRequestTest() {
    web.databaseUrl = web.functionsUrl = web.textsUrl = server.Url();
    web.GetToken = [](const auto& answer) { answer(std::string("s3cret&")); };
  }

  // Turns a request with a callback into a returned result: ask starts it, and the wait ends once
  // the callback has stored an answer. The callback refers to a local variable, so it must not run
  // after this returns. Without an answer the expectation fails and value() throws. T cannot be
  // deduced from a lambda, so callers name it.
  template <typename T>
  static WebResult<T> Await(const std::function<void(WebCallback<T>)>& ask) {
    std::optional<WebResult<T>> result;
    ask([&](const WebResult<T>& answer) { result = answer; });
    EXPECT_TRUE(RunUntilOnline([&] { return result.has_value(); }));
    return result.value();
  }

  WebResult<Response> Fetch(const std::string& key, const std::vector<std::string>& query = {}) {
    return Await<Response>([&](auto done) { web.FetchFromDatabase(key, query, 5, done); });
  }
  WebResult<Response> SendLives() {
    return Await<Response>([&](auto done) { web.SendLives("chat \"1\"", done); });
  }
  // Throws when the result holds a success, so an unexpected success fails the test as well.
  static int CodeOf(const auto& result) { return std::get<WebRequestError>(result).errorCode; }

  LoopbackServer server;
  WebRequestManager& web = WebRequestManager::Instance();
};

TEST_F(WebRequestTest, EncodesKeysAndQueries) {
  server.Serve("teams/a b#.json", R"({"size": 3})");
  // The slash that ends the key is dropped before ".json" is added. The & within the query is
  // escaped, so "auth=1" stays part of the value of orderBy instead of becoming a parameter.
  EXPECT_EQ(std::get<Response>(Fetch("teams/a b#/", {"orderBy=\"x\"&auth=1"})).data->at("size"), 3);
  // A key with ".." is refused before anything is sent, which is why the server has seen one
  // request and not two.
  EXPECT_EQ(CodeOf(Fetch("teams/../admin")), 400);
  ASSERT_EQ(server.Requests().size(), 1);
  EXPECT_EQ(server.Requests()[0].target, "/teams/a%20b%23.json?auth=s3cret%26&orderBy=%22x%22%26auth%3D1");
}

TEST_F(WebRequestTest, PatchesAndPosts) {
  server.Serve("me.json", "");
  server.Serve("SendTeamLives", R"({"message": "sent", "success": true})");
  const auto update =
      Await<Response>([&](auto done) { web.UpdateChildDataToDatabase("me", {{"level", 2}}, 5, done); });
  // The server answered with an empty body, so this message is supplied on the client's side.
  EXPECT_EQ(std::get<Response>(update).message, "update success");
  EXPECT_EQ(std::get<Response>(SendLives()).message, "sent");

  const auto requests = server.Requests();
  EXPECT_EQ(requests.at(0).method + requests[0].body, R"(PATCH{"level":2})");
  EXPECT_EQ(requests.at(1).method + requests[1].body, R"(POST{"chatId":"chat \"1\""})");
  // In a header the token goes out as it is; only in an address is its & escaped.
  EXPECT_EQ(requests[1].authorization, "Bearer s3cret&");
}

TEST_F(WebRequestTest, ReportsEachFailureAndLogsNoSecret) {
  std::string log;
  Log::SetListener([&](LogLevel, std::string_view line) { log += line; });
  server.Serve("denied.json", R"({"error": "private words"})", 401);
  server.Serve("page.json", "<html>");
  server.Serve("increment.txt", "many");

  const auto denied = Fetch("denied");
  EXPECT_EQ(CodeOf(denied), 401);
  EXPECT_EQ(std::get<WebRequestError>(denied).message, "private words");
  // A reply with status 200 still counts as a failure when its body cannot be parsed, as with the
  // page here and the word "many" below.
  EXPECT_EQ(CodeOf(Fetch("page")), 400);
  EXPECT_EQ(CodeOf(Await<int>([&](auto done) { web.GetNumberIterator(done); })), 400);
  EXPECT_EQ(CodeOf(Await<std::string>([&](auto done) { web.GetPlayerDataJson(done); })), 500);
  server.Serve("SendTeamLives", R"({"errorCode": 7})", 403);
  // An errorCode in the body wins over the HTTP status, so this is 7 and not 403. The body of
  // "denied" has none, which leaves its status, 401.
  EXPECT_EQ(CodeOf(SendLives()), 7);
  server.Stop();
  EXPECT_EQ(CodeOf(Fetch("denied")), 500);
  web.GetToken = [](const auto& answer) { answer(WebRequestError{9}); };
  // A failure to get the token becomes the result of the request: 9, and not the 500 that the
  // stopped server gives.
  EXPECT_EQ(CodeOf(SendLives()), 9);

  // The listener refers to the local log, so it is removed before that goes out of scope.
  Log::SetListener({});
  // Proves that the listener heard the failures; on an empty log the search for secrets below
  // would pass without meaning anything.
  EXPECT_NE(log.find("Http Error"), std::string::npos);
  for (const char* secret : {"s3cret", "private words"}) EXPECT_EQ(log.find(secret), std::string::npos);
}

TEST_F(WebRequestTest, ReadsNumbersAndRemoteSettings) {
  server.Serve("increment.txt", "41\n");
  EXPECT_EQ(std::get<int>(Await<int>([&](auto done) { web.GetNumberIterator(done); })), 41);

  server.Serve("settings", R"({"greeting": "hello", "count": 3})");
  auto& settings = Node::Create("Core").Add<RemoteSettingsController>();
  settings.address = server.Url() + "settings";
  settings.Refresh();
  // Refresh only starts the fetch, so the default is still given at this point.
  EXPECT_EQ(settings.GetStringValue("greeting", "none"), "none");
  ASSERT_TRUE(RunUntilOnline([&] { return settings.SettingsFetched(); }));
  EXPECT_EQ(settings.GetStringValue("greeting", "none"), "hello");
  // The count is a number, not a string, so it gives the default rather than "3".
  EXPECT_EQ(settings.GetStringValue("count", "none"), "none");
}

TEST(WebOutcomes, ADownloadedPictureIsATextureOrAnError) {
  const auto texture =
      WebOutcomes::HandleWebRequestTexture({.status = 200, .body = Bitmap(3, 2).EncodePng()});
  ASSERT_TRUE(std::holds_alternative<TextureRef>(texture));
  EXPECT_EQ(std::get<TextureRef>(texture)->Width(), 3);

  // In turn: a success whose body is no picture, a body whose errorCode wins over its status, and
  // no HTTP answer at all.
  const std::pair<HttpResponse, int> failures[] = {
      {{.status = 200, .body = "<html>"}, WebRequestError::kUnreadable},
      {{.status = 403, .body = R"({"errorCode": 7})"}, 7},
      {{.status = 0, .error = "refused"}, WebRequestError::kNetwork},
  };
  for (const auto& [response, code] : failures) {
    const auto result = WebOutcomes::HandleWebRequestTexture(response);
    ASSERT_TRUE(std::holds_alternative<WebRequestError>(result));
    EXPECT_EQ(std::get<WebRequestError>(result).errorCode, code);
  }
}

}  // namespace
}  // namespace tilenook
