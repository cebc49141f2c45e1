// The connectivity probe: every 50 seconds (the first on the first frame) it fetches the page of
// the "connectivityProbeUrl" setting and notes whether an answer came. The setting is empty by
// default, and then nothing is fetched and the status stays false. The fetch runs beside the
// game; no frame waits for it.
#pragma once
#include <string>

#include "platform/scene/component.h"
#include "platform/services/web_request.h"

namespace sk::shell {

class CheckInternet final : public Component {
public:
    float timer = 0;              // seconds to the next probe
    bool InternetStatus = false;  // the last probe had an answer
    static constexpr float kEvery = 50;
    // Seconds a probe may take: the "probeTimeout" setting, held within these bounds.
    static constexpr float kTimeout = 5, kMinTimeout = 0.5f, kMaxTimeout = 30;

    // What a probe gives: the first 80 characters of the body for a status from 200 to 298,
    // and "" otherwise or on any error.
    static std::string ProbeText(const WebResponse& r);
    bool probing() const { return pending_.started(); }  // a fetch is out

private:
    void Update() override;
    WebRequest pending_;
};

}  // namespace sk::shell
