#include "arena/content/battle_scenes.h"

#include <algorithm>
#include <string>

#include "arena/arena_layers.h"
#include "arena/autoplay.h"
#include "arena/content/battle_music.h"
#include "shell/main_music.h"
#include "arena/camera_movement.h"
#include "arena/camera_shake.h"
#include "arena/content/arena_layouts.h"
#include "arena/content/battle_ads.h"
#include "arena/content/battle_offers.h"
#include "arena/content/battle_canvas.h"
#include "arena/content/battle_screens.h"
#include "arena/content/bot_templates.h"
#include "arena/content/fighter_template.h"
#include "arena/content/skin_table.h"
#include "arena/content/story_tuning.h"
#include "arena/content/tutorial_scenes.h"
#include "arena/content/weapon_catalogue.h"
#include "arena/content/weapon_scene_objects.h"
#include "arena/controll.h"
#include "arena/fight_focus.h"
#include "arena/game_manager.h"
#include "arena/main_config.h"
#include "arena/story_spawn_enemy.h"
#include "arena/survival_respawn.h"
#include "arena/weapon_collector.h"
#include "platform/audio/audio_system.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_registry.h"
#include "platform/scene/time.h"
#include "profile/player_profile.h"

namespace sk::arena {
namespace {

enum class Mode { Training, Story, Survival, Multi1v1, Multi5, Multi5nw };

struct SceneDef {
    std::string name;
    int buildIndex;
    Mode mode;
    int arena;    // 1..5
    int level;    // story level, or the arena's digit elsewhere
};

// Survival and the training room end only with the hero's death or the exit button.
constexpr int kNoVictory = 100000;

std::vector<SceneDef> SceneTable() {
    std::vector<SceneDef> v{{"TrainingRoom", 2, Mode::Training, 1, 0}};
    for (int n = 1; n <= 24; ++n) v.push_back({std::to_string(n), 100 + n, Mode::Story, (n - 1) % kArenaCount + 1, n});
    for (int k = 1; k <= 5; ++k) v.push_back({std::to_string(k) + "Survival", 200 + k, Mode::Survival, k, k});
    for (int k = 1; k <= 5; ++k) v.push_back({std::to_string(k) + "multiplayer1v1", 300 + k, Mode::Multi1v1, k, k});
    for (int k = 1; k <= 5; ++k) v.push_back({std::to_string(k) + "multiplayer5", 310 + k, Mode::Multi5, k, k});
    for (int k = 1; k <= 5; ++k) v.push_back({std::to_string(k) + "multiplayer5nw", 320 + k, Mode::Multi5nw, k, k});
    return v;
}

// How an opponent of a scene is made: its fighter and its mind. Story levels 1 to 16 and the
// training room take theirs from the story table; later story levels, multiplayer and survival
// from their tunings, which arm and dress the bot on creation.
struct OpponentPlan {
    FighterSetup fighter;
    BotSetup bot;
    int weapon = -1;   // a catalogue weapon lying at its feet when it enters
};

OpponentPlan Opponent(const SceneDef& s, int index, Vec2 at, Vec2 hero) {
    OpponentPlan o;
    FighterSetup& f = o.fighter;
    f.name = "Enemy" + std::to_string(index);
    f.position = at;
    f.facingLeft = at.x > hero.x;
    const int skins = std::max(SkinCount(), 2);
    switch (s.mode) {
        case Mode::Story: {
            const int L = s.level;
            o.bot.canDropWeapon = true;
            if (L > kLastTunedStoryLevel) {
                // Two opponents one after the other share the level's strength, as early.
                f.hp = kLateStoryBaseHp * (StoryLevelHasReserve(L) ? kReserveHpShare : 1.0f);
                o.bot.tuning = BotTuning::Story;
                break;
            }
            const StoryOpponent& row = StoryOpponentOf(L);
            f.hp = row.hp * (StoryLevelHasReserve(L) ? kReserveHpShare : 1.0f);
            f.skin = 1 + (L - 1 + index - 1) % (skins - 1);
            o.weapon = row.weapon;
            o.bot.difficulty = row.difficulty;
            o.bot.canDropWeapon = row.canDropWeapon;
            break;
        }
        case Mode::Multi1v1:
        case Mode::Multi5:
        case Mode::Multi5nw:
            f.hp = 100;
            o.bot.tuning = BotTuning::Multiplayer;
            o.bot.canDropWeapon = true;
            o.bot.mode5 = s.mode != Mode::Multi1v1;
            o.bot.noweapon = s.mode == Mode::Multi5nw;
            break;
        case Mode::Survival: break;  // survivalRespawn makes them from its template
        case Mode::Training: {
            const StoryOpponent& row = StoryOpponentOf(kTrainingRoomLevel);
            f.name = "Dummy" + std::to_string(index);
            f.hp = row.hp;
            f.regenHp = 3;  // heals a little: one beaten steadily still falls
            f.skin = index % skins;
            o.weapon = row.weapon;
            o.bot.difficulty = row.difficulty;
            o.bot.canDropWeapon = row.canDropWeapon;
            break;
        }
    }
    return o;
}

// Puts a story or training opponent's weapon at its feet when it enters (a reserve enters late),
// as the tunings do for the others: it picks the weapon up on first contact.
class WeaponAtFeet final : public Component {
public:
    int weapon = -1;
    void Awake() override {
        if (WeaponCollector* catalogue = WeaponCollector::Find(); catalogue && weapon >= 0)
            catalogue->SpawnCopy(std::min(weapon, catalogue->count() - 1), transform().position());
    }
};

GameObject* SpawnOpponent(const OpponentPlan& o) {
    Engine& engine = Engine::Current();
    engine.BeginBuild();
    GameObject* root = SpawnBot(o.fighter, o.bot);
    if (GameObject* body = FighterBody(root); body && o.weapon >= 0) body->AddComponent<WeaponAtFeet>()->weapon = o.weapon;
    engine.EndBuild();
    return root;
}

int OpponentCount(Mode m) {
    switch (m) {
        case Mode::Multi5:
        case Mode::Multi5nw: return 4;
        case Mode::Training: return 3;
        case Mode::Survival: return 0;  // survivalRespawn brings them one by one
        default: return 1;
    }
}

// Where story reserves and survival opponents enter: the arena's far ends.
constexpr float kEntryX = 36;

GameObject* EntryPoint(const char* name, float x) {
    GameObject* g = GameObject::Create(name);
    g->transform().SetPosition({x, kFloorTop + 2.6f});
    return g;
}

// The training room's dummies stand up again a few seconds after they fall.
class DummyRespawn final : public Component {
public:
    SceneDef scene;
    std::vector<Vec2> spawns;  // per entry of players
    std::vector<float> down;   // seconds each entry has been gone
    void Update() override {
        auto* config = gameObject()->GetComponent<MainConfig>();
        if (!config || config->players.empty()) return;
        down.resize(config->players.size(), 0);
        spawns.resize(config->players.size());
        for (size_t i = 1; i < config->players.size(); ++i) {
            bool gone = !config->players[i] || config->players[i] == config->players[0];
            if (!gone) {
                down[i] = 0;
                continue;
            }
            down[i] += Time::delta();
            if (down[i] < 3) continue;
            Vec2 hero = config->players[0] ? config->players[0]->transform().position() : Vec2{};
            GameObject* root = SpawnOpponent(Opponent(scene, static_cast<int>(i), spawns[i], hero));
            config->players[i] = FighterBody(root);
            if (auto* c = config->players[i] ? config->players[i]->GetComponent<Controll>() : nullptr) c->StartFight();
            down[i] = 0;
        }
    }
};

GameObject* PlaceCamera(const ArenaLayout& layout, Vec2 start) {
    GameObject* g = GameObject::Create("Main Camera");
    g->tag = "MainCamera";
    auto* cam = g->AddComponent<Camera>();
    cam->orthographicSize = layout.orthographicSize;
    cam->backgroundColor = layout.background;
    g->transform().SetPosition({std::clamp(start.x, layout.minX, layout.maxX), std::clamp(start.y, -6.0f, layout.maxY)});
    auto* follow = g->AddComponent<CameraMovement>();
    follow->minX = layout.minX;
    follow->maxX = layout.maxX;
    follow->maxY = layout.maxY;
    g->AddComponent<CameraShake>();
    return g;
}

void BuildBattle(const SceneDef& s) {
    // Hits play sounds from inside the physics step; the audio service must exist before it,
    // since a service made during the step would change the engine's list of services under it.
    Engine::Current().GetSystem<AudioSystem>();
    layers::ApplyArenaLayers();
    RegisterBattleScreens();
    GameManager::Ensure();
    const ArenaLayout& layout = ArenaLayoutOf(s.arena);
    const Vec2 heroAt = layout.spawns[0];
    GameObject* camera = PlaceCamera(layout, heroAt + Vec2{3, 4.5f});
    // The camera must be live (Camera::main) for the displays that hang on it: wake it now by
    // closing the scene's build batch for a moment.
    Engine& engine = Engine::Current();
    engine.EndBuild();
    engine.BeginBuild();
    BuildArena(s.arena);
    PlaceArenaContent();

    GameObject* configObj = GameObject::Create(MainConfig::kObjectName);
    auto* config = configObj->AddComponent<MainConfig>();
    config->StoryMode = s.mode == Mode::Story;
    config->survival = s.mode == Mode::Survival;
    config->multiplayerMode = s.mode == Mode::Multi1v1 || s.mode == Mode::Multi5 || s.mode == Mode::Multi5nw;
    config->deathForWin = (s.mode == Mode::Survival || s.mode == Mode::Training) ? kNoVictory : 0;

    FighterSetup heroSetup;
    heroSetup.position = heroAt;
    GameObject* hero = SpawnFighter(heroSetup);
    config->players.push_back(FighterBody(hero));
    PrepareBattle(hero, configObj);
    std::vector<Vec2> spawns{heroAt};
    for (int i = 1; i <= OpponentCount(s.mode); ++i) {
        Vec2 at = layout.spawns[static_cast<size_t>(i) % layout.spawns.size()];
        config->players.push_back(FighterBody(SpawnOpponent(Opponent(s, i, at, heroAt))));
        spawns.push_back(at);
    }
    if (s.mode == Mode::Story && StoryLevelHasReserve(s.level)) {
        // The reserve waits, hidden, for the first opponent's fall; both deaths win the level.
        GameObject* spawn1 = EntryPoint("spawn1", -kEntryX);
        GameObject* spawn2 = EntryPoint("spawn2", kEntryX);
        GameObject* reserve = SpawnOpponent(Opponent(s, 2, spawn2->transform().position(), heroAt));
        reserve->SetActive(false);
        auto* story = configObj->AddComponent<StorySpawnEnemy>();
        story->Enemys = {config->players[1], FighterBody(reserve)};
        story->spawn1 = spawn1;
        story->spawn2 = spawn2;
        config->deathForWin = 2;
    }
    if (s.mode == Mode::Survival) {
        EntryPoint("resp1", -kEntryX);
        EntryPoint("resp2", kEntryX);
        configObj->AddComponent<survivalRespawn>()->botPrefab = kSurvivalBotTemplate;
    }
    if (s.mode == Mode::Training) {
        auto* respawn = configObj->AddComponent<DummyRespawn>();
        respawn->scene = s;
        respawn->spawns = spawns;
    }

    PlaceWeaponSpawnPoint(layout.weaponSpawn);
    PlacePickupHint(layout.weaponSpawn);
    if (s.mode == Mode::Multi5nw) {
        if (WeaponCollector* weapons = WeaponCollector::Find()) {
            int n = 0;
            for (Vec2 at : layout.looseWeapons) weapons->SpawnCopy(std::min(n++, weapons->count() - 1), at);
        }
    }

    // The camera frames the hero with its nearest opponent: it starts on the focus and trails it.
    GameObject* focus = GameObject::Create("cameraFocus");
    focus->AddComponent<FightFocus>()->hero = config->players[0];
    Vec2 first = config->players.size() > 1 && config->players[1] ? config->players[1]->transform().position() : heroAt;
    Vec2 view = camera->GetComponent<Camera>()->viewSize();
    focus->transform().SetPosition(FightFocus::Frame(heroAt, &first, view));
    camera->transform().SetPosition({std::clamp(focus->transform().position().x, layout.minX, layout.maxX),
                                     std::clamp(focus->transform().position().y, -6.0f, layout.maxY)});
    if (auto* follow = camera->GetComponent<CameraMovement>()) follow->hero = focus;
    PlaceBattleCanvas();
    PlaceBattleAds(config->survival);
    // The first battles' lessons start the fight at once: the hints tell the player to move.
    const bool lesson = s.mode == Mode::Story && (s.level == 1 || s.level == 2) && TutorialWanted(s.level);
    // The first lesson plays on under the menu's music; the second starts the battle's itself.
    shell::PlaceMainMusic();
    PlaceBattleSound(s.arena, lesson);
    if (lesson) PlaceFightCountdown(kLessonCountdown);
    else PlaceFightCountdown();
    PlacePauseMenu();
    if (config->StoryMode) {
        PlaceReviveOffer();
        PlaceLevelCaption();
        PlaceStoryOffers(s.level, *config);
        PlaceOnlineUnlockNotice();
    }
    if (config->survival) PlaceKillCounter();
    if (lesson) {
        GameObject* opponent = config->players.size() > 1 ? config->players[1].get() : nullptr;
        if (s.level == 1) PlaceFirstTutorial(config->players[0].get(), opponent);
        else PlaceSecondTutorial(camera, config->players[0].get(), opponent);
    }
    // Last, so that the memory the screens leave behind is still free when the battle ends.
    KeepEndScreensReady();
}

}  // namespace

void RegisterBattleScenes() {
    RegisterBattleScreens();
    RegisterBotTemplates();
    for (const SceneDef& s : SceneTable()) SceneRegistry::Register(s.name, s.buildIndex, [s] { BuildBattle(s); });
}

std::vector<std::string> BattleSceneNames() {
    std::vector<std::string> names;
    for (const SceneDef& s : SceneTable()) names.push_back(s.name);
    return names;
}

std::string StartBattleScene() { return PlayerProfile::StorySceneName(18, 23); }

}  // namespace sk::arena
