/*
 * Answers by binary search over a table of inclusive ranges, which must stay sorted by last code
 * point.
 */
#include "platform/printable.hpp"

#include <algorithm>
#include <array>

namespace platform {
namespace {

// Both ends are included.
struct Range {
  char32_t first;
  char32_t last;
};

constexpr auto printable_ranges = std::to_array<Range>({
#include "platform/printable_table.inc"
});
static_assert(std::ranges::is_sorted(printable_ranges, {}, &Range::last));

}  // namespace

bool is_printable(char32_t code) {
  const auto* range = std::ranges::lower_bound(printable_ranges, code, {}, &Range::last);
  // Past the last range there is nothing to dereference, so the end is tested first.
  return range != printable_ranges.end() && range->first <= code;
}

}  // namespace platform
