#pragma once

#include <cstdint>

namespace scrivet {

// A source position, as an opaque handle of the compiler's span table. The
// engine never looks inside a span; it only copies handles. Pass by value.
class SpanId {
 public:
  constexpr SpanId() = default;
  constexpr explicit SpanId(uint32_t handle) : handle_(handle) {}

  static constexpr auto call_site() -> SpanId { return SpanId(0); }
  static constexpr auto mixed_site() -> SpanId { return SpanId(1); }

  constexpr auto handle() const -> uint32_t { return handle_; }
  constexpr auto operator==(SpanId other) const -> bool { return handle_ == other.handle_; }
  constexpr auto operator!=(SpanId other) const -> bool { return handle_ != other.handle_; }

 private:
  uint32_t handle_ = 0;
};

}  // namespace scrivet
