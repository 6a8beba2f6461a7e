/*
 * Checks at compile time which values fit a format, then at run time what the two print functions
 * write and return. The run-time tests print in a child process, where each write can be seen
 * separately.
 */
#include "platform/print.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>

#include "tests/child.hpp"

namespace {

using platform::Format;
using platform::print_formatted;
using platform::print_line;
using platform::Text;

static_assert(Format<Text, int, const char*>::fits("%s %d %q"));
static_assert(!Format<>::fits("%s"), "a value is missing");
static_assert(!Format<int, int>::fits("%d"), "a value is left over");
static_assert(!Format<int>::fits("%x"), "there is no such verb");
static_assert(!Format<int>::fits("%s") && !Format<int>::fits("%q"));
static_assert(!Format<Text>::fits("%d") && !Format<unsigned>::fits("%d"));
static_assert(!Format<std::nullptr_t>::fits("%s"));

// A misfit makes the `consteval` constructor throw, so the template argument is no constant
// expression. Inside a `requires` that yields false instead of a build error.
template <class Value>
concept CompilesWithD = requires {
  typename std::bool_constant<(Format<Value>("%d"), true)>;
};
static_assert(CompilesWithD<int> && !CompilesWithD<Text>, "a misfit must stop the build");

// Prints while it is being asked for its text, so the order of the calls shows among the writes.
struct Announced {
  Text name;

  [[nodiscard]] Text String() const {
    print_formatted("asked %s", name);
    return name;
  }
};

TEST(PrintFormatted, ReplacesVerbsAndCopiesTheRest) {
  const Writes writes = writes_of([] {
    print_formatted("да");
    print_formatted("%s%q%d.", "%d\t", "%s\t", INT64_MIN);
    // Only `%d` is a verb here: the percent sign ahead of it stays, so `%%d%` with 5 becomes
    // `%5%`.
    print_formatted("%x %% %%d%", 5);
  });
  EXPECT_EQ(writes, (Writes{"да", "%d\t\"%s\\t\"-9223372036854775808.", "%x %% %5%"}));
}

TEST(PrintLine, PutsASpaceBetweenAnyTwoValues) {
  const Writes writes = writes_of([] {
    print_line();
    print_line("год", -44, Text("%s "));
    print_line("", "", "");
  });
  EXPECT_EQ(writes, (Writes{"\n", "год -44 %s \n", "  \n"}));
}

TEST(PrintLine, AsksEachTextFormOnceAndInOrderBeforeWriting) {
  EXPECT_EQ(writes_of([] { print_line(1, Announced{"a"}, Announced{"b"}); }),
            (Writes{"asked a", "asked b", "1 a b\n"}));
}

TEST(Print, GivesBackCountAndError) {
  writes_of([] {
    // Both make 4 bytes: `я` takes two, and two quotes, or a space and a line feed, are the rest.
    for (const auto [count, error] : {print_formatted("%q", "я"), print_line("я", "")}) {
      EXPECT_EQ(count, 4U);
      EXPECT_EQ(error, std::errc{});
    }
    close(STDOUT_FILENO);
    for (const auto [count, error] : {print_formatted("я"), print_line("я")}) {
      EXPECT_EQ(count, 0U);
      EXPECT_EQ(error, std::errc::bad_file_descriptor);
    }
  });
}

}  // namespace
