/*
 * Chains the consent steps by starting each one inside the callback of the one before, so a step
 * that fails or finds nothing to do simply starts no further one. The callbacks capture nothing
 * and so do not depend on this component still existing.
 */
#include "shell/ump_manager.h"

#include "platform/core/log.h"
#include "platform/services/user_consent.h"

namespace sk::shell {
namespace {
void LogError(const char* step, const ConsentError& e) { log::Warn("consent: ", step, " failed: ", e.message); }
}  // namespace

void UmpManager::Start() {
    UserConsent::RequestInfoUpdate([](std::optional<ConsentError> error) {
        if (error) return LogError("the consent information update", *error);
        if (!UserConsent::IsFormAvailable()) return;
        UserConsent::LoadForm([](std::shared_ptr<ConsentForm> form, std::optional<ConsentError> loadError) {
            if (loadError) return LogError("loading the consent form", *loadError);
            // The form is loaded before this test, so a loaded form may go unshown.
            if (UserConsent::Status() != ConsentStatus::Required) return;
            form->Show([](std::optional<ConsentError> showError) {
                if (showError) LogError("showing the consent form", *showError);
            });
        });
    });
}

}  // namespace sk::shell
