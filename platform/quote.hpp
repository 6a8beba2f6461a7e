#pragma once

#include <string_view>

#include "platform/text.hpp"

namespace platform {

/// `text` between double quotes, as one line of printable UTF-8 whatever bytes it holds.
/// Each character takes the first rule that fits, in time linear in the length of the text:
///
///     a byte that begins no valid sequence   \xff (decoding goes on at the next byte)
///     a double quote or a backslash          \" \\ (a backslash ahead of it)
///     a printable character                  unchanged
///     a control with a letter of its own     \a \b \f \n \r \t \v
///     any other below U+0020                 \x01
///     any other up to U+FFFF                 \u00a0
///     any other                              \U000e0001
[[nodiscard]] Text quote(std::string_view text);

}  // namespace platform
