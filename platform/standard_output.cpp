#include "platform/standard_output.hpp"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/text.hpp"

namespace platform {
namespace {

std::optional<std::errc> first_loss;

// Left alone, these signals end the process before a write can return EPIPE or EFBIG.
void ignore_write_signals() {
  static bool ignored = false;
  if (std::exchange(ignored, true)) return;
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

WriteResult write_all(int descriptor, std::string_view text) {
  ignore_write_signals();
  std::size_t count = 0;
  while (true) {
    const ssize_t taken = ::write(descriptor, text.data() + count, text.size() - count);
    if (taken < 0 && errno == EINTR) continue;
    if (taken < 0) return {count, static_cast<std::errc>(errno)};
    count += static_cast<std::size_t>(taken);
    if (count == text.size()) return {count, std::errc{}};
    // A device that takes nothing and names no error would keep this loop going for ever.
    if (taken == 0) return {count, std::errc::io_error};
  }
}

bool caller_declined_output(std::errc error) {
  return error == std::errc::broken_pipe || error == std::errc::bad_file_descriptor;
}

}  // namespace

WriteResult write_standard_output(std::string_view text) {
  const WriteResult result = write_all(STDOUT_FILENO, text);
  const bool lost = result.count < text.size() && !caller_declined_output(result.error);
  if (lost && !first_loss) first_loss = result.error;
  return result;
}

bool report_lost_output(std::string_view program) {
  if (!first_loss) return false;
  const char* reason = std::strerror(static_cast<int>(*first_loss));
  write_all(STDERR_FILENO, Text(program) + ": write error: " + reason + "\n");
  return true;
}

}  // namespace platform
