// Advertising never fails the game: an error thrown by the network is logged and ignored.
#pragma once
#include <exception>

#include "platform/core/log.h"

namespace sk::shell {

// Runs `call`; true when it returned normally.
template <typename F>
bool AdSafe(const char* what, F&& call) noexcept {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        log::Info("ads: ", what, " ignored an error: ", e.what());
    } catch (...) {
        log::Info("ads: ", what, " ignored an error");
    }
    return false;
}

}  // namespace sk::shell
