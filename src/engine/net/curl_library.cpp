/*
 * Fills a table of libcurl's functions by looking up their names at run time. Curl passes FindAll
 * to FunctionsOf with the library's file name, and callers test the result for null before using
 * it.
 */
#include "engine/net/curl_library.h"

#include "engine/platform/shared_library.h"

namespace tilenook {
namespace {

// Every member of CurlLibrary needs its line here. The compiler checks the pointer's type against
// curl's header but not the quoted name, which must be the exported symbol.
void FindAll(SharedLibrary& library, CurlLibrary& curl) {
  library.Find(curl.easyInit, "curl_easy_init");
  library.Find(curl.easySetopt, "curl_easy_setopt");
  library.Find(curl.easyGetinfo, "curl_easy_getinfo");
  library.Find(curl.easyStrerror, "curl_easy_strerror");
  library.Find(curl.easyCleanup, "curl_easy_cleanup");
  library.Find(curl.multiInit, "curl_multi_init");
  library.Find(curl.multiAddHandle, "curl_multi_add_handle");
  library.Find(curl.multiRemoveHandle, "curl_multi_remove_handle");
  library.Find(curl.multiPerform, "curl_multi_perform");
  library.Find(curl.multiInfoRead, "curl_multi_info_read");
  library.Find(curl.multiPoll, "curl_multi_poll");
  library.Find(curl.slistAppend, "curl_slist_append");
  library.Find(curl.slistFreeAll, "curl_slist_free_all");
  library.Find(curl.url, "curl_url");
  library.Find(curl.urlSet, "curl_url_set");
  library.Find(curl.urlGet, "curl_url_get");
  library.Find(curl.urlCleanup, "curl_url_cleanup");
  library.Find(curl.free, "curl_free");
}

}  // namespace

const CurlLibrary* Curl() { return FunctionsOf<CurlLibrary>("libcurl.so.4", FindAll); }

}  // namespace tilenook
