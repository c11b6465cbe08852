#pragma once

#include <curl/curl.h>

namespace tilenook {

// The network library's functions. As shipped the game asks no server, and the library would bring some
// thirty others to every start, so it is loaded only when a first transfer needs it (`SharedLibrary`).
struct CurlLibrary {
  decltype(&curl_easy_init) easyInit;
  decltype(&curl_easy_setopt) easySetopt;
  decltype(&curl_easy_getinfo) easyGetinfo;
  decltype(&curl_easy_strerror) easyStrerror;
  decltype(&curl_easy_cleanup) easyCleanup;
  decltype(&curl_multi_init) multiInit;
  decltype(&curl_multi_add_handle) multiAddHandle;
  decltype(&curl_multi_remove_handle) multiRemoveHandle;
  decltype(&curl_multi_perform) multiPerform;
  decltype(&curl_multi_info_read) multiInfoRead;
  decltype(&curl_multi_poll) multiPoll;
  decltype(&curl_slist_append) slistAppend;
  decltype(&curl_slist_free_all) slistFreeAll;
  decltype(&curl_url) url;
  decltype(&curl_url_set) urlSet;
  decltype(&curl_url_get) urlGet;
  decltype(&curl_url_cleanup) urlCleanup;
  decltype(&curl_free) free;
};

// Loads the library on the first call. Null when it, or any of its functions, cannot be found.
const CurlLibrary* Curl();

}  // namespace tilenook
