/*
 * Builds computer fighters by adding parts to an ordinary fighter. SpawnBot makes the fighter,
 * then AddBotMind puts the BOT, at most one tuning component and, when asked, the arrow on the
 * fighter's body. The BOT receives its steering arm only as a template name, so that template has
 * to be registered first, which AddBotMind sees to. The survival template goes down the same
 * SpawnBot path.
 */
#include "arena/content/bot_templates.h"

#include "arena/arena_layers.h"
#include "arena/arrow_enemy.h"
#include "arena/bot.h"
#include "arena/bot_move_pivot.h"
#include "arena/set_bot_params.h"
#include "arena/set_bot_story_mode.h"
#include "arena/set_bot_survival.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

namespace sk::arena {

namespace {
constexpr float kArrowReach = 3.4f;       // units from the player's centre to the arrow's tip
constexpr int kArrowOrder = 38;           // above fighters and weapons, below the bars

// The end sits off the parent's origin at kArmPivot, so turning the parent swings it round in a
// circle.
GameObject* BuildArm() {
    GameObject* arm = GameObject::Create("movePivot");
    arm->SetLayer(layers::kEffect);
    auto* move = arm->AddComponent<BotMovePivot>();
    GameObject* end = GameObject::Create("pivot", &arm->transform());
    end->SetLayer(layers::kEffect);
    end->transform().SetLocalPosition(kArmPivot);
    move->pivot = end;
    return arm;
}

// Fields not set here keep BotSetup's defaults, so this bot has an arrow and its tuning is not
// told to skip the weapon.
GameObject* BuildSurvivalBot() {
    BotSetup bot;
    bot.tuning = BotTuning::Survival;
    bot.canDropWeapon = true;
    return SpawnBot(SurvivalBotSetup(), bot);
}
}  // namespace

FighterSetup SurvivalBotSetup() {
    FighterSetup f;
    f.name = "SurvivalEnemy";
    f.hp = 100;
    f.facingLeft = true;
    return f;
}

// AddBotMind calls this for each bot, even from inside BuildSurvivalBot, so repeat calls must do
// nothing.
void RegisterBotTemplates() {
    if (!Prefabs::Has(kBotArmTemplate)) Prefabs::Register(kBotArmTemplate, BuildArm);
    if (!Prefabs::Has(kSurvivalBotTemplate)) Prefabs::Register(kSurvivalBotTemplate, BuildSurvivalBot);
}

GameObject* PlaceOffScreenArrow(Transform* body) {
    GameObject* arrow = GameObject::Create("arrowEnemy", body);
    arrow->SetLayer(layers::kEffect);
    arrow->AddComponent<arrowEnemy>();
    GameObject* tip = GameObject::Create("arrowSprite", &arrow->transform());
    tip->SetLayer(layers::kEffect);
    // The polygon's point lies 0.45 ahead of its centre, so a centre at 2.95 puts the point at
    // 3.4.
    tip->transform().SetLocalPosition({kArrowReach - 0.45f, 0});
    auto* r = tip->AddComponent<SpriteRenderer>();
    r->sprite = Sprite::Polygon({{0.45f, 0}, {-0.45f, 0.42f}, {-0.22f, 0}, {-0.45f, -0.42f}});
    r->color = Color(1, 0.25f, 0.2f, 0.9f);
    r->sortingOrder = kArrowOrder;
    return arrow;
}

BOT* AddBotMind(GameObject* root, const BotSetup& setup) {
    GameObject* body = FighterBody(root);
    // Returning before BeginBuild leaves no batch open. SpawnBot ignores the null and still
    // returns the fighter, without a mind.
    if (!body) return nullptr;
    RegisterBotTemplates();
    Engine& engine = Engine::Current();
    engine.BeginBuild();
    auto* bot = body->AddComponent<BOT>();
    bot->Difficult = setup.difficulty;
    bot->CanDropWeapon = setup.canDropWeapon;
    bot->movePivotTemplate = kBotArmTemplate;
    // Only the multiplayer tuning receives mode5, and None drops noweapon too.
    switch (setup.tuning) {
        case BotTuning::Multiplayer: {
            auto* t = body->AddComponent<SetBotParams>();
            t->mode5 = setup.mode5;
            t->noweapon = setup.noweapon;
            break;
        }
        case BotTuning::Story: body->AddComponent<SetBotStoryMode>()->noweapon = setup.noweapon; break;
        case BotTuning::Survival: body->AddComponent<SetBotSurvival>()->noweapon = setup.noweapon; break;
        case BotTuning::None: break;
    }
    if (setup.arrow) PlaceOffScreenArrow(&body->transform());
    engine.EndBuild();
    return bot;
}

GameObject* SpawnBot(const FighterSetup& fighter, const BotSetup& bot) {
    Engine& engine = Engine::Current();
    engine.BeginBuild();
    GameObject* root = SpawnFighter(fighter);
    AddBotMind(root, bot);
    engine.EndBuild();
    return root;
}

}  // namespace sk::arena
