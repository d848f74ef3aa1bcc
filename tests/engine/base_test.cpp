/*
 * Checks the project's own string view, string, vector and optional for value behaviour: byte
 * order, growth, copies, moves and release. Some cases pass an argument that lives inside the
 * container being changed, since growth can move the storage it refers to. Each test builds its
 * own objects, so the tests share no state.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/optional.hpp"
#include "platform/base/string.hpp"
#include "platform/base/vector.hpp"
#include "tests/support/std_text.hpp"

using scrivet::nullopt;
using scrivet::Optional;
using scrivet::String;
using scrivet::StringView;
using scrivet::Vector;

namespace {

TEST(StringView, ComparesBytewise) {
  struct Case {
    StringView a;
    StringView b;
    bool equal;
    // Whether `a < b`; a proper prefix counts as less, as with `ab` and `abc`.
    bool less;
  };
  const Case cases[] = {
      {"", "", true, false},
      {"", "a", false, true},
      {"ab", "abc", false, true},
      {"abd", "abc", false, false},
      {"B", "a", false, true},
      // Bytes order as unsigned: non-ASCII after ASCII.
      {"z", "\xc3\xa9", false, true},
      {StringView("a\0b", 3), StringView("a\0c", 3), false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " vs " + std::string(c.b));
    EXPECT_EQ(c.a == c.b, c.equal);
    EXPECT_EQ(c.a < c.b, c.less);
    EXPECT_FALSE(c.b < c.a && c.less);
  }
}

TEST(StringView, SubstrAndFind) {
  StringView text = "one\ntwo";
  EXPECT_EQ(text.find('\n'), 3u);
  EXPECT_EQ(text.find('o', 4), 6u);
  EXPECT_EQ(text.find('x'), StringView::npos);
  EXPECT_EQ(text.substr(4), "two");
  EXPECT_EQ(text.substr(1, 2), "ne");
  // The text has 7 bytes, so this starts exactly at the end, which is allowed and gives an empty
  // view.
  EXPECT_EQ(text.substr(7), "");
}

TEST(String, GrowsAndAppendsItself) {
  String text = "ab";
  // Each round doubles the text, so 2 bytes become 2 * 2^6 = 128. The argument is the string
  // itself, whose bytes must survive the growth.
  for (int i = 0; i < 6; ++i) text.append(text);
  EXPECT_EQ(text.size(), 128u);
  EXPECT_EQ(text.view().substr(0, 6), "ababab");
  // A view of its own tail, kept across the growth it causes.
  text.append(text.view().substr(126));
  // The tail `ab` brings the size to 130, so the last 6 bytes are `ababab`.
  EXPECT_EQ(text.view().substr(124), "ababab");
  text.append(3, '!');
  text += '?';
  EXPECT_EQ(text.view().substr(128), "ab!!!?");
}

TEST(String, CopiesAndMovesOwnTheirBytes) {
  String original = "message";
  String copy = original;
  copy += " copied";
  EXPECT_EQ(original, "message");
  String moved = scrivet::move(copy);
  EXPECT_EQ(moved, "message copied");
  // A moved-from string must be empty, which is more than the standard asks of `std::string`.
  EXPECT_TRUE(copy.empty());
  copy = moved;
  moved = String("other");
  EXPECT_EQ(copy, "message copied");
  EXPECT_EQ("(" + copy + ")", "(message copied)");
}

TEST(Vector, KeepsNonTrivialElementsAcrossGrowth) {
  Vector<String> names;
  for (int i = 0; i < 100; ++i) names.push_back(String(std::to_string(i)));
  // Pushing an element of the vector itself while it grows.
  names.push_back(names[0]);
  names.push_back(scrivet::move(names[1]));
  ASSERT_EQ(names.size(), 102u);
  EXPECT_EQ(names[99], "99");
  EXPECT_EQ(names[100], "0");
  EXPECT_EQ(names[101], "1");

  Vector<String> copy = names;
  copy.pop_back();
  copy[0] += "!";
  EXPECT_EQ(names.size(), 102u);
  EXPECT_EQ(names[0], "0");
  EXPECT_EQ(copy[0], "0!");

  Vector<String> moved = scrivet::move(copy);
  EXPECT_TRUE(copy.empty());
  // The 102 elements copied, less the one popped.
  EXPECT_EQ(moved.size(), 101u);
  moved.resize(3);
  EXPECT_EQ(moved.back(), "2");
}

TEST(Vector, ValueInitialisesAndSwaps) {
  Vector<int> zeros(5);
  for (int value : zeros) EXPECT_EQ(value, 0);
  Vector<int> listed = {1, 2, 3};
  zeros.swap(listed);
  EXPECT_EQ(zeros.size(), 3u);
  EXPECT_EQ(zeros[2], 3);
  EXPECT_EQ(listed.size(), 5u);
}

TEST(Optional, HoldsAndReleasesItsValue) {
  Optional<String> value;
  EXPECT_FALSE(value.has_value());
  value = String("held");
  ASSERT_TRUE(value);
  EXPECT_EQ(*value, "held");
  Optional<String> copy = value;
  value.reset();
  EXPECT_FALSE(value);
  EXPECT_EQ(copy->size(), 4u);
  copy.emplace("replaced");
  EXPECT_EQ(*copy, "replaced");
  copy = nullopt;
  EXPECT_FALSE(copy);
}

}  // namespace
