// The one analytics component (class-wide `inst`, on a persistent object): every report goes
// to the primary analytics service and is flushed at once.
#pragma once
#include <cstdint>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk::shell {

class AnalyticsManager final : public Component {
public:
    static inline Ref<AnalyticsManager> inst;

    // The message form records this whole number as its value: the event counts once.
    static constexpr int64_t kMessageValue = 1;

    int64_t lvlStartTime = 0;           // Unix seconds; carried, no report uses it
    bool newLvlStarted = true;
    int answerTries = 0;

    // The event with one parameter key = value, both text.
    void ReportEvent(const std::string& eventName, const std::string& key, const std::string& value);
    // The event without parameters.
    void ReportEvent(const std::string& eventName);
    // The event with one parameter named by `message`, valued kMessageValue.
    void ReportEvent(const std::string& eventName, const std::string& message);

private:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace sk::shell
