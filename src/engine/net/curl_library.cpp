#include "engine/net/curl_library.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <memory>

#include "engine/core/log.h"

namespace tilenook {
namespace {

std::unique_ptr<CurlLibrary> Load() {
  // Its symbols stay out of the global scope, and it stays loaded until the end.
  void* library = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_LOCAL);
  bool found = library != nullptr;
  const auto find = [&]<typename Function>(Function& function, const char* name) {
    function = found ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
    found = function != nullptr;
  };
  auto curl = std::make_unique<CurlLibrary>();
  find(curl->easyInit, "curl_easy_init");
  find(curl->easySetopt, "curl_easy_setopt");
  find(curl->easyGetinfo, "curl_easy_getinfo");
  find(curl->easyStrerror, "curl_easy_strerror");
  find(curl->easyCleanup, "curl_easy_cleanup");
  find(curl->multiInit, "curl_multi_init");
  find(curl->multiAddHandle, "curl_multi_add_handle");
  find(curl->multiRemoveHandle, "curl_multi_remove_handle");
  find(curl->multiPerform, "curl_multi_perform");
  find(curl->multiInfoRead, "curl_multi_info_read");
  find(curl->multiPoll, "curl_multi_poll");
  find(curl->slistAppend, "curl_slist_append");
  find(curl->slistFreeAll, "curl_slist_free_all");
  find(curl->url, "curl_url");
  find(curl->urlSet, "curl_url_set");
  find(curl->urlGet, "curl_url_get");
  find(curl->urlCleanup, "curl_url_cleanup");
  find(curl->free, "curl_free");
  if (found) return curl;
  const char* why = dlerror();
  Log::Error(fmt::format("The network library cannot be loaded: {}", why ? why : "a function is missing"));
  return nullptr;
}

}  // namespace

const CurlLibrary* Curl() {
  static const std::unique_ptr<CurlLibrary> curl = Load();
  return curl.get();
}

}  // namespace tilenook
