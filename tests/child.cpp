/*
 * Runs code in a forked child and gathers what it wrote and how it ended. The parent reads
 * standard output to its end, then standard error, and then collects the status. A stricter form
 * expects a clean success, and two helpers let a child replace its own descriptors.
 */
#include "tests/child.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <numeric>
#include <system_error>

namespace {

template <class Result>
Result checked(Result result) {
  if (result < 0) throw std::system_error(errno, std::generic_category());
  return result;
}

Writes read_to_end(int descriptor) {
  Writes chunks;
  std::string buffer(1 << 16, '\0');
  // One read takes one packet, so each element is one write. A size of 0 is the end and stops the
  // loop.
  while (const ssize_t size = checked(read(descriptor, buffer.data(), buffer.size()))) {
    chunks.emplace_back(buffer, 0, static_cast<std::size_t>(size));
  }
  close(descriptor);
  return chunks;
}

int failures_so_far() {
  return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

// noexcept, so that an exception ends the child instead of unwinding into the remaining tests.
[[noreturn]] void be_child(const std::function<int()>& body) noexcept {
  // A test runner that ignores these signals would hide a death by them.
  std::signal(SIGPIPE, SIG_DFL);
  std::signal(SIGXFSZ, SIG_DFL);
  // The fork copies failures that the test already had; just those added by `body` may give 99.
  const int inherited_failures = failures_so_far();
  const int status = body();
  // `_exit` skips the exit handlers and buffers copied from the test runner.
  _exit(failures_so_far() > inherited_failures ? 99 : status);
}

}  // namespace

Outcome run_child(const std::function<int()>& body) {
  std::array<int, 2> output{};
  std::array<int, 2> errors{};
  checked(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, output.data()));
  checked(pipe(errors.data()));
  // Text still buffered here would be copied by the fork and could come out twice.
  std::fflush(nullptr);

  const pid_t child = checked(fork());
  if (child == 0) {
    dup2(output[1], STDOUT_FILENO);
    dup2(errors[1], STDERR_FILENO);
    be_child(body);
  }
  // The reads below see an end only once no process holds a write end, this one included.
  close(output[1]);
  close(errors[1]);

  const Writes writes = read_to_end(output[0]);
  const Writes error_chunks = read_to_end(errors[0]);
  int status = 0;
  checked(waitpid(child, &status, 0));
  // An exit with 1 gives 1; a death by SIGKILL, signal 9, gives -9.
  return {writes, std::accumulate(error_chunks.begin(), error_chunks.end(), std::string()),
          WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status)};
}

Writes writes_of(const std::function<void()>& body) {
  const Outcome outcome = run_child([&] {
    body();
    return 0;
  });
  EXPECT_EQ(outcome.errors, "");
  EXPECT_EQ(outcome.status, 0);
  return outcome.writes;
}

void redirect(int descriptor, const char* path, int flags) {
  checked(dup2(checked(open(path, flags)), descriptor));
}

void redirect_to_broken_pipe(int descriptor) {
  std::array<int, 2> ends{};
  checked(pipe(ends.data()));
  close(ends[0]);
  checked(dup2(ends[1], descriptor));
}
