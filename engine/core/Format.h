/*
 * Reduces arguments of many types to a list of variants inside the templates, so that the
 * formatting itself is compiled once, out of line.
 */
#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

namespace detail {

using FormatArgument = std::variant<long long, double, std::string_view>;

template <class T>
FormatArgument formatArgument(const T& value) {
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<long long>(value);
    } else if constexpr (std::floating_point<T>) {
        return static_cast<double>(value);
    } else {
        // The view borrows the caller's characters, which stay alive until the whole call to
        // format has ended.
        return std::string_view(value);
    }
}

std::string format(const char* pattern, std::initializer_list<FormatArgument> arguments);

}  // namespace detail

/// Type-safe printf-style formatting; "%s" takes any kind of string.
template <class... Args>
std::string format(const char* pattern, const Args&... args) {
    return detail::format(pattern, {detail::formatArgument(args)...});
}

}  // namespace engine
