// The user-consent service, in the shape of a consent SDK but local: it asks the player once
// whether advertising may be personalised and remembers the answer in the settings file
// ("adConsentPersonalised": true or false, present once answered). Whether consent is needed at
// all is the setting "adConsentRequired" (true by default: without knowing where the player is,
// asking is the careful choice).
//
// The service draws nothing: the form is whatever the presenter hook builds, and the presenter
// calls `answer` when the player has chosen (or `answer(std::nullopt)` when the form went away
// unanswered). Every callback runs at once, inside the call that caused it or the answer.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace sk {

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };
const char* ConsentStatusName(ConsentStatus s);  // "unknown", "required", "notRequired", "obtained"

struct ConsentError {
    std::string message;
};
using ConsentDone = std::function<void(std::optional<ConsentError>)>;

class ConsentForm {
public:
    // Shows the form; `dismissed` runs once the player has answered or the form went away.
    void Show(ConsentDone dismissed);

private:
    friend class UserConsent;
    ConsentForm() = default;
    bool shown_ = false;
};

class UserConsent {
public:
    using Answer = std::function<void(std::optional<bool> personalised)>;
    using Presenter = std::function<void(Answer answer)>;

    // Reads the settings; the status is Unknown until this has run.
    static void RequestInfoUpdate(ConsentDone done);
    static bool IsFormAvailable();  // after an update: a presenter is set
    static void LoadForm(std::function<void(std::shared_ptr<ConsentForm>, std::optional<ConsentError>)> done);
    static ConsentStatus Status();
    // Whether advertising may be personalised: consent not needed, or given and agreed to.
    static bool PersonalisedAdsAllowed();

    static void SetPresenter(Presenter presenter);
    // Tests: the next updates fail with this message (nullopt: they succeed again).
    static void SimulateUpdateError(std::optional<std::string> message);
    static void Reset();  // forgets the status (not the stored answer) and the presenter
};

}  // namespace sk
