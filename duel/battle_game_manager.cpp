#include "duel/battle_game_manager.h"

#include <algorithm>

#include "duel/duel_launch.h"
#include "duel/duel_sounds.h"
#include "duel/game_begin_manager.h"
#include "duel/menu/accessory_catalogue.h"
#include "duel/new_skin_notice.h"
#include "duel/menu/skin_manager.h"
#include "duel/transition_scene.h"
#include "duel/weapons/practice.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "profile/player_profile.h"

namespace sk::duel {

Ref<BattleGameManager> BattleGameManager::instance;
Color BattleGameManager::colrofPlayer = BattleGameManager::palette[12];
Color BattleGameManager::colrofEnemy = BattleGameManager::palette[10];

// The order matters: randomColr picks by index and starts the first player at 4 to pass over the
// first four entries.
const std::array<Color, 15> BattleGameManager::palette{{
    {1, 1, 1},       {0.8f, 0.8f, 0.8f}, {0.1f, 0.2f, 0.5f}, {0.4f, 0, 0},      {0, 1, 1},
    {1, 0.7f, 0},    {0, 0, 0},          {1, 1, 0},          {0.5f, 1, 0.5f},   {1, 0.7f, 1},
    {1, 0, 0},       {0, 1, 0},          {0, 0, 1},          {0.5f, 0, 0.5f},   {1, 0, 1},
}};

const MessageTable BattleGameManager::kMessages{
    {"play1", &BattleGameManager::play1},
    {"play2", &BattleGameManager::play2},
    {"playSurvival", &BattleGameManager::playSurvival},
    {"randomColr", &BattleGameManager::randomColr},
    {"AddSkinRandom", &BattleGameManager::AddSkinRandom},
};

BattleGameManager* BattleGameManager::Ensure() {
    if (BattleGameManager* m = instance.get()) return m;
    GameObject* g = GameObject::Create(kObjectName);
    auto* m = g->AddComponent<BattleGameManager>();
    if (!instance) instance = m;  // Awake may wait for the scene's build batch
    return m;
}

void BattleGameManager::Awake() {
    if (instance && instance.get() != this) {
        Object::Destroy(gameObject());
        return;
    }
    instance = this;
    Engine::Current().DontDestroyOnLoad(gameObject());
    LeftUser = true;
    SkinNumber = PlayerProfile::GetInt("skin");
    // A veteran of the survival course who never unlocked a skin gets a set for this run.
    if (SkinNumber == 1 && PlayerProfile::GetFloat("HighScore") > 5) SkinNumber = kSkinsUnlockedByScore;
    const DuelLaunch& launch = Launch();
    if (launch.map >= 0) map = launch.map;
    if (launch.map == GameBeginManager::kSurvivalCourse) Survival = true;
    // A round's end notes its length and cause: room for a long run keeps that off the heap.
    // (Capped: --rounds may ask for two billion, which is no reason to claim gigabytes up front.)
    const size_t roundsRoom = static_cast<size_t>(std::clamp(launch.rounds, 64, 4096));
    roundSeconds.reserve(roundsRoom);
    roundEnds.reserve(roundsRoom);
    if (launch.matchLength >= 0) matchLength = launch.matchLength;
    roundMaps.reserve(roundsRoom);
    roundWinners.reserve(roundsRoom);
    roundUltimates.reserve(roundsRoom);
    if (launch.aiRight >= 0) AiLevel = launch.aiRight;
    AiLevelGauche = launch.aiLeft >= 0 ? launch.aiLeft : AiLevel;
    if (launch.weaponLeft >= 0) weaponB = launch.weaponLeft;
    if (launch.weaponRight >= 0) weaponR = launch.weaponRight;
    if (practice::Find(launch.practice)) {
        practice = launch.practice;
        OnePlayer = false;  // the practice duel is for two humans
    }
    AccesorieB = WearableOr(launch.accessoryLeft, AccesorieB);
    AccesorieR = WearableOr(launch.accessoryRight, AccesorieR);
    clickSound = sounds::Click();
    ButtonPress1 = sounds::ButtonPress();
    successSound = sounds::Success();
    youwin = sounds::YouWin();
    youlose = sounds::YouLose();
}

// A negative number keeps the current accessory silently, while an unknown or locked one keeps it
// and leaves a log line. The cape, number 7, needs bit 13 of the mask.
int BattleGameManager::WearableOr(int accessory, int otherwise) const {
    if (accessory < 0) return otherwise;
    const AccessoryEntry* entry = FindAccessory(accessory);
    if (entry && SkinManager::Unlocked(SkinNumber, entry->UnlockNum)) return accessory;
    log::Info("duel: accessory ", accessory, entry ? " is locked" : " does not exist", "; not worn");
    return otherwise;
}

// Found at each sound rather than kept: this manager outlives the scenes, and a kept reference to
// a camera of a scene gone would hold that camera's handle through the next scene's build.
AudioSource* BattleGameManager::Source() {
    GameObject* cam = GameObject::Find("Main Camera");
    return cam ? cam->GetComponent<AudioSource>() : nullptr;
}

void BattleGameManager::play1() {
    practice = 0;
    StartDuel(true);
}

void BattleGameManager::play2() {
    practice = 0;
    StartDuel(false);
}

void BattleGameManager::playPractice(int number) {
    if (!practice::Find(number)) return;
    practice = number;
    StartDuel(false);
}

void BattleGameManager::playSurvival(bool twoPlayers) {
    practice = 0;
    TwoPlayerSurvival = twoPlayers;
    StartDuel(!twoPlayers, true);
}

void BattleGameManager::StartDuel(bool onePlayer, bool survival) {
    if (AudioSource* s = Source()) s->PlayOneShot(ButtonPress1, 0.4f);
    if (GameObject* b = PrivacyButton.get()) b->SetActive(false);
    OnePlayer = onePlayer;
    Survival = survival;
    // Two humans on one side belong to survival only: a duel after such a run is a duel again.
    if (!survival) TwoPlayerSurvival = false;
    GaucheVictory = DroiteVictory = 0;  // a new duel from the menu starts its match at 0 - 0
    CharCustomize = true;
    randomColr();
    CharCustomize = false;
    if (map == kHealthBarMap) HealthBar = true;
    for (const auto& o : Engine::Current().objects())
        if (o && !o->destroyPending() && o->GetComponent<TransitionScene>()) o->SetActive(true);
    Engine::Current().LoadScene(51);
}

void BattleGameManager::randomColr() {
    if (AudioSource* s = Source()) s->PlayOneShot(clickSound, 0.2f);
    // The two draws are independent, so both fighters can get the same colour.
    player2Skin = Random::RangeInt(0, 14);
    player1Skin = Random::RangeInt(4, 14);  // never the whites and dark reds 0..3
    skinColor = palette[static_cast<size_t>(player1Skin)];
    skinColor2 = palette[static_cast<size_t>(player2Skin)];
    colrofPlayer = skinColor;
    colrofEnemy = skinColor2;
}

void BattleGameManager::AddSkinRandom() {
    if (Random::RangeInt(0, 10) != 1) return;
    const int k = Random::RangeInt(1, 27);
    const int bit = 1 << k;
    if (SkinNumber & bit) return;
    PlayerProfile::SetInt("skin", SkinNumber + bit);
    SkinNumber = PlayerProfile::GetInt("skin");
    GameObject* notice = GameObject::FindIncludingInactive("SkinSuccess");
    if (notice) {
        notice->SetActive(true);
        if (auto* sprite = notice->GetComponent<SpriteRenderer>()) sprite->SetEnabled(true);
        if (auto* animation = notice->GetComponent<NewSkinNotice>()) animation->Play();
        if (Survival) notice->transform().SetLocalPosition({-150.24f, -116.44f});
    }
    if (GameObject* fx = GameObject::Find("SoundEffect"))
        if (auto* s = fx->GetComponent<AudioSource>()) s->PlayOneShot(successSound);
}

}  // namespace sk::duel
