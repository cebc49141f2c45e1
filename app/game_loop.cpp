#include "app/game_loop.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "app/ad_closer.h"
#include "app/frame_stats.h"
#include "app/input_recorder.h"
#include "app/input_script.h"
#include "app/layout_report.h"
#include "arena/autoplay.h"
#include "arena/main_config.h"
#include "duel/duel_launch.h"
#include "platform/audio/audio_system.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/input/input_system.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"
#include "platform/services/ad_network.h"
#include "platform/services/application.h"
#include "platform/services/local_notifications.h"
#include "platform/services/notification_delivery.h"
#include "platform/services/url_opener.h"
#include "profile/player_profile.h"
#include "shell/mix.h"
#include "shell/player_settings.h"
#include "shell/persistent_services.h"
#include "shell/profile_notice_banner.h"

namespace sk::app {
namespace {
constexpr long kHeadlessDefaultFrames = 600;
}  // namespace

LoopResult RunGame(const Options& options, uint64_t seed, const std::string& firstScene, const InputScript* script) {
    LoopResult result;
    Engine engine(EngineConfig{seed});
    AudioSystem::SetHeadless(options.headless);
    UrlOpener::SetRecordOnly(options.headless);  // nobody is at the screen to see a browser open
    LocalNotifications::SetRecordOnly(options.headless);
    engine.GetSystem<NotificationDelivery>();     // reminders that fall due while the game runs
    Renderer& renderer = engine.GetSystem<Renderer>();
    InputSystem& input = engine.GetSystem<InputSystem>();
    RenderConfig rc;
    rc.headless = options.headless;
    rc.width = options.windowWidth;
    rc.height = options.windowHeight;
    rc.artCacheFolder = paths::DataFolder() + "/cache";  // the first frame of the next start needs no rasterising
    rc.exactArt = options.headless;  // a headless run draws one frame at most
    if (!renderer.Open(rc)) {
        log::Error("no window could be opened; try --headless");
        result.exitCode = 1;
        return result;
    }

    arena::SetAutoplay(options.autoplay);
    duel::SetDuelLaunch({.autoplay = options.autoplay, .map = options.duelMap, .aiLeft = options.aiLeft,
                         .aiRight = options.aiRight, .rounds = options.rounds, .weaponLeft = options.weaponLeft,
                         .weaponRight = options.weaponRight, .accessoryLeft = options.accessoryLeft,
                         .accessoryRight = options.accessoryRight,
                         .practice = options.duelPractice,
                         .controlsCard = !options.autoplay,
                         .matchLength = options.duelMatch,
                         .maps = options.leagueMaps});
    shell::CreatePersistentServices();  // analytics and advertising live for the whole run
    shell::ApplyPlayerSettings();       // the volume and fullscreen chosen on the settings screen
    shell::UseMix(shell::MixPart::Menu);
    shell::InstallButtonClicks();
    shell::ShowProfileNotice(PlayerProfile::Notice());  // a damaged profile is told on the first screen
    if (!engine.LoadSceneNow(firstScene)) {
        log::Error("--scene takes one of: firstScene, MainMenu, TrainingRoom, 1 to 24, 1Survival to 5Survival, 1multiplayer1v1, "
                   "1multiplayer5, 1multiplayer5nw (up to 5...), Menu, DuelArena, Sandbox, EventsCheck");
        result.exitCode = 2;
        return result;
    }

    std::optional<ScriptPlayer> player;
    if (script) player.emplace(*script);
    std::optional<InputRecorder> recorder;
    if (!options.record.empty()) recorder.emplace(options.record, seed, firstScene);
    // Replays and recordings need frames of one fixed length to come out the same.
    const bool fixedFrames = options.headless || player || recorder;

    long headlessFrames = options.autoplay ? kAutoplayDefaultFrames : kHeadlessDefaultFrames;
    long limit = options.frames >= 0 ? options.frames : options.headless ? headlessFrames : -1;
    bool wantShot = !options.screenshot.empty();
    long frames = 0;
    long endedAt = -1;  // frame on which an autoplay battle ended
    // An arena battle's referee is made with its scene, so a scene loaded without one ends no
    // battle: the search for it (by name, through every object) is made once per scene, not
    // every frame of a duel.
    long refereeCheckedAt = -1;
    bool hasReferee = false;
    FrameTimes frameTimes, presentTimes, overdraw;
    AdCloser adCloser;  // with --autoplay nobody else is there to close an advertisement
    // A window whose present does not wait for the display is paced at the display's rate (or
    // --fps), so an idle screen does not spin a core.
    const int fps = options.fps > 0 ? options.fps : renderer.displayRefreshRate();
    bool paced = !options.headless && (options.fps > 0 || !renderer.presentWaitsForVsync());
    // SDL's software renderer may report a vsync its window cannot give: the first frames show
    // whether presenting waits, and the loop paces itself when they come faster than the display.
    constexpr int kProbeFrames = 30;
    int probed = 0, fastFrames = 0;
    auto lastShown = std::chrono::steady_clock::now();
    const auto period = std::chrono::nanoseconds(1000000000LL / std::max(1, fps));
    const auto fixedPeriod = options.fps > 0 ? period : std::chrono::nanoseconds(16666667);
    auto last = std::chrono::steady_clock::now();
    auto paceAt = last;
    while (limit < 0 || frames < limit) {
        float dt = kHeadlessFrame;
        if (!fixedFrames) {
            if (paced) {
                paceAt = std::max(paceAt + period, std::chrono::steady_clock::now() - period);
                std::this_thread::sleep_until(paceAt);
            }
            auto now = std::chrono::steady_clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
        } else if (!options.headless) {
            // Keep real time at 60 frames a second; a slow machine plays slower, never in bursts.
            last = std::max(last + fixedPeriod, std::chrono::steady_clock::now() - std::chrono::milliseconds(50));
            std::this_thread::sleep_until(last);
        }
        if (player) {
            std::string error = player->Feed(frames, engine, input);
            if (!error.empty()) {
                log::Error(error);
                result.exitCode = 1;
                break;
            }
        }
        // While a full-screen advertisement is up the game is paused, as a phone pauses the app.
        // The frame is timed for --stats only: the game's work, its drawing and the present
        // (where a software renderer draws), not the wait of the pacing.
        std::chrono::steady_clock::time_point workBegin;
        if (options.stats) workBegin = std::chrono::steady_clock::now();
        if (options.autoplay) adCloser.Frame(input);
        bool stepped = !AdNetwork::PumpWhilePaused(dt);
        if (stepped) engine.Frame(dt);
        double work = options.stats ? std::chrono::duration<double>(std::chrono::steady_clock::now() - workBegin).count() : 0;
        if (recorder && stepped) recorder->AfterFrame(frames, engine);  // a paused frame read no input
        ++frames;
        if (input.quitRequested() || Application::QuitRequested()) break;
        if (options.headless && options.autoplay && endedAt < 0) {
            if (refereeCheckedAt != engine.sceneLoads()) {
                refereeCheckedAt = engine.sceneLoads();
                hasReferee = arena::MainConfig::Find() != nullptr;
            }
            if (hasReferee && arena::CurrentOutcome().ended()) endedAt = frames;
        }
        bool battleOver = endedAt >= 0 && frames >= endedAt + kEndScreenFrames;
        if (options.headless && (duel::RoundsPlayed() >= options.rounds || duel::MatchDecided())) battleOver = true;
        bool lastFrame = battleOver || (limit >= 0 && frames == limit);
        // Headless runs draw only the frame that is saved; rendering never changes game state.
        if (!options.headless || (wantShot && lastFrame)) {
            renderer.Render();
            work += renderer.lastDrawSeconds() + renderer.lastPresentSeconds();
            if (!paced && !options.headless && !fixedFrames && probed < kProbeFrames) {
                auto shown = std::chrono::steady_clock::now();
                fastFrames += shown - lastShown < period * 8 / 10;
                lastShown = shown;
                if (++probed == kProbeFrames && fastFrames > kProbeFrames / 2) paced = true;
            }
            if (options.stats) {
                presentTimes.Add(renderer.lastPresentSeconds());
                overdraw.AddValue(renderer.lastOverdraw());
            }
        }
        if (options.stats) frameTimes.Add(work);
        if (battleOver) break;
    }
    if (wantShot) {
        if (options.headless && renderer.framesRendered() == 0) renderer.Render();
        if (renderer.SaveScreenshot(options.screenshot)) result.report.screenshot = options.screenshot;
        else result.exitCode = 1;
    }
    if (!options.layoutReport.empty() && !WriteLayoutReport(options.layoutReport, engine)) result.exitCode = 1;
    if (recorder && !recorder->Save() && result.exitCode == 0) result.exitCode = 1;
    std::string shot = result.report.screenshot;
    result.report = MakeReport(engine, frames, seed);
    result.report.scene = firstScene;
    result.report.screenshot = shot;
    if (options.stats) {
        result.report.stats = true;
        result.report.frameMsP50 = frameTimes.PercentileMs(50);
        result.report.frameMsP99 = frameTimes.PercentileMs(99);
        result.report.presentMsP99 = presentTimes.PercentileMs(99);
        result.report.overdraw = overdraw.PercentileMs(50);
        result.report.drawn = renderer.framesRendered() > 0;
        result.report.peakRssMb = PeakMemoryMb();
    }
    if (duel::DuelTally tally = duel::CurrentTally(); tally.started) {
        result.report.duel = true;
        result.report.rounds = tally.rounds;
        result.report.leftWins = tally.leftWins;
        result.report.rightWins = tally.rightWins;
        result.report.roundSeconds = tally.roundSeconds;
        result.report.roundEnds = tally.roundEnds;
        result.report.portalCarries = tally.portalCarries;
        result.report.portalPasses = tally.portalPasses;
        result.report.axeThrows = tally.axeThrows;
        result.report.axeReturns = tally.axeReturns;
        result.report.practice = tally.practice;
        result.report.survival = tally.survival;
        result.report.survivalScore = tally.survivalScore;
        result.report.survivalSeconds = tally.survivalSeconds;
        result.report.knockouts = tally.knockouts;
    }
    if (options.autoplay && !result.report.duel) {
        arena::BattleOutcome outcome = arena::CurrentOutcome();
        result.report.result = arena::ResultName(outcome.result);
        result.report.battleSeconds = outcome.seconds;
    }
    return result;
}

}  // namespace sk::app
