/*
 * Checks `quote` against tables of texts and expected results, for printable characters, other
 * characters and invalid bytes, then counts the whole printable set. The tables leave out the
 * outer quotes, which a helper adds.
 */
#include "platform/quote.hpp"

#include <gtest/gtest.h>

#include <initializer_list>

#include "platform/printable.hpp"

namespace {

using namespace std::string_view_literals;

struct Case {
  std::string_view text;
  std::string between_quotes;
};

void expect_quoted(std::initializer_list<Case> cases) {
  for (const Case& c : cases) EXPECT_EQ(platform::quote(c.text), '"' + c.between_quotes + '"');
}

TEST(Quote, KeepsPrintableCharacters) {
  // Some of these are edges: U+0800 is the first character of three bytes and U+10000 the first of
  // four.
  for (const char* text : {"", " ~'%", "Ёё «№» — …", "\u00a1", "е\u0301", "\u0800", "\u20be",
                           "\ufffd", "\U00010000", "\U0001f9c0", "\U000e01ef"}) {
    expect_quoted({{text, text}});
  }
}

TEST(Quote, EscapesOtherCharacters) {
  // The text that starts with `\0` needs its `sv`: as a plain literal it would end at that NUL and
  // be empty.
  expect_quoted({
      {R"(a"b\c)", R"(a\"b\\c)"},
      {"\a\b\f\n\r\t\v", R"(\a\b\f\n\r\t\v)"},
      {"\0\x01\x06\x0e\x1f"sv, R"(\x00\x01\x06\x0e\x1f)"},
      {"\x7f\u0080\u00a0\u00ad", R"(\u007f\u0080\u00a0\u00ad)"},
      {"\u07ff\u2028\ud7ff\ue000\ufeff\uffff", R"(\u07ff\u2028\ud7ff\ue000\ufeff\uffff)"},
      {"\U0001000c\U000e01f0\U0010ffff", R"(\U0001000c\U000e01f0\U0010ffff)"},
      {"\u20bf\U0001f923", R"(\u20bf\U0001f923)"},  // symbols newer than Unicode 8.0
  });
}

TEST(Quote, EscapesInvalidUtf8ByteByByte) {
  // A failed sequence gives up just its first byte, and the next is tried afresh. In the last case
  // `\xf0\x9f\x98` thus becomes three escapes, while the `я` after it survives.
  expect_quoted({
      {"\x80\xbf\xfe\xff", R"(\x80\xbf\xfe\xff)"},
      // Overlong.
      {"\xc0\x80\xc1\xbf", R"(\xc0\x80\xc1\xbf)"},
      {"\xe0\x9f\xbf", R"(\xe0\x9f\xbf)"},
      {"\xf0\x8f\xbf\xbf", R"(\xf0\x8f\xbf\xbf)"},
      // The first and the last surrogate.
      {"\xed\xa0\x80\xed\xbf\xbf", R"(\xed\xa0\x80\xed\xbf\xbf)"},
      // Above U+10FFFF.
      {"\xf4\x90\x80\x80", R"(\xf4\x90\x80\x80)"},
      {"\xf8\x88\x80\x80\x80", R"(\xf8\x88\x80\x80\x80)"},
      // Cut off by the end of the text, or by a character that must survive.
      {"№"sv.substr(0, 2), R"(\xe2\x84)"},
      {"\xd0\"\xf0\x9f\x98я", R"(\xd0\"\xf0\x9f\x98я)"},
  });
}

TEST(Printable, HasTheTotalsOfUnicode8) {
  int code_points = 0;
  int ranges = 0;
  for (char32_t code = 0; code <= 0x10FFFF; ++code) {
    if (!platform::is_printable(code)) continue;
    ++code_points;
    // A range is counted at its last code point, so table ranges that touch count as one.
    if (!platform::is_printable(code + 1)) ++ranges;
  }
  EXPECT_EQ(code_points, 120'504);
  EXPECT_EQ(ranges, 615);
}

}  // namespace
