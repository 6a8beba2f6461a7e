#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/quote.hpp"
#include "platform/text.hpp"

namespace platform {

/// What `%s` and `%q` take: a `Text`, a view of one or a string literal.
template <class T>
concept TextValue = std::convertible_to<const T&, std::string_view> && !std::is_null_pointer_v<T>;

/// What `%d` takes. A `char` is left out, because its sign differs between processors.
template <class T>
concept IntegerValue = std::signed_integral<T> && !std::same_as<T, char>;

/// A text unchanged; an integer in decimal, with a minus sign ahead of a negative one.
Text to_text(const TextValue auto& text) { return Text(text); }
Text to_text(IntegerValue auto number) { return std::to_string(number); }

/// A format text that has one fitting verb for each of `Values`, in order; no other compiles.
/// `%s` is a text unchanged, `%q` a text quoted and `%d` an integer. Every other character,
/// any other percent sign included, stands for itself.
///
///     Format<Text, int>("%q: %d%").fill("да", -5)  // "да": -5%
template <class... Values>
class Format {
 public:
  /// Implicit, so that a plain literal can be passed where a format is wanted.
  consteval Format(const char* text) : text_(text) {
    if (!fits(text_)) throw std::invalid_argument("the format does not fit its values");
  }

  /// Whether `text` is a format for `Values`.
  static constexpr bool fits(std::string_view text) {
    return (takes<Values>(cut_at_verb(text).verb) && ...) && cut_at_verb(text).verb.empty();
  }

  /// The format text with each verb replaced by its value. Values are never searched for verbs.
  [[nodiscard]] Text fill(const Values&... values) const {
    Text filled;
    std::string_view rest = text_;
    (append(filled, cut_at_verb(rest), values), ...);
    filled += rest;
    return filled;
  }

 private:
  struct Cut {
    std::string_view literal;
    std::string_view verb;
  };

  // Takes the first verb and what precedes it off `text`. With no verb left, `verb` is empty.
  static constexpr Cut cut_at_verb(std::string_view& text) {
    const std::size_t at =
        std::min({text.find("%s"), text.find("%q"), text.find("%d"), text.size()});
    const Cut cut = {text.substr(0, at), text.substr(at, 2)};
    text.remove_prefix(at + cut.verb.size());
    return cut;
  }

  template <class Value>
  static constexpr bool takes(std::string_view verb) {
    if (verb == "%s" || verb == "%q") return TextValue<Value>;
    return verb == "%d" && IntegerValue<Value>;
  }

  static void append(Text& filled, Cut cut, const auto& value) {
    filled += cut.literal;
    filled += cut.verb == "%q" ? quote(to_text(value)) : to_text(value);
  }

  std::string_view text_;
};

}  // namespace platform
