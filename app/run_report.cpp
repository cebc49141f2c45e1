/*
 * Turns the engine's state at the end of a run into a report and one line of JSON. MakeReport
 * fills the fields every run has and leaves the rest at their defaults. ToJson then uses the flags
 * and empty strings in the report to choose which groups of keys to print.
 */
#include "app/run_report.h"

#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/scene/engine.h"

namespace sk::app {
namespace {
// `h` carries over between calls, so the result depends on the order in which values are fed in.
struct Fnv {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    }
    void Float(float f) {
        // Hashing the raw bits means the smallest difference shows, and even 0.0 and -0.0 give
        // different digests.
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        Bytes(&bits, sizeof bits);
    }
};
}  // namespace

uint64_t TransformDigest(const Engine& engine) {
    Fnv f;
    for (const auto& o : engine.objects()) {
        // Skips the same empty slots and dying objects that MakeReport leaves out of its count.
        if (!o || o->destroyPending()) continue;
        const Transform& t = o->transform();
        f.Bytes(o->name.data(), o->name.size());
        bool active = o->activeInHierarchy();
        f.Bytes(&active, 1);
        Vec2 p = t.position(), s = t.lossyScale();
        f.Float(p.x);
        f.Float(p.y);
        f.Float(t.rotation());
        f.Float(s.x);
        f.Float(s.y);
    }
    return f.h;
}

RunReport MakeReport(const Engine& engine, long frames, uint64_t seed) {
    RunReport r;
    // Both names are the scene open at this call; they differ only if the caller changes one
    // afterwards.
    r.scene = engine.sceneName();
    r.sceneEnd = engine.sceneName();
    r.frames = frames;
    r.seed = seed;
    r.gameSeconds = engine.gameTime();
    for (const auto& o : engine.objects()) r.objects += o && !o->destroyPending();
    r.digest = TransformDigest(engine);
    return r;
}

std::string ToJson(const RunReport& r) {
    // Sixteen hex digits and the closing null.
    char hex[17];
    // Written as padded text, since many JSON readers would round a 64-bit number. 255 becomes
    // "00000000000000ff".
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(r.digest));
    // The ordered type prints keys as inserted; the plain one would sort them.
    nlohmann::ordered_json j;
    j["scene"] = r.scene;
    j["scene_end"] = r.sceneEnd;
    j["frames"] = r.frames;
    j["seed"] = r.seed;
    // Rounds to thousandths: 12.34567 becomes 12.346.
    j["game_seconds"] = std::round(r.gameSeconds * 1000.0) / 1000.0;
    j["objects"] = r.objects;
    j["digest"] = hex;
    if (!r.screenshot.empty()) j["screenshot"] = r.screenshot;
    if (!r.result.empty()) {
        j["result"] = r.result;
        j["battle_seconds"] = std::round(r.battleSeconds * 100.0) / 100.0;
    }
    if (r.stats) {
        j["frame_ms_p50"] = std::round(r.frameMsP50 * 1000.0) / 1000.0;
        j["frame_ms_p99"] = std::round(r.frameMsP99 * 1000.0) / 1000.0;
        // Nested, so drawn frames add nothing unless `stats` is set too.
        if (r.drawn) {
            j["present_ms_p99"] = std::round(r.presentMsP99 * 1000.0) / 1000.0;
            j["overdraw"] = std::round(r.overdraw * 100.0) / 100.0;
        }
        j["peak_rss_mb"] = std::round(r.peakRssMb * 10.0) / 10.0;
    }
    if (r.duel) {
        j["rounds"] = r.rounds;
        j["left_wins"] = r.leftWins;
        j["right_wins"] = r.rightWins;
        // Made an array explicitly, so that a duel with no finished round prints [] and not null.
        nlohmann::ordered_json seconds = nlohmann::ordered_json::array();
        for (float s : r.roundSeconds) seconds.push_back(std::round(s * 100.0) / 100.0);
        j["round_seconds"] = seconds;
        j["round_ends"] = r.roundEnds;
        j["portal_carries"] = r.portalCarries;
        j["portal_passes"] = r.portalPasses;
        j["axe_throws"] = r.axeThrows;
        j["axe_returns"] = r.axeReturns;
        if (r.practice > 0) j["practice"] = r.practice;
    }
    if (r.survival) {
        j["survival_score"] = r.survivalScore;
        j["survival_seconds"] = std::round(r.survivalSeconds * 100.0) / 100.0;
        j["knockouts"] = r.knockouts;
    }
    // Without an indent dump() stays on one line. It throws if a string, such as a file name, is
    // not valid UTF-8.
    return j.dump();
}

}  // namespace sk::app
