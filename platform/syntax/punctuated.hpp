#pragma once

#include <cassert>
#include <cstddef>

#include "platform/base/optional.hpp"
#include "platform/base/utility.hpp"
#include "platform/base/vector.hpp"

namespace scrivet {

// A separated list: items with one separator between consecutive items, and
// possibly one after the last (a trailing separator, kept as written).
template <class T, class P>
class Punctuated {
 public:
  struct Pair {
    T value;
    // The separator after `value`; absent only for the last item.
    Optional<P> punct;
  };

  auto empty() const -> bool { return pairs_.empty(); }
  auto size() const -> size_t { return pairs_.size(); }
  auto trailing_punct() const -> bool { return !pairs_.empty() && pairs_.back().punct.has_value(); }
  auto pairs() const -> const Vector<Pair>& { return pairs_; }
  auto pairs() -> Vector<Pair>& { return pairs_; }
  auto operator[](size_t i) const -> const T& { return pairs_[i].value; }
  auto operator[](size_t i) -> T& { return pairs_[i].value; }

  // The list must be empty or end with a separator.
  void push_value(T value) {
    assert(empty() || trailing_punct());
    pairs_.push_back(Pair{move(value), nullopt});
  }
  // The list must end with an item.
  void push_punct(P punct) {
    assert(!empty() && !trailing_punct());
    pairs_.back().punct = move(punct);
  }

 private:
  Vector<Pair> pairs_;
};

}  // namespace scrivet
