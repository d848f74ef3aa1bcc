#pragma once

#include <new>

#include "platform/base/utility.hpp"

namespace scrivet {

struct NullOpt {};
inline constexpr NullOpt nullopt{};

// A value or nothing, held in place.
template <class T>
class Optional {
 public:
  Optional() {}
  Optional(NullOpt) {}
  Optional(const T& value) : has_value_(true) { new (&value_) T(value); }
  Optional(T&& value) : has_value_(true) { new (&value_) T(scrivet::move(value)); }
  Optional(const Optional& other) {
    if (other.has_value_) emplace(other.value_);
  }
  Optional(Optional&& other) noexcept {
    if (other.has_value_) emplace(scrivet::move(other.value_));
  }
  auto operator=(const Optional& other) -> Optional& {
    if (this != &other) {
      reset();
      if (other.has_value_) emplace(other.value_);
    }
    return *this;
  }
  auto operator=(Optional&& other) noexcept -> Optional& {
    if (this != &other) {
      reset();
      if (other.has_value_) emplace(scrivet::move(other.value_));
    }
    return *this;
  }
  ~Optional() { reset(); }

  auto has_value() const -> bool { return has_value_; }
  explicit operator bool() const { return has_value_; }
  auto operator*() -> T& { return value_; }
  auto operator*() const -> const T& { return value_; }
  auto operator->() -> T* { return &value_; }
  auto operator->() const -> const T* { return &value_; }

  // Replaces any value with one built from `args`.
  template <class... Args>
  auto emplace(Args&&... args) -> T& {
    reset();
    new (&value_) T(scrivet::forward<Args>(args)...);
    has_value_ = true;
    return value_;
  }
  void reset() {
    if (has_value_) {
      value_.~T();
      has_value_ = false;
    }
  }

 private:
  // Set only while `has_value_`.
  union {
    T value_;
  };
  bool has_value_ = false;
};

}  // namespace scrivet
