/*
 * Keeps the consent status in memory and the player's answer in the settings. RequestInfoUpdate
 * has to succeed first: it derives the status, without which LoadForm gives no form. Show passes
 * the presenter a callback, through which the answer reaches the settings, the status and the
 * caller. PersonalisedAdsAllowed reads the settings directly, so it does not depend on that order.
 */
#include "platform/services/user_consent.h"

#include "platform/core/log.h"
#include "platform/services/settings.h"

namespace sk {
namespace {
constexpr const char* kRequiredKey = "adConsentRequired";
constexpr const char* kAnswerKey = "adConsentPersonalised";

struct State {
    ConsentStatus status = ConsentStatus::Unknown;
    UserConsent::Presenter presenter;
    std::optional<std::string> updateError;
    bool showing = false;
};
State& S() {
    static State s;
    return s;
}

// The key's presence counts, not its value: a stored false is Obtained too.
ConsentStatus StoredStatus() {
    if (!Settings::Get(kRequiredKey, true)) return ConsentStatus::NotRequired;
    return Settings::Has(kAnswerKey) ? ConsentStatus::Obtained : ConsentStatus::Required;
}
}  // namespace

const char* ConsentStatusName(ConsentStatus s) {
    switch (s) {
        case ConsentStatus::Required: return "required";
        case ConsentStatus::NotRequired: return "notRequired";
        case ConsentStatus::Obtained: return "obtained";
        case ConsentStatus::Unknown: break;
    }
    return "unknown";
}

void UserConsent::RequestInfoUpdate(ConsentDone done) {
    State& s = S();
    // A simulated failure leaves the status as it was, so an earlier successful update still
    // counts.
    if (s.updateError) {
        if (done) done(ConsentError{*s.updateError});
        return;
    }
    s.status = StoredStatus();
    if (done) done(std::nullopt);
}

bool UserConsent::IsFormAvailable() { return S().status != ConsentStatus::Unknown && S().presenter != nullptr; }

void UserConsent::LoadForm(std::function<void(std::shared_ptr<ConsentForm>, std::optional<ConsentError>)> done) {
    if (!done) return;
    if (!IsFormAvailable()) {
        done(nullptr, ConsentError{S().status == ConsentStatus::Unknown ? "the consent information was not updated first"
                                                                         : "no consent form is available"});
        return;
    }
    // The constructor is private to this friend class, so std::make_shared could not call it.
    done(std::shared_ptr<ConsentForm>(new ConsentForm()), std::nullopt);
}

void ConsentForm::Show(ConsentDone dismissed) {
    State& s = S();
    auto fail = [&](const char* why) {
        if (dismissed) dismissed(ConsentError{why});
    };
    if (shown_) return fail("a consent form is shown only once; load a new one");
    if (s.showing) return fail("a consent form is already on screen");
    if (!s.presenter) return fail("no consent form is available");
    // Both flags are set before the presenter runs because it may answer inside the call; setting
    // `showing` afterwards would leave it true and block every later form.
    shown_ = true;
    s.showing = true;
    // Captures `dismissed` by value and not the form, which may therefore be released before the
    // answer comes.
    s.presenter([dismissed](std::optional<bool> personalised) {
        State& st = S();
        if (!st.showing) return;  // a second answer from the same form
        // Cleared before `dismissed` runs, so that callback can show another form.
        st.showing = false;
        // A form closed unanswered changes neither setting nor status, and `dismissed` still gets
        // no error.
        if (personalised) {
            Settings::Set(kAnswerKey, *personalised);
            Settings::Save();  // on failure the answer still holds for this run (logged)
            st.status = ConsentStatus::Obtained;
            log::Info("consent: personalised advertising ", *personalised ? "agreed to" : "declined");
        }
        if (dismissed) dismissed(std::nullopt);
    });
}

ConsentStatus UserConsent::Status() { return S().status; }

bool UserConsent::PersonalisedAdsAllowed() {
    if (!Settings::Get(kRequiredKey, true)) return true;
    // Until an answer is stored, required consent counts as not given.
    return Settings::Get(kAnswerKey, false);
}

void UserConsent::SetPresenter(Presenter presenter) { S().presenter = std::move(presenter); }
void UserConsent::SimulateUpdateError(std::optional<std::string> message) { S().updateError = std::move(message); }
// A simulated update error outlives this; SimulateUpdateError(nullopt) clears it.
void UserConsent::Reset() {
    S().status = ConsentStatus::Unknown;
    S().presenter = nullptr;
    S().showing = false;
}

}  // namespace sk
