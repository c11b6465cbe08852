#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

namespace tilenook {

// A content server on 127.0.0.1, in a process of its own, that serves the data folder's packages as an
// unreliable server would: some answers come slowly, redirected, cut short, as a web page or not at all, and
// now and then the manifest is a new edition in which every package has a new version. What it does with a
// request follows from the seed, the path and how often that path was asked for before.
class ContentServer {
 public:
  explicit ContentServer(uint64_t seed);
  ~ContentServer();
  ContentServer(const ContentServer&) = delete;
  ContentServer& operator=(const ContentServer&) = delete;

  // Ends with "/".
  const std::string& Url() const { return url; }

 private:
  pid_t process = -1;
  std::string url;
};

}  // namespace tilenook
