/*
 * Forks a process that serves the packages over HTTP on a free local port and hands that port back
 * through a pipe. There, each request draws a lot that decides how it is answered, and the body is
 * built from package bytes read once at the start. The edition number and the request counts are
 * shared by the server's threads and guarded by a mutex.
 */
#include "monkey/content_server.h"

#include <fmt/format.h>
#include <httplib.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/core/random.h"
#include "engine/platform/device.h"
#include "engine/storage/files.h"
#include "engine/storage/package.h"
#include "engine/storage/package_manifest.h"
#include "engine/storage/packages.h"
#include "support/package_maker.h"

namespace tilenook {
namespace {

constexpr std::string_view kManifest = "StandaloneLinux";
constexpr size_t kManifestBytes = 1 << 20;
constexpr int kSlowestMilliseconds = 2000;
constexpr size_t kEndRecordBytes = 22;  // of a zip without a comment

enum class Answer { Whole, Slowly, Redirected, CutShort, WebPage, Missing, Failing, NewEdition };

struct Lot {
  int percent;
  Answer answer;
};

// The last one is drawn for the manifest alone.
constexpr std::array<Lot, 8> kLots{{{70, Answer::Whole},
                                    {8, Answer::Slowly},
                                    {4, Answer::Redirected},
                                    {4, Answer::CutShort},
                                    {3, Answer::WebPage},
                                    {3, Answer::Missing},
                                    {3, Answer::Failing},
                                    {5, Answer::NewEdition}}};

// FNV-1a. Unlike std::hash, it gives the same value with every standard library, so a seed keeps
// its meaning.
uint64_t HashOf(std::string_view text) {
  uint64_t hash = 14695981039346656037u;
  for (const char c : text) hash = (hash ^ static_cast<uint8_t>(c)) * 1099511628211u;
  return hash;
}

// The same zip with a comment that names the edition: a new version, whose content is the same.
std::string Edition(std::string zip, int edition) {
  // Editing needs the end record to be the zip's last 22 bytes, which holds only without a
  // comment. Other bytes are returned unchanged.
  if (edition == 0 || zip.size() < kEndRecordBytes ||
      zip.compare(zip.size() - kEndRecordBytes, 4, "PK\5\6") != 0)
    return zip;
  const std::string comment = fmt::format("edition {}", edition);
  // A zip's last two bytes are the comment's length, low byte first. "edition 3" has 9 characters,
  // so the first of them becomes 9 and the second stays as it is.
  zip[zip.size() - 2] = static_cast<char>(comment.size());
  return zip + comment;
}

class Site {
 public:
  explicit Site(uint64_t seed) : seed(seed) {
    std::string fault;
    const std::string shipped = Files::Read(Packages::LocalPath(kManifest)).value_or("");
    for (const auto& [name, hash] :
         PackageManifest::Read(*Package::FromBytes("", shipped, kManifestBytes), fault)
             .value_or(PackageManifest{})
             .entries) {
      // A package that cannot be read is kept with no bytes, and Respond gives a 404 where it
      // would have sent the file.
      packages.emplace_back(name, Files::Read(Packages::LocalPath(name)).value_or(""));
    }
  }

  void Respond(const std::string& name, httplib::Response& response) {
    // Both are this request's own copies, so the slow answer can sleep and the lots be drawn
    // without holding the lock.
    auto [random, edition] = Draw(name);
    const bool isManifest = name == kManifest;
    const Answer answer = Pick(random, isManifest);
    if (answer == Answer::Slowly) {
      std::this_thread::sleep_for(std::chrono::milliseconds(random.Range(100, kSlowestMilliseconds)));
    }
    // Packages asked for from now on come in the new edition too, even if the client still holds
    // an earlier manifest.
    if (answer == Answer::NewEdition) edition = NewEdition();
    const std::string body = isManifest ? Manifest(edition) : PackageOf(name, edition);

    if (answer == Answer::Redirected) {
      // Leads back to the same name, since the route ignores the query. The second request counts
      // as a new one and draws its own lot.
      response.set_redirect(fmt::format("/{}/{}?moved={}", kManifest, name, random.Range(0, 1000)));
    } else if (answer == Answer::CutShort) {
      // The full size is announced, but half the bytes are sent and then the provider gives up, so
      // the client sees the transfer break off.
      response.set_content_provider(body.size(), kType, [body](size_t, size_t, httplib::DataSink& sink) {
        sink.write(body.data(), body.size() / 2);
        return false;
      });
    } else if (answer == Answer::WebPage) {
      response.set_content("<html>Sign in to this network</html>", "text/html");
    } else if (answer == Answer::Missing || answer == Answer::Failing || body.empty()) {
      response.status = answer == Answer::Failing ? 500 : 404;
    } else {
      response.set_content(body, kType);
    }
  }

 private:
  static constexpr const char* kType = "application/octet-stream";

  static Answer Pick(Random& random, bool isManifest) {
    int total = 0;
    for (const Lot& lot : kLots) total += lot.percent;
    // The lots add up to 100. A package draws from the first 95, which leaves out NewEdition.
    // Ticket 72, less 70, is 2, and less 8 is below zero: Slowly.
    int ticket = random.Range(0, isManifest ? total : total - kLots.back().percent);
    for (const Lot& lot : kLots) {
      if ((ticket -= lot.percent) < 0) return lot.answer;
    }
    return Answer::Whole;
  }

  // The lot of this request, and the edition it finds.
  std::pair<Random, int> Draw(const std::string& name) {
    const std::scoped_lock lock(mutex);
    // Counting the request makes a repeated one draw differently, while the same seed, name and
    // count give the same lot again.
    return {Random(HashOf(fmt::format("{} {} {}", seed, name, ++asked[name]))), edition};
  }

  int NewEdition() {
    const std::scoped_lock lock(mutex);
    return ++edition;
  }

  std::string PackageOf(const std::string& name, int of) const {
    for (const auto& [known, bytes] : packages) {
      if (known == name) return Edition(bytes, of);
    }
    return "";
  }

  // Uses the same Edition as PackageOf, so that the manifest describes the very bytes served for
  // that edition.
  std::string Manifest(int of) const {
    NamedBytes listed;
    for (const auto& [name, bytes] : packages) listed.emplace_back(name, Edition(bytes, of));
    return MakeManifest(listed);
  }

  const uint64_t seed;
  // Filled by the constructor and only read afterwards, so it needs no lock.
  NamedBytes packages;
  std::mutex mutex;
  std::map<std::string, int> asked;
  int edition = 0;
};

[[noreturn]] void Serve(uint64_t seed, int portPipe) {
  // The kernel kills the server when its parent dies, even if the parent never reaches its
  // destructor.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  Site site(seed);
  httplib::Server server;
  server.Get(R"(/StandaloneLinux(Test)?/(\w+))",
             [&](const httplib::Request& request, httplib::Response& response) {
               site.Respond(request.matches[2], response);
             });
  // Binding comes before listening because the port must be reported before listen_after_bind
  // blocks.
  const int port = server.bind_to_any_port("127.0.0.1");
  if (write(portPipe, &port, sizeof port) != sizeof port) _exit(EXIT_FAILURE);
  close(portPipe);
  server.listen_after_bind();
  _exit(EXIT_SUCCESS);
}

}  // namespace

ContentServer::ContentServer(uint64_t seed) {
  int portPipe[2];
  if (pipe(portPipe) != 0) throw std::runtime_error("Cannot start the content server");
  std::fflush(nullptr);
  process = fork();
  // Serve does not return, so only the parent goes on from here.
  if (process == 0) Serve(seed, portPipe[1]);
  // With this end left open in the parent, the read below would wait for ever if the child died
  // before writing.
  close(portPipe[1]);
  int port = 0;
  const bool started = process > 0 && read(portPipe[0], &port, sizeof port) == sizeof port && port > 0;
  close(portPipe[0]);
  if (!started) throw std::runtime_error("Cannot start the content server");
  url = fmt::format("http://127.0.0.1:{}/", port);
}

ContentServer::~ContentServer() {
  kill(process, SIGKILL);
  // Collects the killed child, which would otherwise remain as a zombie.
  waitpid(process, nullptr, 0);
}

}  // namespace tilenook
