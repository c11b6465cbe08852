/*
 * Runs the drive program as a child process, sends it commands through a pipe and gathers its
 * answers, error output, exit status and peak memory. The whole script is written at once, then
 * one line of JSON is read per command. Memory is measured while the child still waits for input;
 * closing that input lets it finish, and its log is read after it has ended.
 */
#include "support/game/drive_program.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "engine/storage/files.h"
#include "engine/storage/json_io.h"
#include "support/temp_folder.h"

// POSIX leaves this declaration to the program. It is passed on so that the child gets the test's
// environment.
extern char** environ;

namespace tilenook {
namespace {

constexpr long kKilobytesInAMegabyte = 1024;

// The process's own high-water mark. What the kernel reports after it has ended would also count the
// test's memory, which the process shared until it started the program.
long PeakMegabytesOf(pid_t process) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  // Reads word by word until the field's name, whose next word is the number of kilobytes. The
  // division drops the remainder: 205000 gives 200.
  for (std::string field; status >> field;) {
    long kilobytes = 0;
    if (field == "VmHWM:" && status >> kilobytes) return kilobytes / kKilobytesInAMegabyte;
  }
  throw std::runtime_error("the drive program's memory cannot be measured");
}

}  // namespace

DriveRun RunDriveProgram(const std::vector<std::string>& options, const std::vector<std::string>& commands) {
  const TempFolder folder;
  const std::string logFile = folder.Path() + "/log";
  int input[2];
  int output[2];
  if (pipe(input) != 0 || pipe(output) != 0) throw std::runtime_error("no pipe");

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  // The child must not keep the parent's ends of the pipes. With its own copy of input[1] open, it
  // would never see its input end.
  posix_spawn_file_actions_addclose(&actions, input[1]);
  posix_spawn_file_actions_addclose(&actions, output[0]);

  std::vector<std::string> words = {DRIVE_PROGRAM};
  words.insert(words.end(), options.begin(), options.end());
  // These point into the strings of words, which must not change from here until the spawn. The
  // null marks the end of the list.
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t process = 0;
  const int spawned = posix_spawn(&process, DRIVE_PROGRAM, &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent gives up the child's ends. If it kept output[1], reading would not end when the
  // child exits early.
  close(input[0]);
  close(output[1]);
  if (spawned != 0) throw std::runtime_error("cannot start " DRIVE_PROGRAM);

  std::string script;
  for (const std::string& command : commands) script += command + "\n";
  const bool written = write(input[1], script.data(), script.size()) == static_cast<ssize_t>(script.size());

  // Input stays open until every command is answered, so that the process is still there to be measured.
  DriveRun run;
  FILE* answers = fdopen(output[0], "r");
  char* line = nullptr;
  size_t capacity = 0;
  // Stops early when the output ends, so there can be fewer answers than commands. getline reuses
  // one buffer, which is freed once after the loop.
  while (run.answers.size() < commands.size() && getline(&line, &capacity, answers) > 0) {
    run.answers.push_back(ParseJson(line));
  }
  free(line);
  run.peakMegabytes = PeakMegabytesOf(process);
  close(input[1]);
  fclose(answers);

  int status = 0;
  waitpid(process, &status, 0);
  // Thrown only after waitpid, so that a failed write does not leave the child unreaped.
  if (!written) throw std::runtime_error("the drive program took no commands");
  run.log = Files::Read(logFile).value_or("");
  // A child ended by a signal has no exit status and gives -1.
  run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace tilenook
