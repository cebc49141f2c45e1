/*
 * Runs one battle from locked controls to the paid-out end screen. Awake finds the controls and
 * locks them, StartFight frees them and starts the fighters, and Update watches the death count,
 * passes tapped buttons to HitButton and runs the delay before the next level. Victory and Defeat
 * set gameEnd, which stops Update and Defeat from ending the battle again, then put a screen in
 * front of the camera and let its GetResources pay. When a chest dialog comes first, tempWin holds
 * the hidden victory screen until one of the dialog's buttons shows it.
 */
#include "arena/main_config.h"

#include <cstdint>
#include <string>

#include "arena/battle_services.h"
#include "arena/controll.h"
#include "arena/get_resources.h"
#include "arena/new_weapon_bonus.h"
#include "arena/stats.h"
#include "arena/tapped_button.h"
#include "arena/victory_main_prefab.h"
#include "arena/button_click_effect.h"
#include "arena/content/arena_sounds.h"
#include "profile/weapon_inventory.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/text_mesh.h"
#include "platform/render/ui/button.h"
#include "platform/scene/engine.h"
#include "platform/scene/prefab.h"
#include "platform/storage/store_transaction.h"
#include "profile/currency.h"
#include "profile/player_profile.h"
#include "shell/mix.h"

namespace sk::arena {
namespace {

const std::string& SceneName() { return Engine::Current().sceneName(); }

void DestroyNamed(const char* name) {
    if (GameObject* g = GameObject::Find(name)) Object::Destroy(g);
}

void SetInteractable(GameObject* g, bool on) {
    if (!g) return;
    for (Button* b : g->GetComponentsInChildren<Button>(true)) b->interactable = on;
}

// Climbs the given number of parents. The result is null when the chain ends sooner, so callers
// test it before moving or destroying anything.
Transform* Ancestor(GameObject* g, int levels) {
    Transform* t = &g->transform();
    for (int i = 0; i < levels && t; ++i) t = t->parent();
    return t;
}

}  // namespace

MainConfig* MainConfig::Find() {
    // Asked for every frame by several components: remember the scene's one referee.
    static Ref<MainConfig> cached;
    // The remembered one counts only while it is alive and active; otherwise the search by name
    // runs again. A failed search stores null, so the next call searches anew.
    if (MainConfig* c = cached.get(); c && !c->destroyPending() && c->gameObject()->activeInHierarchy()) return c;
    GameObject* g = GameObject::Find(kObjectName);
    MainConfig* c = g ? g->GetComponent<MainConfig>() : nullptr;
    cached = c;
    return c;
}

const MessageTable* MainConfig::messages() const {
    static const MessageTable table{
        {"StartFight", &MainConfig::StartFight},
        {"Victory", &MainConfig::Victory},
        {"Defeat", &MainConfig::Defeat},
        {"PauseStart", &MainConfig::PauseStart},
    };
    return &table;
}

// The joystick is looked up before it is switched off, and the reference is kept, so StartFight
// can switch it on again without a search.
void MainConfig::Awake() {
    services::FirstTimeGameplay();
    services::LevelStart();
    joy = GameObject::Find("Joystick");
    Canvas = GameObject::Find("Canvas");
    if (survival) t_death = GameObject::Find("t_death");
    releaseButton = GameObject::Find("releaseButton");
    AddToIntKey("numLvlPlayer", 1);
    if (joy) joy->SetActive(false);
    SetInteractable(releaseButton.get(), false);
}

void MainConfig::Start() {
    // With no target set, the battle is won when one fighter is left: 4 players need 3 deaths.
    if (deathForWin == 0) deathForWin = static_cast<int>(players.size()) - 1;
    int level = PlayerProfile::StoryLevel();
    // Compared as text, the form in which Victory stores the level.
    if (StoryMode && PlayerProfile::GetString("StoryLevel") == "3") PlayerProfile::SetInt("noads", 0);
    if (survival && level <= 2) PlayerProfile::SetInt("noads", 0);
    PlayerProfile::SetInt("continue", 0);
    StartRoutine(StartRoutineTimeScale());
}

Routine MainConfig::StartRoutineTimeScale() {
    services::HideBigBanner();
    co_await WaitSeconds(4);
    Time::SetTimeScale(1);
}

void MainConfig::Update() {
    battleSeconds += Time::delta();
    // 0 means idle. HitButton arms the timer with 0.001, frame times add up, and passing 1.6 loads
    // the level and makes it idle again.
    if (timerNextLevel > 0) {
        timerNextLevel += Time::delta();
        if (timerNextLevel > 1.6f) {
            LoadNextStoryLevel();
            timerNextLevel = 0;
        }
    }
    // A one-time request: clearing the flag keeps StartFight from running again on the next frame.
    if (startFight) {
        StartFight();
        startFight = false;
    }
    // Slots of fighters that are gone are pointed at players[0], so the list keeps its length and
    // holds no null while players[0] exists. A loop over the list can therefore meet players[0]
    // more than once.
    if (!players.empty() && players[0]) {
        for (auto& p : players)
            if (!p) p = players[0];
    }
    if (GameObject* button = TappedButton()) {
        // The feedback comes first because HitButton may destroy the button or the dialog it sits
        // in.
        ButtonClickEffect::Press(button);
        shell::PlayClick();
        HitButton(button);
    }
    if (survival && t_death) {
        if (auto* text = t_death->GetComponent<TextMesh>()) text->text = std::to_string(deathNum);
    }
    // deathNum can stay at the target for many frames; without the gameEnd test each of them would
    // pay out again. The test also keeps a win from following a defeat.
    if (deathNum == deathForWin && !gameEnd) Victory();
}

void MainConfig::LoadNextStoryLevel() {
    Engine::Current().LoadScene(PlayerProfile::StorySceneName(18, 23));
}

void MainConfig::StartFight() {
    if (joy) joy->SetActive(true);
    SetInteractable(releaseButton.get(), true);
    for (auto& p : players) {
        if (!p) continue;
        if (auto* c = p->GetComponent<Controll>()) c->StartFight();
    }
}

void MainConfig::HitButton(GameObject* button) {
    // Buttons are told apart by object name alone, so a renamed button does nothing here.
    // PauseKeys calls this too, with the pause card's "b_play".
    const std::string name = button->name;
    Engine& engine = Engine::Current();
    if (name == "b_rateIt") {
        PlayerProfile::SetInt("RateIts", 100);
        if (Canvas) Canvas->SetActive(true);
        services::OpenStorePage();
        Time::SetTimeScale(1);
        DestroyNamed("RateItPanel");
    } else if (name == "b_ratebad") {
        // Keeps the play-time counter as it stood at this press.
        PlayerProfile::SetInt("RateTimer", PlayerProfile::GetInt("bigTimer"));
        if (Canvas) Canvas->SetActive(true);
        Time::SetTimeScale(1);
        DestroyNamed("RateItPanel");
    } else if (name == "b_exit") {
        if (SceneName() == "TrainingRoom") services::SetMenuTraining();
        Time::SetTimeScale(1);
        engine.LoadScene("MainMenu");
        services::CallInterstitial();
        services::HideBigBanner();
    } else if (name == "b_play") {
        services::HideBigBanner();
        Time::SetTimeScale(1);
        // The height has to match kParkedY in the pause keys' code, which takes a card below 999
        // with time standing still as paused.
        if (GameObject* pause = GameObject::Find("pauseMenu")) pause->transform().SetLocalPosition({0, 999});
        if (Canvas) Canvas->SetActive(true);
    } else if (name == "b_nextLevel") {
        services::CallInterstitial();
        // Only arms the timer; Update loads the level about 1.6 seconds later. Until then the
        // screen, three parents up, is moved out of view rather than destroyed.
        timerNextLevel = 0.001f;
        if (Transform* screen = Ancestor(button, 3))
            screen->SetLocalPosition(screen->localPosition() + Vec2{9999, 0});
        services::HideBigBanner();
    } else if (name == "b_restart") {
        services::CallInterstitial();
        engine.LoadScene(engine.sceneIndex());
        services::HideBigBanner();
    } else if (name == "b_receive2") {
        services::WatchRewardedVideo(button);
    } else if (name == "b_receiveScroll") {
        services::WatchRewardedVideo(button);
        DestroyNamed("ChestOpenScrollInGame(Clone)");
        // With the chest dialog gone, the screen that Victory hid comes up; the three other chest
        // buttons below end the same way.
        if (tempWin) tempWin->SetActive(true);
    } else if (name == "b_destroyParent") {
        DestroyNamed("ChestOpenInGame(Clone)");
        if (tempWin) tempWin->SetActive(true);
    } else if (name == "b_equip") {
        inventory::EquipNewestItem();
        DestroyNamed("ChestOpenInGame(Clone)");
        if (tempWin) tempWin->SetActive(true);
    } else if (name == "b_destroyParent2") {
        DestroyNamed("ChestOpenScrollInGame(Clone)");
        if (tempWin) tempWin->SetActive(true);
    } else if (name == "b_notNeed" || name == "b_notNeedRevive") {
        // Both buttons close the dialog two parents up and let time run again. Turning down the
        // revive first deals the hero 1 damage; without a hero or its Stats the dialog still
        // closes.
        if (name == "b_notNeedRevive") {
            GameObject* hero = GameObject::Find(Stats::kHeroName);
            if (Stats* s = hero ? hero->GetComponent<Stats>() : nullptr) s->DoDamage(1, 1);
        }
        if (Transform* dialog = Ancestor(button, 2)) Object::Destroy(dialog->gameObject());
        Time::SetTimeScale(1);
    } else if (name == "b_receiveRevive") {
        Object::Destroy(button);
    }
}

void MainConfig::PauseStart() {
    if (Canvas) Canvas->SetActive(false);
    Camera* cam = Camera::main();
    GameObject* pause = GameObject::Find("pauseMenu");
    if (pause && cam) {
        // As a child of the camera at offset 0 the card sits in the middle of the current view,
        // wherever the fight has moved. Time is stopped below even when there is no card or
        // camera.
        pause->transform().SetParent(&cam->gameObject()->transform(), false);
        pause->transform().SetLocalPosition({0, 0});
    }
    Time::SetTimeScale(0);
    services::ShowBigBanner();
}

// Returns null when the template yields no object. Without a camera the screen stays where its
// template puts it.
GameObject* MainConfig::SpawnScreen(const std::string& templateName, const std::string& name) {
    Camera* cam = Camera::main();
    GameObject* screen = Prefabs::Instantiate(templateName);
    if (!screen) return nullptr;
    if (cam) {
        Transform& camT = cam->gameObject()->transform();
        screen->transform().SetPosition(camT.position());
        screen->transform().SetParent(&camT, true);
        screen->transform().SetLocalPosition({0, 0});
    }
    // Different templates end up under one name: a chest's own end screen is called
    // "victoryMainPrefab" as well.
    screen->name = name;
    return screen;
}

// Null at any missing link, in which case the battle still ends and is counted, but without a
// payout.
GetResources* MainConfig::RewardOf(GameObject* screen) {
    if (!screen) return nullptr;
    // The arena:: prefix is needed because the member victoryMainPrefab, a template name, hides
    // the type of the same name.
    auto* vm = screen->GetComponent<arena::victoryMainPrefab>();
    if (!vm || !vm->resurces) return nullptr;
    return vm->resurces->GetComponent<GetResources>();
}

namespace {
// The victory screen the chest dialog holds back: its weapon chest's, else its scroll chest's.
std::string ChestEndScreenTemplate(GameObject* dialog) {
    if (dialog) {
        if (auto* bonus = dialog->GetComponent<NewWeaponBonus>()) return bonus->endLevelPref;
        if (auto* scroll = dialog->GetComponent<NewWeaponBonusScroll>()) return scroll->endLevelPref;
    }
    // Reached without a dialog, or with one that carries neither kind of chest.
    log::Warn("MainConfig: no chest dialog \"Dialog\" with a victory screen; showing the plain one");
    return "victoryMainPrefab";
}
}  // namespace

void MainConfig::Victory() {
    if (!gameEnd) sounds::Victory();
    services::LevelWin();
    gameEnd = true;
    // The level, the counters and every payout reach the profile together or not at all.
    StoreTransaction transaction(PlayerProfile::Store());
    PlayerProfile::SetInt("lastWin", 1);
    if (GameObject* c = GameObject::Find("Canvas")) c->SetActive(false);

    GameObject* screen = nullptr;
    // Without its dialog the held-back screen would never come up: show it directly.
    GameObject* dialog = victoryMainPrefab == "Dialog" ? GameObject::FindIncludingInactive("Dialog") : nullptr;
    if (!dialog) {
        screen = SpawnScreen(victoryMainPrefab == "Dialog" ? ChestEndScreenTemplate(nullptr) : victoryMainPrefab,
                             "victoryMainPrefab");
        victoryPanel = screen;
    } else {
        dialog->SetActive(true);
        screen = SpawnScreen(ChestEndScreenTemplate(dialog), "victoryMainPrefab");
        tempWin = screen;
    }
    GetResources* reward = RewardOf(screen);

    if (StoryMode) {
        // The level goes up before StoryModeRes reads it: winning level 10 stores 11 and draws
        // 1550 to 3100 gold. INT32_MAX stays as it is, since adding 1 would overflow.
        const int32_t level = PlayerProfile::StoryLevel();
        PlayerProfile::SetIntText("StoryLevel", level == INT32_MAX ? level : level + 1);
        if (reward) reward->StoryModeRes();
        // The chest weapon comes with the level it was won on, not when its chest opens.
        if (auto* bonus = dialog ? dialog->GetComponent<NewWeaponBonus>() : nullptr) bonus->Award();
        // Tests the level just raised, so it holds after winning level 10; the exact match keeps
        // later wins from announcing it again.
        if (PlayerProfile::GetString("StoryLevel") == "11") {
            services::ShowOnlineUnlocked(GameObject::Find("t_onlineUnlocked"));
            PlayerProfile::SetInt("showOnline", 1);
        }
    }
    if (multiplayerMode) {
        AddToIntKey("wins", 1);
        // The upper bound is excluded, so a win adds 9 to 21.
        AddToIntKey("rank", Random::RangeInt(9, 22));
        if (reward) reward->MultiplayerModeRes(1);
        // A value of 14 may still grow, so wins carry winCoef up to 15 and no further; Defeat
        // lowers it only while it is above 0.
        if (PlayerProfile::GetInt("winCoef") <= 14) AddToIntKey("winCoef", 1);
    }
    // Hidden only after the payout: SavePref looks up the total texts with GameObject::Find,
    // which, unlike FindIncludingInactive, passes over inactive objects.
    if (tempWin) tempWin->SetActive(false);
}

void MainConfig::Defeat() {
    // A death after the victory (a burn still ticking) must not put a defeat over the win.
    if (gameEnd) return;
    sounds::Defeat();
    services::LevelFailed();
    StoreTransaction transaction(PlayerProfile::Store());  // the counters with the payout
    PlayerProfile::SetInt("lastWin", 0);
    gameEnd = true;
    if (GameObject* c = GameObject::Find("Canvas")) c->SetActive(false);
    GameObject* screen = SpawnScreen(defeatMainPrefab, "defeatMainPrefab");
    GetResources* reward = RewardOf(screen);
    // A loss leaves StoryLevel alone, so it is paid by the level just played.
    if (StoryMode && reward) reward->StoryModeResDefeat();
    if (multiplayerMode) {
        AddToIntKey("lose", 1);
        if (reward) reward->MultiplayerModeRes(2);
        if (PlayerProfile::GetInt("winCoef") > 0) AddToIntKey("winCoef", -1);
    }
    if (survival) {
        if (reward) reward->SurvivalModeRes(deathNum);
        // Keeps the best run: 7 deaths replace a stored 5, while an equal or lower count writes
        // nothing.
        if (PlayerProfile::GetInt("SurvDeath") < deathNum) PlayerProfile::SetInt("SurvDeath", deathNum);
    }
}

}  // namespace sk::arena
