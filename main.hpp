#pragma once

#include <cstdint>

#include "platform/print.hpp"
#include "platform/text.hpp"

/// A person.
struct Человек {
  platform::Text Пол;      ///< Sex, "м" or "ж"; never printed.
  platform::TextList Имя;  ///< Given names, in the order shown.
  platform::Text Фамилия;  ///< Surname.
};

/// A person who writes books. A plain value, empty until filled; its copies share its lists.
struct Писатель2 : Человек {
  platform::TextList Книга;      ///< Book titles, in the order shown.
  std::int32_t ГодРождения = 0;  ///< Year of birth; any value, 0 and negative ones included.

  /// Prints the header line and a line for each book, one write each, even after a write fails.
  /// Returns the empty text, so that `print_line` ends the block with an empty line.
  ///
  ///     Векланов, Тальвен Оремир Гудрим. Год рождения: 1850
  ///     <tab>"Черная стрела"
  [[nodiscard]] platform::Text String() const {
    const Писатель2 автор = *this;

    platform::Text s = автор.Фамилия + ",";
    for (const platform::Text& name : автор.Имя) s.append(" ").append(name);
    platform::print_formatted("%s. Год рождения: %d\n", s, автор.ГодРождения);

    for (const platform::Text& title : автор.Книга) platform::print_formatted("\t%q\n", title);
    return {};
  }
};
