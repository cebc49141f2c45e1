// Any bytes as an --input script: loading never crashes or hangs, a refusal is one line naming
// the file, and an accepted script holds only events the player could make, in frame order.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "app/input_script.h"
#include "platform/core/log.h"
#include "tests/fuzz/fuzz_target.h"

// Writes the bytes to a scratch file, loads it as an input script and checks whichever of two
// outcomes comes back. A non-empty load.error ends the run once its text has been checked;
// otherwise the events are walked once, with the previous frame and line carried along to prove
// their order. The scratch name holds the process id, so fuzzing processes running side by side do
// not overwrite each other's file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace sk;
    using app::ScriptEvent;
    static bool quiet = (log::SetConsoleLevel(static_cast<LogLevel>(3)), true);
    (void)quiet;
    const std::string path = "/tmp/sk-script-fuzz-" + std::to_string(::getpid()) + ".jsonl";
    FILE* f = std::fopen(path.c_str(), "wb");
    FUZZ_CHECK(f);
    FUZZ_CHECK(std::fwrite(data, 1, size, f) == size);
    std::fclose(f);
    app::ScriptLoad load = app::LoadInputScript(path);
    std::remove(path.c_str());
    if (!load.error.empty()) {
        FUZZ_CHECK(load.error.rfind(path, 0) == 0);
        FUZZ_CHECK(load.error.find('\n') == std::string::npos);
        return 0;
    }
    long frame = 0;
    int line = 0;
    for (const ScriptEvent& e : load.script.events) {
        FUZZ_CHECK(e.frame >= frame && e.frame <= app::kMaxScriptFrame);
        FUZZ_CHECK(e.line > line);
        frame = e.frame;
        line = e.line;
        FUZZ_CHECK(e.hold >= 1 && e.hold <= 1000000);
        switch (e.kind) {
            case ScriptEvent::Kind::Press: FUZZ_CHECK(!e.object.empty()); break;
            case ScriptEvent::Kind::Tap:
                FUZZ_CHECK(e.point.x >= 0 && e.point.y >= 0 && e.point.x <= app::kScriptView.x && e.point.y <= app::kScriptView.y);
                break;
            case ScriptEvent::Kind::Stick: FUZZ_CHECK(std::isfinite(e.point.x) && std::isfinite(e.point.y)); break;
            case ScriptEvent::Kind::Button: FUZZ_CHECK(e.button == 1 || e.button == 2); break;
            case ScriptEvent::Kind::Key: FUZZ_CHECK(e.key != Key::None); break;
            case ScriptEvent::Kind::Text: break;
        }
    }
    return 0;
}
