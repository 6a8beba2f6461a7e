/*
 * Walks the text from front to back, taking off one valid character or, where none begins, a
 * single byte, and adds the quoted form of each to the result. Every turn shortens the text, so
 * the loop ends.
 */
#include "platform/quote.hpp"

#include "platform/printable.hpp"
#include "platform/utf8.hpp"

namespace platform {
namespace {

Text hex_escape(char letter, char32_t value, int digits) {
  constexpr std::string_view hex_digits = "0123456789abcdef";
  Text escape = {'\\', letter};
  // Highest digit first: 0xa0 in four digits is shifted by 12, 8, 4 and 0, which gives `00a0`.
  for (int digit = digits - 1; digit >= 0; --digit) {
    escape += hex_digits[(value >> (4 * digit)) & 0xFU];
  }
  return escape;
}

Text quoted_form(char32_t code, std::string_view bytes) {
  // Both are printable too, so this has to come before the next test.
  if (code == '"' || code == '\\') return {'\\', bytes.front()};
  if (is_printable(code)) return Text(bytes);
  if (code == '\a') return "\\a";
  if (code == '\b') return "\\b";
  if (code == '\f') return "\\f";
  if (code == '\n') return "\\n";
  if (code == '\r') return "\\r";
  if (code == '\t') return "\\t";
  if (code == '\v') return "\\v";
  if (code < 0x20) return hex_escape('x', code, 2);
  if (code <= 0xFFFF) return hex_escape('u', code, 4);
  return hex_escape('U', code, 8);
}

}  // namespace

Text quote(std::string_view text) {
  Text quoted = "\"";
  while (!text.empty()) {
    if (const auto character = first_character(text)) {
      quoted += quoted_form(character->code, text.substr(0, character->size));
      text.remove_prefix(character->size);
    } else {
      quoted += hex_escape('x', static_cast<unsigned char>(text.front()), 2);
      text.remove_prefix(1);
    }
  }
  quoted += '"';
  return quoted;
}

}  // namespace platform
