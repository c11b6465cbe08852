/*
 * Runs real transfers against servers on the loopback interface and compares what the server
 * received with what the transfer reports. A transfer moves on through repeated Poll calls while
 * frames run, and its response is read once Poll returns true. The tests cover redirects, limits
 * on size and on waiting, and the turn-taking between transfers, which is shared by all that exist
 * at the same time.
 */
#include "engine/net/http.h"

#include <gmock/gmock.h>

#include "support/loopback_server.h"

namespace tilenook {
namespace {

// Runs one request to its end. No transfer may be left running afterwards, so a test that holds
// others open has to poll its own instead.
HttpResponse Send(const HttpRequest& request) {
  HttpTransfer transfer(request);
  EXPECT_TRUE(RunUntilOnline([&] { return transfer.Poll(); }));
  EXPECT_FALSE(HttpTransfer::IsAnyRunning());
  return transfer.Response();
}

TEST(Http, SendsVerbHeadersAndBodyAndKeepsAnErrorsBody) {
  LoopbackServer server;
  server.Serve("lives", R"({"error":"no"})", 403);
  // The explicit length keeps the zero byte and what follows it; built from the literal alone, the
  // body would end after "a".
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
  LoopbackServer elsewhere;
  server.Serve("here", "found");
  elsewhere.Serve("there", "far");
  server.Redirect("moved", "/here");
  server.Redirect("away", elsewhere.Url() + "there");
  server.Redirect("sly", "file:///etc/passwd");
  server.Redirect("loop", "/loop");

  EXPECT_EQ(Send({.url = server.Url() + "moved"}).body, "found");
  EXPECT_EQ(Send({.url = server.Url() + "away"}).body, "far");
  EXPECT_TRUE(Send({.url = server.Url() + "sly"}).IsNetworkError());
  EXPECT_TRUE(Send({.url = server.Url() + "loop"}).IsNetworkError());

  EXPECT_EQ(Send({.url = server.Url() + "moved", .staysOnServer = true}).body, "found");
  EXPECT_TRUE(Send({.url = server.Url() + "away", .staysOnServer = true}).IsNetworkError());
  // Only the earlier request without staysOnServer got there; the restricted one must fail before
  // it contacts the other server.
  EXPECT_EQ(elsewhere.Requests().size(), 1);
}

TEST(Http, AFewRunAtOnceWithinABudgetAndTheRestWaitTheirTurn) {
  struct Case {
    int transfers;
    size_t maxBytes;
    size_t atOnce;
  };
  // Six small transfers are held to four by number. Of three that may take 40 MiB each, one runs,
  // as two would exceed the budget. One that may take 200 MiB still runs when it is alone, or it
  // would wait for ever.
  for (const auto [transfers, maxBytes, atOnce] :
       {Case{6, 1 << 20, 4}, Case{3, 40 << 20, 1}, Case{2, 200 << 20, 1}}) {
    LoopbackServer server;
    // A stalled answer keeps its transfer unfinished, so the number of requests that reached the
    // server is the number of transfers started.
    server.Stall("silent");
    std::vector<std::unique_ptr<HttpTransfer>> running;
    for (int i = 0; i < transfers; ++i) {
      running.push_back(
          std::make_unique<HttpTransfer>(HttpRequest{.url = server.Url() + "silent", .maxBytes = maxBytes}));
    }
    const auto arrived = [&](size_t count) {
      // Every transfer is polled on each check, also those still waiting, so that a waiting one
      // has the chance to start.
      for (const auto& transfer : running) EXPECT_FALSE(transfer->Poll());
      return server.Requests().size() >= count;
    };
    EXPECT_TRUE(RunUntilOnline([&] { return arrived(atOnce); })) << maxBytes;
    // Nothing signals that a transfer is being held back, so the test gives one more request a
    // short time to arrive and expects that it does not.
    EXPECT_FALSE(RunUntilOnline([&] { return arrived(atOnce + 1); }, 0.2)) << maxBytes;

    // Destroying the transfer at the front, which is still unfinished, must give its place to one
    // that waits.
    running.erase(running.begin());
    EXPECT_TRUE(RunUntilOnline([&] { return arrived(atOnce + 1); })) << maxBytes;
    EXPECT_TRUE(HttpTransfer::IsAnyRunning());
  }
}

TEST(Http, AnAnswerCountsAgainstTheBudgetUntilItsOwnerLetsGo) {
  constexpr size_t kMegabytes = 1 << 20;
  LoopbackServer server;
  server.Serve("large", std::string(40 * kMegabytes, 'x'));
  server.Stall("silent");
  auto large =
      std::make_unique<HttpTransfer>(HttpRequest{.url = server.Url() + "large", .maxBytes = 40 * kMegabytes});
  ASSERT_TRUE(RunUntilOnline([&] { return large->Poll(); }));

  // 40 and 30 MiB do not fit together, so this one has to wait although the first has already
  // finished: its body is still held by the transfer object.
  HttpTransfer next({.url = server.Url() + "silent", .maxBytes = 30 * kMegabytes});
  const auto started = [&] { return !next.Poll() && server.Requests().size() == 2; };
  EXPECT_FALSE(RunUntilOnline(started, 0.2));
  large.reset();
  EXPECT_TRUE(RunUntilOnline(started));
}

TEST(Http, SendsNothingToAServerThatCannotProveWhoItIs) {
  LoopbackServer server(LoopbackServer::Kind::SelfSigned);
  server.Serve("here", "found");

  EXPECT_THAT(Send({.url = server.Url() + "here"}).error, testing::HasSubstr("certificate"));
  // The connection has to fail before the request goes out, as headers and body may hold what only
  // the real server should see.
  EXPECT_THAT(server.Requests(), testing::IsEmpty());
}

TEST(Http, GivesUpOnSilenceAndOnTooMuch) {
  LoopbackServer server;
  server.Stall("silent");
  server.Serve("large", std::string(1001, 'x'));

  // The limit is inclusive: 1001 bytes pass a limit of 1001 and fail one of 1000.
  EXPECT_TRUE(Send({.url = server.Url() + "large", .maxBytes = 1001}).IsSuccess());
  EXPECT_TRUE(Send({.url = server.Url() + "large", .maxBytes = 1000}).IsNetworkError());
  // Set on the class and not on one transfer, so it comes after the requests that should run with
  // the usual patience.
  HttpTransfer::SetPatience(1);
  EXPECT_TRUE(Send({.url = server.Url() + "silent"}).IsNetworkError());
}

TEST(Http, FailsAtOnceWithoutAWebAddress) {
  for (const char* url : {"", "increment.txt", "file:///etc/passwd"}) {
    HttpTransfer transfer({.url = url});
    // A single Poll without any frames has to be enough, so a bad address fails without waiting
    // for a turn or the network.
    EXPECT_TRUE(transfer.Poll()) << url;
    EXPECT_TRUE(transfer.Response().IsNetworkError()) << url;
  }
}

}  // namespace
}  // namespace tilenook
