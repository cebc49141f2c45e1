/*
 * Ensure finds or creates the counter, Start resumes it from the stored total, and Update adds
 * real time and saves whole seconds.
 */
#include "arena/game_manager.h"

#include "platform/scene/engine.h"
#include "profile/player_profile.h"

namespace sk::arena {

GameManager* GameManager::Ensure() {
    // Inactive objects are searched too, so a switched-off counter is reused and not doubled.
    if (GameObject* g = GameObject::FindIncludingInactive(kObjectName))
        if (auto* gm = g->GetComponent<GameManager>()) return gm;
    GameObject* g = GameObject::Create(kObjectName);
    return g->AddComponent<GameManager>();
}

void GameManager::Start() {
    Engine::Current().DontDestroyOnLoad(gameObject());
    // Equal values put the first save ten seconds ahead.
    bigGameTimer = bigGameTimerTemp = static_cast<float>(PlayerProfile::GetInt("bigTimer"));
}

void GameManager::Update() {
    bigGameTimer += Time::unscaledDelta();
    if (bigGameTimer > bigGameTimerTemp + 10) {
        bigGameTimerTemp = bigGameTimer;
        PlayerProfile::SetInt("bigTimer", static_cast<int32_t>(bigGameTimer));
    }
}

}  // namespace sk::arena
