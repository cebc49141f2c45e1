// What a headless run prints at its end: one JSON line with the scene, the frames run, the seed
// and a digest of every object's transform, so that two runs can be compared.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace sk {
class Engine;
}

namespace sk::app {

// FNV-1a over every live object in creation order: name, active flag and the exact bits of its
// world position, rotation and scale.
uint64_t TransformDigest(const Engine& engine);

struct RunReport {
    std::string scene;       // the scene the run opened with
    std::string sceneEnd;    // the scene open when it stopped
    long frames = 0;
    uint64_t seed = 0;
    double gameSeconds = 0;
    size_t objects = 0;
    uint64_t digest = 0;
    std::string screenshot;  // file written, or empty
    std::string result;      // autoplay: "victory", "defeat" or "none"; empty otherwise
    double battleSeconds = 0;  // autoplay: game seconds the battle took (so far, for "none")
    bool stats = false;        // --stats: the three figures below are printed
    double frameMsP50 = 0, frameMsP99 = 0;  // the game's work, drawing and present per frame, milliseconds
    bool drawn = false;                      // frames were drawn: the two figures below are printed
    double presentMsP99 = 0;                 // the present alone, milliseconds
    double overdraw = 0;                     // screens' worth of pixels drawn in a frame (median)
    double peakRssMb = 0;
    bool duel = false;         // a duel ran: the fields below are reported
    int rounds = 0, leftWins = 0, rightWins = 0;
    int practice = 0;          // the practice weapon of a practice duel (reported when not 0)
    std::vector<float> roundSeconds;
    std::vector<std::string> roundEnds;
    int portalCarries = 0, portalPasses = 0, axeThrows = 0, axeReturns = 0;
    bool survival = false;     // a survival run: its score, length and knock-outs are reported
    double survivalScore = 0, survivalSeconds = 0;
    int knockouts = 0;
};

RunReport MakeReport(const Engine& engine, long frames, uint64_t seed);
std::string ToJson(const RunReport& report);

}  // namespace sk::app
