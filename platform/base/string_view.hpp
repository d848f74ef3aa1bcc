#pragma once

#include <cstddef>

namespace scrivet {

// A borrowed run of bytes: a pointer and a length, never owning. Compares
// byte-wise.
class StringView {
 public:
  static constexpr size_t npos = static_cast<size_t>(-1);

  constexpr StringView() = default;
  constexpr StringView(const char* data, size_t size) : data_(data), size_(size) {}
  constexpr StringView(const char* text) : data_(text), size_(__builtin_strlen(text)) {}
  // Any contiguous text with `data()` and `size()`: an engine String, or a
  // standard string in the tests.
  template <class Text>
    requires requires(const Text& text) {
      static_cast<const char*>(text.data());
      static_cast<size_t>(text.size());
    }
  constexpr StringView(const Text& text) : data_(text.data()), size_(text.size()) {}

  // To any text type built from a pointer and a length, such as a standard
  // string.
  template <class Text>
    requires requires(const char* data, size_t size) { Text(data, size); }
  explicit operator Text() const {
    return Text(data_, size_);
  }

  constexpr auto data() const -> const char* { return data_; }
  constexpr auto size() const -> size_t { return size_; }
  constexpr auto empty() const -> bool { return size_ == 0; }
  constexpr auto operator[](size_t i) const -> char { return data_[i]; }
  constexpr auto front() const -> char { return data_[0]; }
  constexpr auto back() const -> char { return data_[size_ - 1]; }
  constexpr auto begin() const -> const char* { return data_; }
  constexpr auto end() const -> const char* { return data_ + size_; }

  // At most `count` bytes from `pos`, which must not exceed the size.
  constexpr auto substr(size_t pos, size_t count = npos) const -> StringView {
    size_t left = size_ - pos;
    return StringView(data_ + pos, count < left ? count : left);
  }
  constexpr void remove_prefix(size_t count) {
    data_ += count;
    size_ -= count;
  }
  constexpr void remove_suffix(size_t count) { size_ -= count; }
  // The index of the first `ch` at or after `from`, or npos.
  constexpr auto find(char ch, size_t from = 0) const -> size_t {
    for (size_t i = from; i < size_; ++i) {
      if (data_[i] == ch) return i;
    }
    return npos;
  }

 private:
  const char* data_ = nullptr;
  size_t size_ = 0;
};

inline auto operator==(StringView a, StringView b) -> bool {
  return a.size() == b.size() && (a.size() == 0 || __builtin_memcmp(a.data(), b.data(), a.size()) == 0);
}

// Byte-wise: the first differing byte decides, as unsigned; a prefix comes
// first.
inline auto operator<(StringView a, StringView b) -> bool {
  size_t common = a.size() < b.size() ? a.size() : b.size();
  int order = common == 0 ? 0 : __builtin_memcmp(a.data(), b.data(), common);
  return order < 0 || (order == 0 && a.size() < b.size());
}

}  // namespace scrivet
