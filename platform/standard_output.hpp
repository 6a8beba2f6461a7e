#pragma once

#include <cstddef>
#include <string_view>
#include <system_error>

namespace platform {

/// How many bytes were written, and the error that stopped the rest: `std::errc{}` if none did.
struct WriteResult {
  std::size_t count;
  std::errc error;
};

/// Hands `text` to standard output in one write, unbuffered and unchanged; if that write is
/// interrupted or takes only some bytes, the rest follows. A failure does not stop later calls,
/// nor kill the process: the first call sets SIGPIPE and SIGXFSZ to be ignored.
WriteResult write_standard_output(std::string_view text);

/// Whether any write so far has lost data. If so, names the first such error on standard error:
///
///     <program>: write error: No space left on device
///
/// Output that the caller chose not to take, by closing it or leaving the pipe, is not lost.
[[nodiscard]] bool report_lost_output(std::string_view program);

}  // namespace platform
