/*
 * Hands the arguments, already reduced to three types, to fmt's printf formatter through a
 * run-time store, since their number is not known at compile time.
 */
#include "engine/core/Format.h"

#include <fmt/args.h>
#include <fmt/printf.h>

namespace engine {

std::string detail::format(const char* pattern, std::initializer_list<FormatArgument> arguments) {
    fmt::dynamic_format_arg_store<fmt::printf_context> store;
    for (const FormatArgument& argument : arguments) {
        std::visit([&](auto value) { store.push_back(value); }, argument);
    }
    return fmt::vsprintf(fmt::string_view(pattern), fmt::printf_args(store));
}

}  // namespace engine
