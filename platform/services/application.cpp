/*
 * Holds the quit request as one flag; repeated requests log once until CancelQuit clears it.
 */
#include "platform/services/application.h"

#include "platform/core/log.h"

namespace sk {
namespace {
bool quit = false;
}

void Application::Quit() {
    if (!quit) log::Info("quit requested");
    quit = true;
}
bool Application::QuitRequested() { return quit; }
void Application::CancelQuit() { quit = false; }

}  // namespace sk
