#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace platform {

/// A code point, and the number of bytes that its UTF-8 form takes.
struct Character {
  char32_t code;
  std::size_t size;
};

/// The character that `text` begins with, or nothing if no valid UTF-8 sequence begins there.
/// Overlong forms, surrogates, values above U+10FFFF and cut-off sequences are all invalid.
[[nodiscard]] std::optional<Character> first_character(std::string_view text);

}  // namespace platform
