/*
 * Keeps elements in raw storage, where the first `size_` slots hold live objects and the rest up
 * to `capacity_` are unconstructed. Elements are therefore built with placement new and destroyed
 * by explicit destructor calls, apart from the allocation itself. Storage is replaced only in
 * `reserve`, which pushes reach through `grow` and `resize` calls directly. Assignment builds a
 * temporary and swaps with it, so the old elements die with the temporary.
 */
#pragma once

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <new>

#include "platform/base/utility.hpp"

namespace scrivet {

// A growable array, doubling its storage as it fills. Elements move when it
// grows, so pointers into it last only until the next push. Plain-data
// elements are moved with memcpy.
template <class T>
class Vector {
 public:
  Vector() = default;
  // `count` value-initialised elements.
  explicit Vector(size_t count) { resize(count); }
  Vector(std::initializer_list<T> items) {
    reserve(items.size());
    for (const T& item : items) push_back(item);
  }
  // Reserves for the other's size, not its capacity, so spare room is not copied.
  Vector(const Vector& other) {
    reserve(other.size_);
    for (const T& item : other) push_back(item);
  }
  Vector(Vector&& other) noexcept : data_(other.data_), size_(other.size_), capacity_(other.capacity_) {
    other.data_ = nullptr;
    other.size_ = 0;
    other.capacity_ = 0;
  }
  auto operator=(const Vector& other) -> Vector& {
    if (this != &other) {
      Vector copy(other);
      swap(copy);
    }
    return *this;
  }
  auto operator=(Vector&& other) noexcept -> Vector& {
    if (this != &other) {
      Vector taken(scrivet::move(other));
      swap(taken);
    }
    return *this;
  }
  ~Vector() {
    // Releasing raw storage runs no destructors, so the elements must be destroyed first.
    clear();
    ::operator delete(data_);
  }

  auto size() const -> size_t { return size_; }
  auto capacity() const -> size_t { return capacity_; }
  auto empty() const -> bool { return size_ == 0; }
  auto data() -> T* { return data_; }
  auto data() const -> const T* { return data_; }
  auto operator[](size_t i) -> T& { return data_[i]; }
  auto operator[](size_t i) const -> const T& { return data_[i]; }
  auto begin() -> T* { return data_; }
  auto begin() const -> const T* { return data_; }
  auto end() -> T* { return data_ + size_; }
  auto end() const -> const T* { return data_ + size_; }
  // `front` and `back` do no check and need at least one element.
  auto front() -> T& { return data_[0]; }
  auto front() const -> const T& { return data_[0]; }
  auto back() -> T& { return data_[size_ - 1]; }
  auto back() const -> const T& { return data_[size_ - 1]; }

  void reserve(size_t capacity) {
    if (capacity <= capacity_) return;
    T* data = static_cast<T*>(::operator new(capacity * sizeof(T)));
    if constexpr (__is_trivially_copyable(T)) {
      // An empty vector may have a null `data_`, which must not be passed to memcpy.
      if (size_ > 0) std::memcpy(static_cast<void*>(data), data_, size_ * sizeof(T));
    } else {
      for (size_t i = 0; i < size_; ++i) {
        new (data + i) T(scrivet::move(data_[i]));
        // The moved-from object still has to be destroyed, as the old block is then freed as plain
        // memory.
        data_[i].~T();
      }
    }
    ::operator delete(data_);
    data_ = data;
    capacity_ = capacity;
  }
  void push_back(const T& value) {
    if (size_ == capacity_) {
      // `value` may be an element of this vector, which growing moves.
      T copy(value);
      grow();
      new (data_ + size_) T(scrivet::move(copy));
    } else {
      new (data_ + size_) T(value);
    }
    ++size_;
  }
  void push_back(T&& value) {
    if (size_ == capacity_) {
      // `value` may refer to an element here, so it is taken out before `grow` frees the old
      // storage.
      T taken(scrivet::move(value));
      grow();
      new (data_ + size_) T(scrivet::move(taken));
    } else {
      new (data_ + size_) T(scrivet::move(value));
    }
    ++size_;
  }
  // Needs a non-empty vector: at size 0 the decrement would wrap around.
  void pop_back() { data_[--size_].~T(); }
  // Destroys from last to first and keeps the storage for reuse.
  void clear() {
    while (size_ > 0) pop_back();
  }
  // Grows with value-initialised elements or shrinks to `count`.
  void resize(size_t count) {
    // Reserves exactly `count` without doubling: going from a full 4 to 5 gives capacity 5. A
    // smaller `count` leaves the storage as it is.
    reserve(count);
    while (size_ < count) new (data_ + size_++) T();
    while (size_ > count) pop_back();
  }
  // Only the three fields change hands, so no element moves and pointers to elements stay valid,
  // now belonging to the other vector.
  void swap(Vector& other) noexcept {
    scrivet::swap(data_, other.data_);
    scrivet::swap(size_, other.size_);
    scrivet::swap(capacity_, other.capacity_);
  }

 private:
  // Repeated pushes from empty give capacities 4, 8, 16, so the cost of moving elements stays
  // constant per push on average.
  void grow() { reserve(capacity_ < 4 ? 4 : 2 * capacity_); }

  T* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

}  // namespace scrivet
