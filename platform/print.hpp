#pragma once

#include <concepts>
#include <type_traits>

#include "platform/format.hpp"
#include "platform/standard_output.hpp"
#include "platform/text.hpp"

namespace platform {

/// The text-form interface: a value that says, through `String()`, how it is printed.
template <class T>
concept TextForm = requires(const T& value) {
  { value.String() } -> std::same_as<Text>;
};

/// What the value's `String` returns, unchanged.
Text to_text(const TextForm auto& value) { return value.String(); }

/// Writes `format`, filled with `values`, to standard output in one write.
///
///     print_formatted("%s: %d\n", "год", 1850);
template <class... Values>
WriteResult print_formatted(std::type_identity_t<Format<Values...>> format,
                            const Values&... values) {
  return write_standard_output(format.fill(values...));
}

/// Turns `values` into text from left to right, then writes them to standard output in one write,
/// with a space between two and a line feed after the last.
///
///     print_line("год", 1850);  // год 1850
template <class... Values>
WriteResult print_line(const Values&... values) {
  Text line;
  (line.append(to_text(values)).append(" "), ...);
  if (!line.empty()) line.pop_back();
  line += '\n';
  return write_standard_output(line);
}

}  // namespace platform
