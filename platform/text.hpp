#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// Bytes that are meant as UTF-8 but never validated. A text owns them, and may hold NUL.
using Text = std::string;

/// An ordered list of texts that never changes once made, so its copies share the elements.
///
///     TextList names = {"Ливея", "Мирута"};
///     TextList copy = names;  // the same two texts
///     names = {"Тальвен"};    // a new list; `copy` keeps the old one
class TextList {
 public:
  /// The empty list.
  TextList() = default;

  /// A new list of exactly these texts.
  TextList(std::initializer_list<Text> texts) : TextList(std::vector<Text>(texts)) {}
  explicit TextList(std::vector<Text> texts)
      : texts_(std::make_shared<const std::vector<Text>>(std::move(texts))) {}

  /// Read-only iteration, in list order.
  [[nodiscard]] std::span<const Text>::iterator begin() const { return elements().begin(); }
  [[nodiscard]] std::span<const Text>::iterator end() const { return elements().end(); }

 private:
  [[nodiscard]] std::span<const Text> elements() const {
    return texts_ ? *texts_ : std::span<const Text>();
  }

  std::shared_ptr<const std::vector<Text>> texts_;
};

}  // namespace platform
