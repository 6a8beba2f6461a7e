/*
 * Takes `write_standard_output` through failed, short and interrupted writes, and checks its
 * results, the bytes that arrive and the final report. Each test works in a child process, because
 * it changes descriptors or signals, and because the first loss is remembered for the life of the
 * process.
 */
#include "platform/standard_output.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/time.h>
#include <unistd.h>

#include <array>
#include <csignal>

#include "tests/child.hpp"

namespace {

using platform::write_standard_output;

TEST(StandardOutput, KeepsWritingAndReportsTheFirstLoss) {
  const Outcome outcome = run_child([] {
    const int working = dup(STDOUT_FILENO);
    redirect_to_broken_pipe(STDOUT_FILENO);
    // A broken pipe is declined output, so it must not become the loss reported below.
    EXPECT_EQ(write_standard_output("declined").error, std::errc::broken_pipe);
    redirect(STDOUT_FILENO, "/dev/full", O_WRONLY);
    EXPECT_EQ(write_standard_output("lost first").error, std::errc::no_space_on_device);
    dup2(working, STDOUT_FILENO);
    // Too long for one packet on the socket. This second loss must not replace the first.
    EXPECT_EQ(write_standard_output(std::string(1 << 24, 'x')).error, std::errc::message_size);
    write_standard_output("arrives");
    return platform::report_lost_output("name") ? 1 : 0;
  });
  EXPECT_EQ(outcome.writes, Writes{"arrives"});
  EXPECT_EQ(outcome.errors, "name: write error: No space left on device\n");
  EXPECT_EQ(outcome.status, 1);
}

// Every millisecond a signal breaks into a write that waits on a full pipe, and every third one
// drains the pipe. Some writes are thus cut short, and others end with EINTR and nothing written.
TEST(StandardOutput, FinishesInterruptedAndShortWrites) {
  // Static, because a signal handler cannot have captures.
  static std::array<int, 2> ends;
  static std::array<char, 1 << 20> received;
  static std::size_t size;
  static int ticks;
  static constexpr auto drain = [] {
    const ssize_t taken = read(ends[0], received.data() + size, received.size() - size);
    if (taken > 0) size += static_cast<std::size_t>(taken);
  };
  std::string text;
  // This makes 488,890 bytes, which fit in `received` but not in a pipe of the default size.
  for (int i = 0; i < 100'000; ++i) text += std::to_string(i);

  writes_of([&] {
    ASSERT_EQ(pipe(ends.data()), 0);
    // A tick may find the pipe empty, and a blocking read would then hang in the handler.
    fcntl(ends[0], F_SETFL, O_NONBLOCK);
    dup2(ends[1], STDOUT_FILENO);
    // Without SA_RESTART among the flags, an interrupted write returns instead of being resumed by
    // the system.
    struct sigaction without_restart = {};
    without_restart.sa_handler = [](int) {
      if (++ticks % 3 == 0) drain();
    };
    sigaction(SIGALRM, &without_restart, nullptr);
    const itimerval every_millisecond = {{0, 1000}, {0, 1000}};
    setitimer(ITIMER_REAL, &every_millisecond, nullptr);

    const platform::WriteResult result = write_standard_output(text);
    // No tick may drain from here on, or it could break into the last `drain` and upset `size`.
    std::signal(SIGALRM, SIG_IGN);
    drain();

    EXPECT_EQ(result.count, text.size());
    EXPECT_EQ(result.error, std::errc{});
    EXPECT_TRUE(std::string_view(received.data(), size) == text);
    EXPECT_FALSE(platform::report_lost_output("name"));
  });
}

}  // namespace
