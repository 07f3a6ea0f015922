#pragma once

// General operations on lists (std::vector) and maps (any map type, and tessel::Table). "Over all values"
// means the elements of a list and the mapped values of a map. Random draws come from RandomInteger.

#include <cstddef>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <type_traits>
#include <utility>
#include <vector>

#include "tessel/base/random_source.h"
#include "tessel/base/value.h"

namespace tessel::table {
namespace detail {

template <class C>
concept MapLike = requires {
  typename C::mapped_type;
}
|| std::is_same_v<C, Table>;

template <class C>
const auto& ValueOf(const auto& entry) {
  if constexpr (MapLike<C>) {
    return entry.second;
  } else {
    return entry;
  }
}

}  // namespace detail

// Whether any value of t equals v.
template <class C, class V>
bool has(const C& t, const V& v) {
  for (const auto& entry : t) {
    if (detail::ValueOf<C>(entry) == v) return true;
  }
  return false;
}

// One element at a uniform random position; nothing for an empty list.
template <class T>
std::optional<T> random(const std::vector<T>& t) {
  if (t.empty()) return std::nullopt;
  return t[static_cast<std::size_t>(RandomInteger(static_cast<int>(t.size())) - 1)];
}

// The inside-out shuffle, except that the last step draws from the places before the last, so for two or
// more elements the last element never stays last (and two elements always come back reversed).
template <class T>
std::vector<T> shuffle(const std::vector<T>& t) {
  const std::size_t n = t.size();
  if (n == 1) return t;
  std::vector<T> r;
  r.reserve(n);
  for (std::size_t i = 1; i <= n; ++i) {
    const int bound = static_cast<int>(i == n ? n - 1 : i);
    const auto j = static_cast<std::size_t>(RandomInteger(bound));
    if (j == i) {
      r.push_back(t[i - 1]);
    } else {
      r.push_back(r[j - 1]);
      r[j - 1] = t[i - 1];
    }
  }
  return r;
}

// n picks. Without unique, independent picks with repeats (none from an empty list); with unique, the
// first n elements of one shuffle, so at most as many as t has.
template <class T>
std::vector<T> random(const std::vector<T>& t, std::size_t n, bool unique = false) {
  std::vector<T> picks;
  if (t.empty()) return picks;
  if (unique) {
    picks = shuffle(t);
    if (picks.size() > n) picks.resize(n);
    return picks;
  }
  picks.reserve(n);
  for (std::size_t i = 0; i < n; ++i) picks.push_back(*random(t));
  return picks;
}

// Whether every value of a occurs among the values of b and every value of b among those of a; how often
// a value occurs does not matter.
template <class A, class B>
bool same(const A& a, const B& b) {
  for (const auto& entry : a) {
    if (!has(b, detail::ValueOf<A>(entry))) return false;
  }
  for (const auto& entry : b) {
    if (!has(a, detail::ValueOf<B>(entry))) return false;
  }
  return true;
}

// The keys of a map (or the members of a set) as a list.
template <class M>
auto set2table(const M& s) {
  if constexpr (detail::MapLike<M>) {
    std::vector<std::remove_cvref_t<decltype(s.begin()->first)>> keys;
    for (const auto& entry : s) keys.push_back(entry.first);
    return keys;
  } else {
    return std::vector<typename M::value_type>(s.begin(), s.end());
  }
}

// The number of elements or key/value pairs; 0 for no table.
template <class C>
requires requires(const C& c) {
  c.begin();
}
std::size_t length(const C& t) {
  return static_cast<std::size_t>(std::distance(t.begin(), t.end()));
}
template <class C>
std::size_t length(const C* t) {
  return t ? length(*t) : 0;
}

// The values of a list as a set (the map value -> true of a set).
template <class T>
std::set<T> set(const std::vector<T>& list) {
  return std::set<T>(list.begin(), list.end());
}

// a, a + step, ... while not past b (counting down when step is negative); nothing for a step of 0.
template <class T>
std::vector<T> sequence(T a, T b, T step = 1) {
  std::vector<T> out;
  if (step == 0) return out;
  for (T v = a; step > 0 ? v <= b : v >= b; v += step) out.push_back(v);
  return out;
}

// The numbers 1..n in a shuffled order.
inline std::vector<int> permutation(int n) {
  return shuffle(sequence(1, n));
}

// False when any value is false.
template <class C>
bool check(const C& t) {
  for (const auto& entry : t) {
    if (!detail::ValueOf<C>(entry)) return false;
  }
  return true;
}
inline bool check(const Table& t) {
  for (const auto& [key, value] : t) {
    if (!value.Truthy()) return false;
  }
  return true;
}

// The first key whose value equals v: for a list its position from 0.
template <class C, class V>
auto key(const C& t, const V& v) {
  if constexpr (detail::MapLike<C>) {
    using Key = std::remove_cvref_t<decltype(t.begin()->first)>;
    for (const auto& [k, value] : t) {
      if (value == v) return std::optional<Key>(k);
    }
    return std::optional<Key>();
  } else {
    std::size_t i = 0;
    for (const auto& value : t) {
      if (value == v) return std::optional<std::size_t>(i);
      ++i;
    }
    return std::optional<std::size_t>();
  }
}

// Writes every pair of src into dst, merging where both values are tables; returns dst.
Table& merge(Table& dst, const Table& src);
template <class M>
M& merge(M& dst, const M& src) {
  for (const auto& [k, v] : src) dst.insert_or_assign(k, v);
  return dst;
}

// The elements of src appended to dst; returns dst.
template <class T>
std::vector<T>& append(std::vector<T>& dst, const std::vector<T>& src) {
  dst.insert(dst.end(), src.begin(), src.end());
  return dst;
}

}  // namespace tessel::table
