#include "engine/net/http.h"

#include <gmock/gmock.h>

#include "support/loopback_server.h"

namespace tilenook {
namespace {

HttpResponse Send(const HttpRequest& request) {
  HttpTransfer transfer(request);
  EXPECT_TRUE(RunUntilOnline([&] { return transfer.Poll(); }));
  EXPECT_FALSE(HttpTransfer::IsAnyRunning());
  return transfer.Response();
}

TEST(Http, SendsVerbHeadersAndBodyAndKeepsAnErrorsBody) {
  LoopbackServer server;
  server.Serve("lives", R"({"error":"no"})", 403);
  const std::string body("a\0b", 3);

  const HttpResponse response =
      Send({.method = "PATCH",
            .url = server.Url() + "lives?auth=x",
            .headers = {"Content-Type: application/json", "Authorization: Bearer t"},
            .body = body});

  EXPECT_THAT(server.Requests(), testing::ElementsAre(testing::FieldsAre("PATCH", "/lives?auth=x", body,
                                                                         "application/json", "Bearer t")));
  EXPECT_FALSE(response.IsSuccess());
  EXPECT_EQ(response.status, 403);
  EXPECT_EQ(response.body, R"({"error":"no"})");
}

TEST(Http, FollowsARedirectButOnlyToTheWeb) {
  LoopbackServer server;
  server.Serve("here", "found");
  server.Redirect("moved", "/here");
  server.Redirect("sly", "file:///etc/passwd");
  server.Redirect("loop", "/loop");

  EXPECT_EQ(Send({.url = server.Url() + "moved"}).body, "found");
  EXPECT_TRUE(Send({.url = server.Url() + "sly"}).IsNetworkError());
  EXPECT_TRUE(Send({.url = server.Url() + "loop"}).IsNetworkError());
}

TEST(Http, SendsNothingToAServerThatCannotProveWhoItIs) {
  LoopbackServer server(LoopbackServer::Kind::SelfSigned);
  server.Serve("here", "found");

  EXPECT_THAT(Send({.url = server.Url() + "here"}).error, testing::HasSubstr("certificate"));
  EXPECT_THAT(server.Requests(), testing::IsEmpty());
}

TEST(Http, GivesUpOnSilenceAndOnTooMuch) {
  LoopbackServer server;
  server.Stall("silent");
  server.Serve("large", std::string(1001, 'x'));

  EXPECT_TRUE(Send({.url = server.Url() + "large", .maxBytes = 1001}).IsSuccess());
  EXPECT_TRUE(Send({.url = server.Url() + "large", .maxBytes = 1000}).IsNetworkError());
  HttpTransfer::SetPatience(1);
  EXPECT_TRUE(Send({.url = server.Url() + "silent"}).IsNetworkError());
}

TEST(Http, FailsAtOnceWithoutAWebAddress) {
  for (const char* url : {"", "increment.txt", "file:///etc/passwd"}) {
    HttpTransfer transfer({.url = url});
    EXPECT_TRUE(transfer.Poll()) << url;
    EXPECT_TRUE(transfer.Response().IsNetworkError()) << url;
  }
}

}  // namespace
}  // namespace tilenook
