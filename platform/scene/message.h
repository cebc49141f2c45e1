// Messages by method name: a component class lists its handlers (name -> member function with
// at most one argument) in a table; SendMessage runs the handler on every component that has it.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <variant>

#include "platform/core/math.h"

namespace sk {

class Component;
class GameObject;

// The one optional argument of a message. Numbers convert between int and float.
using MessageArg = std::variant<std::monostate, bool, int, float, std::string, Vec2, GameObject*>;

namespace detail {
// Converts an argument to the handler's parameter type; false when the kinds do not fit.
template <typename A>
bool ArgAs(const MessageArg& arg, A& out) {
    using T = std::decay_t<A>;
    if (std::holds_alternative<std::monostate>(arg)) { out = T{}; return true; }
    if constexpr (std::is_same_v<T, bool>) {
        if (auto* b = std::get_if<bool>(&arg)) { out = *b; return true; }
        if (auto* i = std::get_if<int>(&arg)) { out = *i != 0; return true; }
    } else if constexpr (std::is_integral_v<T> || std::is_floating_point_v<T>) {
        if (auto* i = std::get_if<int>(&arg)) { out = static_cast<T>(*i); return true; }
        if (auto* f = std::get_if<float>(&arg)) { out = static_cast<T>(*f); return true; }
        if (auto* b = std::get_if<bool>(&arg)) { out = static_cast<T>(*b); return true; }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (auto* s = std::get_if<std::string>(&arg)) { out = *s; return true; }
    } else if constexpr (std::is_same_v<T, Vec2>) {
        if (auto* v = std::get_if<Vec2>(&arg)) { out = *v; return true; }
    } else if constexpr (std::is_pointer_v<T>) {
        if (auto* g = std::get_if<GameObject*>(&arg)) { out = *g; return true; }
    }
    return false;
}
}  // namespace detail

class MessageTable {
public:
    using Handler = std::function<bool(Component*, const MessageArg&)>;  // false: argument mismatch

    struct Entry {
        std::string name;
        Handler handler;
        template <typename C>
        Entry(std::string n, void (C::*f)()) : name(std::move(n)) {
            handler = [f](Component* c, const MessageArg&) { (static_cast<C*>(c)->*f)(); return true; };
        }
        template <typename C, typename A>
        Entry(std::string n, void (C::*f)(A)) : name(std::move(n)) {
            handler = [f](Component* c, const MessageArg& arg) {
                std::decay_t<A> value{};
                if (!detail::ArgAs(arg, value)) return false;
                (static_cast<C*>(c)->*f)(value);
                return true;
            };
        }
    };

    // `base` is the table of the parent class, searched after this one.
    MessageTable(std::initializer_list<Entry> entries, const MessageTable* base = nullptr);

    // The handler named `name`, or null.
    const Handler* Find(const std::string& name) const;

private:
    std::unordered_map<std::string, Handler> handlers_;
    const MessageTable* base_;
};

}  // namespace sk
