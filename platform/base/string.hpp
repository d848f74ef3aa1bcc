#pragma once

#include <cstddef>

#include "platform/base/string_view.hpp"

namespace scrivet {

// An owned, growable run of bytes. The bytes are not null-terminated.
class String {
 public:
  String() = default;
  String(StringView text);
  String(const char* text) : String(StringView(text)) {}
  String(const String& other) : String(StringView(other)) {}
  String(String&& other) noexcept;
  auto operator=(const String& other) -> String&;
  auto operator=(String&& other) noexcept -> String&;
  ~String();

  auto data() const -> const char* { return data_; }
  auto size() const -> size_t { return size_; }
  auto capacity() const -> size_t { return capacity_; }
  auto empty() const -> bool { return size_ == 0; }
  auto operator[](size_t i) const -> char { return data_[i]; }
  auto begin() const -> const char* { return data_; }
  auto end() const -> const char* { return data_ + size_; }
  auto view() const -> StringView { return StringView(data_, size_); }
  // To any text type built from a pointer and a length, such as a standard
  // string.
  template <class Text>
    requires requires(const char* data, size_t size) { Text(data, size); }
  explicit operator Text() const {
    return Text(data_, size_);
  }

  void reserve(size_t capacity);
  void clear() { size_ = 0; }
  // Inline, as text is built a character at a time.
  void push_back(char ch) {
    if (size_ == capacity_) grow(size_ + 1);
    data_[size_++] = ch;
  }
  void append(StringView text);
  void append(size_t count, char ch);
  auto operator+=(char ch) -> String& {
    push_back(ch);
    return *this;
  }
  auto operator+=(StringView text) -> String& {
    append(text);
    return *this;
  }

 private:
  void grow(size_t needed);

  char* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

auto operator+(StringView a, StringView b) -> String;

}  // namespace scrivet
