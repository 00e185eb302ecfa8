#pragma once
#include <cstddef>
#include <utility>

namespace vont {

namespace field_count_detail {
// Stands for a value of any type in a brace initializer.
struct AnyValue {
  template <class T>
  operator T() const;
};

template <class T, std::size_t... I>
constexpr bool InitializableFrom(std::index_sequence<I...>) {
  return requires { T{(void(I), AnyValue{})...}; };
}
}  // namespace field_count_detail

// How many fields the aggregate T has: the most values a brace initializer of T takes, each
// field (an array or a struct too) taking one.
template <class T, std::size_t N = 0>
constexpr std::size_t FieldCount() {
  if constexpr (field_count_detail::InitializableFrom<T>(std::make_index_sequence<N + 1>{}))
    return FieldCount<T, N + 1>();
  else
    return N;
}

}  // namespace vont
