// A list of callbacks a widget raises (a button's click, a field's edit).
#pragma once
#include <functional>
#include <vector>

namespace sk {

template <typename... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener fn) { if (fn) listeners.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners.clear(); }
    // Calls every listener in the order added; listeners added meanwhile wait for the next call.
    void Invoke(Args... args) const {
        auto copy = listeners;
        for (auto& fn : copy) fn(args...);
    }

    std::vector<Listener> listeners;
};

}  // namespace sk
