/*
 * Manages the heap buffer behind String. Appends that do not fit go through `grow`, which picks a
 * capacity, and `reserve`, which allocates and copies. `size_` never exceeds `capacity_`, and a
 * string that has never held bytes has a null buffer.
 */
#include "platform/base/string.hpp"

#include <cstring>

namespace scrivet {

String::String(StringView text) {
  reserve(text.size());
  append(text);
}

String::String(String&& other) noexcept : data_(other.data_), size_(other.size_), capacity_(other.capacity_) {
  other.data_ = nullptr;
  other.size_ = 0;
  other.capacity_ = 0;
}

// Clearing keeps the old buffer, so a large enough one is reused. Without the self check, clearing
// would lose the text before it is copied.
auto String::operator=(const String& other) -> String& {
  if (this != &other) {
    clear();
    append(other);
  }
  return *this;
}

auto String::operator=(String&& other) noexcept -> String& {
  if (this != &other) {
    delete[] data_;
    data_ = other.data_;
    size_ = other.size_;
    capacity_ = other.capacity_;
    other.data_ = nullptr;
    other.size_ = 0;
    other.capacity_ = 0;
  }
  return *this;
}

String::~String() { delete[] data_; }

void String::reserve(size_t capacity) {
  if (capacity <= capacity_) return;
  char* data = new char[capacity];
  if (size_ > 0) std::memcpy(data, data_, size_);
  delete[] data_;
  data_ = data;
  capacity_ = capacity;
}

// From empty, single pushes give capacities 1, 16, 32: the floor of 16 applies only once `needed`
// fits in the doubled size.
void String::grow(size_t needed) {
  size_t doubled = 2 * capacity_;
  reserve(needed > doubled ? needed : (doubled < 16 ? 16 : doubled));
}

void String::append(StringView text) {
  if (text.empty()) return;
  if (capacity_ - size_ < text.size()) {
    // The text may be this string's own bytes, which growing moves.
    bool own = text.data() >= data_ && text.data() < data_ + size_;
    // The offset must be taken before `grow` frees the old buffer. A view starting at byte 4 is
    // rebuilt at byte 4 of the new one.
    size_t offset = own ? static_cast<size_t>(text.data() - data_) : 0;
    grow(size_ + text.size());
    if (own) text = StringView(data_ + offset, text.size());
  }
  std::memcpy(data_ + size_, text.data(), text.size());
  size_ += text.size();
}

void String::append(size_t count, char ch) {
  if (count == 0) return;
  if (capacity_ - size_ < count) grow(size_ + count);
  std::memset(data_ + size_, ch, count);
  size_ += count;
}

auto operator+(StringView a, StringView b) -> String {
  String out;
  out.reserve(a.size() + b.size());
  out.append(a);
  out.append(b);
  return out;
}

}  // namespace scrivet
