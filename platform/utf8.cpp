#include "platform/utf8.hpp"

#include <bit>

namespace platform {
namespace {

// Tells a byte's role: 0 is ASCII, 1 continues a sequence, 2 to 4 begin one of that size.
std::size_t leading_ones(char byte) {
  return static_cast<std::size_t>(std::countl_one(static_cast<unsigned char>(byte)));
}

// The bits after the leading ones and the zero that ends them.
char32_t payload(char byte) {
  return static_cast<unsigned char>(byte) & (0x7FU >> leading_ones(byte));
}

std::size_t shortest_size(char32_t code) {
  if (code < 0x80) return 1;
  if (code < 0x800) return 2;
  if (code < 0x10000) return 3;
  return 4;
}

bool is_surrogate(char32_t code) { return code >= 0xD800 && code <= 0xDFFF; }

}  // namespace

std::optional<Character> first_character(std::string_view text) {
  if (text.empty()) return std::nullopt;

  char32_t code = payload(text.front());
  const std::size_t size = leading_ones(text.front());
  if (size == 0) return Character{code, 1};
  if (size == 1 || size > 4 || size > text.size()) return std::nullopt;

  for (const char byte : text.substr(1, size - 1)) {
    if (leading_ones(byte) != 1) return std::nullopt;
    code = (code << 6) | payload(byte);
  }
  if (size != shortest_size(code) || is_surrogate(code) || code > 0x10FFFF) return std::nullopt;
  return Character{code, size};
}

}  // namespace platform
