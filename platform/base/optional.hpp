#pragma once

#include <new>

#include "platform/base/utility.hpp"

namespace scrivet {

struct NullOpt {};
inline constexpr NullOpt nullopt{};

// The storage of an Optional. Of a trivially copyable type it is itself
// trivially copyable and destructible, so that copying it compiles to no
// function at all; other types get copying, moving and destruction that follow
// whether a value is held.
template <class T, bool = __is_trivially_copyable(T)>
class OptionalStorage {
 protected:
  OptionalStorage() {}

  // Set only while `has_value_`.
  union {
    T value_;
  };
  bool has_value_ = false;
};

template <class T>
class OptionalStorage<T, false> {
 protected:
  OptionalStorage() {}
  OptionalStorage(const OptionalStorage& other) : has_value_(other.has_value_) {
    if (has_value_) new (&value_) T(other.value_);
  }
  OptionalStorage(OptionalStorage&& other) noexcept : has_value_(other.has_value_) {
    if (has_value_) new (&value_) T(scrivet::move(other.value_));
  }
  auto operator=(const OptionalStorage& other) -> OptionalStorage& {
    if (this != &other) {
      destroy();
      if (other.has_value_) new (&value_) T(other.value_);
      has_value_ = other.has_value_;
    }
    return *this;
  }
  auto operator=(OptionalStorage&& other) noexcept -> OptionalStorage& {
    if (this != &other) {
      destroy();
      if (other.has_value_) new (&value_) T(scrivet::move(other.value_));
      has_value_ = other.has_value_;
    }
    return *this;
  }
  ~OptionalStorage() { destroy(); }

  void destroy() {
    if (has_value_) value_.~T();
    has_value_ = false;
  }

  union {
    T value_;
  };
  bool has_value_ = false;
};

// A value or nothing, held in place.
template <class T>
class Optional : private OptionalStorage<T> {
  using OptionalStorage<T>::value_;
  using OptionalStorage<T>::has_value_;

 public:
  Optional() = default;
  Optional(NullOpt) {}
  Optional(const T& value) { emplace(value); }
  Optional(T&& value) { emplace(scrivet::move(value)); }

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
    if (has_value_) value_.~T();
    has_value_ = false;
  }
};

}  // namespace scrivet
