#pragma once

namespace platform {

/// Whether `code` is the ASCII space or a letter, mark, number, punctuation or symbol of
/// Unicode 8.0. The version is fixed so that the answer is the same on every system and locale.
[[nodiscard]] bool is_printable(char32_t code);

}  // namespace platform
