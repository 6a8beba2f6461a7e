/*
 * Runs the program in a child process and compares its output, error text and exit status with a
 * stored printout and with the failures expected. A function passed by the test changes the
 * child's surroundings just before `execl` replaces it; descriptors, limits and environment
 * variables outlast that step.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "tests/child.hpp"

namespace {

std::string printout() {
  std::ifstream file(WRITERS_PRINTOUT);
  return {std::istreambuf_iterator<char>(file), {}};
}

Writes printout_lines() {
  std::ifstream file(WRITERS_PRINTOUT);
  Writes lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line + "\n");
  return lines;
}

Outcome run_program(const std::function<void()>& prepare, const char* argument = nullptr) {
  return run_child([&] {
    prepare();
    // `execl` returns only if it fails, and its -1 then shows as exit status 255. A null
    // `argument` ends the list early, so the program gets its name alone.
    return execl(WRITERS_PROGRAM, "any-name", argument, nullptr);
  });
}

TEST(Program, PrintsBothWritersInEightWrites) {
  // The limits of the file size test rest on this number: 371 is one byte too few and 372 just
  // enough.
  ASSERT_EQ(printout().size(), 372U);
  ASSERT_EQ(printout_lines().size(), 8U);

  const auto unusual_surroundings = [] {
    close(STDIN_FILENO);
    setenv("LC_ALL", "ru_RU.KOI8-R", 1);
  };
  for (const Outcome& outcome : {run_program([] {}), run_program(unusual_surroundings, "--help")}) {
    EXPECT_EQ(outcome.writes, printout_lines());
    EXPECT_EQ(outcome.errors, "");
    EXPECT_EQ(outcome.status, 0);
  }
}

TEST(Program, FailsOnlyWhenOutputIsLost) {
  struct Case {
    const char* name;
    void (*prepare)();
    const char* errors;
    int status;
  };
  const std::vector<Case> cases = {
      {"reader gone", [] { redirect_to_broken_pipe(STDOUT_FILENO); }, "", 0},
      {"closed", [] { close(STDOUT_FILENO); }, "", 0},
      {"read-only", [] { redirect(STDOUT_FILENO, "/dev/null", O_RDONLY); }, "", 0},
      {"disk full", [] { redirect(STDOUT_FILENO, "/dev/full", O_WRONLY); },
       "writers: write error: No space left on device\n", 1},
      {"disk full, and standard error fails too",
       [] {
         redirect(STDOUT_FILENO, "/dev/full", O_WRONLY);
         // With standard error gone as well, the status alone can tell of the loss.
         redirect_to_broken_pipe(STDERR_FILENO);
       },
       "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = run_program(c.prepare);
    EXPECT_EQ(outcome.errors, c.errors);
    EXPECT_EQ(outcome.status, c.status);
  }
}

TEST(Program, WritesWhatFitsUnderAFileSizeLimit) {
  struct Case {
    rlim_t limit;
    const char* errors;
    int status;
  };
  const char* too_large = "writers: write error: File too large\n";
  for (const Case& c : {Case{100, too_large, 1}, Case{371, too_large, 1}, Case{372, "", 0}}) {
    SCOPED_TRACE(c.limit);
    // The file starts out empty, so the limit applies to this run's bytes alone.
    const int file = memfd_create("output", 0);
    const Outcome outcome = run_program([&] {
      // Set in the child, so that the test runner keeps its own limit.
      const rlimit limit = {c.limit, c.limit};
      setrlimit(RLIMIT_FSIZE, &limit);
      dup2(file, STDOUT_FILENO);
    });
    std::string written(1000, '\0');
    // The child has moved the file position that both processes share; `pread` starts from offset
    // 0 regardless.
    written.resize(static_cast<std::size_t>(pread(file, written.data(), written.size(), 0)));
    close(file);

    EXPECT_EQ(written, printout().substr(0, c.limit));
    EXPECT_EQ(outcome.errors, c.errors);
    EXPECT_EQ(outcome.status, c.status);
  }
}

}  // namespace
