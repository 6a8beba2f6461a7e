#include <gtest/gtest.h>

#include <cstdint>

#include "main.hpp"
#include "tests/child.hpp"

namespace {

using namespace std::string_literals;

static_assert(platform::TextForm<Писатель2> && platform::TextForm<const Писатель2&>);
static_assert(!platform::TextForm<Человек>);

TEST(Writer, PrintsItsBlockOneLineAWrite) {
  struct Case {
    Писатель2 автор;
    Writes block;
  };
  const std::vector<Case> cases = {
      {{}, {",. Год рождения: 0\n", "\n"}},
      {{{"м", {}, "Векланов"}, {}, -44}, {"Векланов,. Год рождения: -44\n", "\n"}},
      {{{"ж", {"", "Ливея"}, ""}, {}, INT32_MAX}, {",  Ливея. Год рождения: 2147483647\n", "\n"}},
      // Names are never escaped or read as a format; titles are always quoted.
      {{{"м", {"%d\n", "\0\xff"s}, "\t\"%s"}, {"", "%q\n", "\0\xff"s}, INT32_MIN},
       {"\t\"%s, %d\n \0\xff. Год рождения: -2147483648\n"s, "\t\"\"\n", "\t\"%q\\n\"\n",
        "\t\"\\x00\\xff\"\n", "\n"}},
  };
  for (const Case& c : cases) EXPECT_EQ(writes_of([&] { platform::print_line(c.автор); }), c.block);
}

// These two lines are too long for the socket, so their writes fail. They are also long enough
// for the test to time out if building them took quadratic time.
TEST(Writer, GoesOnAfterAFailedWrite) {
  Писатель2 автор;
  автор.Имя = platform::TextList(std::vector<platform::Text>(1'000'000, "Тальвен"));
  автор.Книга = {platform::Text(2'000'000, '\xff'), "Остров сокровищ"};
  EXPECT_EQ(writes_of([&] { platform::print_line(автор); }),
            (Writes{"\t\"Остров сокровищ\"\n", "\n"}));
}

TEST(Writer, CopiesShareListsAndKeepThemWhenTheOriginalIsRefilled) {
  Писатель2 автор;
  автор.Имя = {"Ливея", "Мирута"};
  автор.Книга = {"Черная стрела"s};

  const Писатель2 копия = автор;
  EXPECT_EQ(&*копия.Имя.begin(), &*автор.Имя.begin());
  EXPECT_EQ(&*копия.Книга.begin(), &*автор.Книга.begin());

  автор.Имя = {"Тальвен"};
  автор.Книга = {};
  EXPECT_EQ(writes_of([&] { platform::print_line(копия, автор); }),
            (Writes{", Ливея Мирута. Год рождения: 0\n", "\t\"Черная стрела\"\n",
                    ", Тальвен. Год рождения: 0\n", " \n"}));
}

}  // namespace
