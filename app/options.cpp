#include "app/options.h"

#include <charconv>

namespace sk::app {
namespace {
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

std::string Usage() {
    return "Usage: skirmora [options]\n"
           "  --headless          run without a window or sound, with fixed 1/60 s frames\n"
           "  --scene NAME        open scene NAME first\n"
           "  --autoplay          the hero fights by itself (a test and demo aid); a headless run\n"
           "                      stops when the battle ends and reports its result\n"
           "  --frames N          stop after N frames (headless runs default to 600, or five\n"
           "                      minutes of play with --autoplay)\n"
           "  --seed S            seed the random generator (same seed, same game)\n"
           "  --screenshot FILE   save the last frame as a PNG file\n"
           "  --window-size WxH   pixels of the window or the headless picture (1280x720)\n"
           "  --profile PATH      use the profile file PATH instead of the one in the data folder\n"
           "  --export-profile FILE  write every profile key to the JSON file FILE and stop\n"
           "  --import-profile FILE  replace the profile with the JSON file FILE and stop\n"
           "                      (the profile it replaces is exported next to it first)\n"
           "  --input FILE        replay the input events of FILE (one JSON object a line,\n"
           "                      see README); a recording's seed and scene are used unless given\n"
           "  --record FILE       write your input to FILE in the --input format\n"
           "                      (with --input or --record every frame is exactly 1/60 s)\n"
           "  --help              show this text\n"
           "  --version           show the version\n"
           "A headless run ends by printing one line of JSON: scene, frames, seed and a digest of\n"
           "every object's transform, so that two runs can be compared, and the scene open at the\n"
           "end (scene_end); with --autoplay also the\n"
           "result (victory, defeat, or none when the frame limit came first) and its game seconds.\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                r.error = a + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--autoplay") o.autoplay = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--scene") {
            if (auto* v = value("a scene name")) o.scene = *v;
        } else if (a == "--frames") {
            if (auto* v = value("a number of frames")) {
                long n = 0;
                if (!ParseNumber(*v, n) || n < 0) r.error = "--frames needs a whole number of frames, not \"" + *v + "\"";
                else o.frames = n;
            }
        } else if (a == "--seed") {
            if (auto* v = value("a number")) {
                uint64_t s = 0;
                if (!ParseNumber(*v, s)) r.error = "--seed needs a non-negative whole number, not \"" + *v + "\"";
                else o.seed = s;
            }
        } else if (a == "--window-size") {
            if (auto* v = value("a size such as 1560x720")) {
                size_t x = v->find('x');
                int w = 0, h = 0;
                if (x == std::string::npos || !ParseNumber(v->substr(0, x), w) || !ParseNumber(v->substr(x + 1), h) ||
                    w < 160 || h < 120 || w > 8192 || h > 8192)
                    r.error = "--window-size needs WIDTHxHEIGHT in pixels (160x120 to 8192x8192), not \"" + *v + "\"";
                else o.width = w, o.height = h;
            }
        } else if (a == "--screenshot") {
            if (auto* v = value("a file name")) o.screenshot = *v;
        } else if (a == "--profile") {
            if (auto* v = value("a file path")) o.profile = *v;
        } else if (a == "--export-profile") {
            if (auto* v = value("a file name")) o.exportProfile = *v;
        } else if (a == "--import-profile") {
            if (auto* v = value("a file name")) o.importProfile = *v;
        } else if (a == "--input") {
            if (auto* v = value("a file name")) o.input = *v;
        } else if (a == "--record") {
            if (auto* v = value("a file name")) o.record = *v;
        } else {
            r.error = "unknown option \"" + a + "\"";
        }
        if (!r.error.empty()) return r;
    }
    if (!o.exportProfile.empty() && !o.importProfile.empty())
        r.error = "--export-profile and --import-profile cannot be used together";
    return r;
}

}  // namespace sk::app
