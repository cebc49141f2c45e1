#include "platform/scene/routine.h"

#include "platform/core/log.h"

namespace sk {

void Routine::promise_type::unhandled_exception() noexcept {
    // A failing routine ends alone; the frame goes on.
    try {
        throw;
    } catch (const std::exception& e) {
        log::Error("a timed routine failed and was stopped: ", e.what());
    } catch (...) {
        log::Error("a timed routine failed and was stopped");
    }
}

}  // namespace sk
