// The consent form the player answers: a card over everything asking whether advertisements may
// be personalised, with the buttons "b_consentAgree" and "b_consentDecline". The game waits
// behind it (time scale 0) until it is answered, as behind the invitation pop-up.
#pragma once
#include "platform/services/user_consent.h"

namespace sk::shell {

inline constexpr const char* kConsentDialogName = "ConsentDialog";

// Makes this dialog the consent service's form.
void InstallConsentDialog();
// Puts the dialog up in the current scene; `answer` hears the choice, or nullopt when the
// dialog goes with its scene unanswered.
void ShowConsentDialog(UserConsent::Answer answer);

}  // namespace sk::shell
