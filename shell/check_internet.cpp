/*
 * Polls one web fetch from the frame update without blocking, and starts another when the
 * countdown runs out and none is still out.
 */
#include "shell/check_internet.h"

#include "platform/scene/time.h"
#include "platform/services/settings.h"

namespace sk::shell {

// A 200 with an empty body also gives "", so Update counts it as no answer.
std::string CheckInternet::ProbeText(const WebResponse& r) {
    if (!r.error.empty() || r.status < 200 || r.status > 298) return "";
    return r.body.substr(0, 80);
}

void CheckInternet::Update() {
    if (std::optional<WebResponse> answer = pending_.Poll()) InternetStatus = !ProbeText(*answer).empty();
    timer -= Time::delta();
    if (timer >= 0) return;
    timer = kEvery;
    std::string url = Settings::Get("connectivityProbeUrl", "");
    if (url.empty() || pending_.started()) return;
    pending_ = WebRequest::Get(url, Settings::Get("probeTimeout", kTimeout, kMinTimeout, kMaxTimeout));
}

}  // namespace sk::shell
