#pragma once

namespace scrivet {

template <class T>
struct RemoveReference {
  using Type = T;
};
template <class T>
struct RemoveReference<T&> {
  using Type = T;
};
template <class T>
struct RemoveReference<T&&> {
  using Type = T;
};

// The engine's own `move` and `forward`: the standard ones come with headers
// that cost more to compile than the whole engine. Always inlined, so that no
// build emits a function per type for them.
template <class T>
[[gnu::always_inline]] constexpr auto move(T&& value) noexcept -> typename RemoveReference<T>::Type&& {
  return static_cast<typename RemoveReference<T>::Type&&>(value);
}

template <class T>
[[gnu::always_inline]] constexpr auto forward(typename RemoveReference<T>::Type& value) noexcept -> T&& {
  return static_cast<T&&>(value);
}

template <class T>
void swap(T& a, T& b) noexcept {
  T held = scrivet::move(a);
  a = scrivet::move(b);
  b = scrivet::move(held);
}

}  // namespace scrivet
