/*
 * Checks that optional system libraries enter the process only when something needs them, and that
 * a missing library or function is reported. The loader itself is asked what is present, so the
 * first test depends on nothing in the same process having used the network or pictures earlier.
 */
#include "engine/platform/shared_library.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "engine/net/http.h"
#include "engine/render/bitmap.h"
#include "support/expect_errors.h"
#include "support/loopback_server.h"

namespace tilenook {
namespace {

// RTLD_NOLOAD makes dlopen answer for a library already in the process without bringing it in, so
// asking does not spoil the result.
bool IsLoaded(const char* file) { return dlopen(file, RTLD_LAZY | RTLD_NOLOAD) != nullptr; }

// Each brings several more libraries, which every start would load for nothing.
TEST(SharedLibrary, TheNetworkAndPictureLibrariesAreLoadedOnlyWhenFirstUsed) {
  // An address that is refused must be turned down before the network library is needed.
  HttpTransfer({.url = "increment.txt"}).Poll();
  EXPECT_FALSE(IsLoaded("libcurl.so.4"));
  EXPECT_FALSE(IsLoaded("libSDL2_image-2.0.so.0"));

  EXPECT_EQ(Bitmap::Decode(Bitmap(3, 2).EncodePng()).value().width, 3);
  EXPECT_TRUE(IsLoaded("libSDL2_image-2.0.so.0"));

  LoopbackServer server;
  server.Serve("here", "found");
  HttpTransfer transfer({.url = server.Url() + "here"});
  EXPECT_TRUE(RunUntilOnline([&] { return transfer.Poll(); }));
  EXPECT_EQ(transfer.Response().body, "found");
  EXPECT_TRUE(IsLoaded("libcurl.so.4"));
}

TEST(SharedLibrary, SaysWhatIsMissing) {
  using Function = int (*)();
  // The first file does not exist; the second does but lacks the function. Both must leave the
  // pointer null and the library not whole.
  for (const char* file : {"libtilenook-nothing.so.0", "libc.so.6"}) {
    SharedLibrary library(file);
    Function missing = nullptr;
    library.Find(missing, "tilenook_nothing");
    EXPECT_EQ(missing, nullptr);
    const ExpectErrors errors(1);
    EXPECT_FALSE(library.IsWhole()) << file;
  }
  SharedLibrary c("libc.so.6");
  Function found = nullptr;
  c.Find(found, "getpid");
  EXPECT_NE(found, nullptr);
  EXPECT_TRUE(c.IsWhole());
}

}  // namespace
}  // namespace tilenook
