#include "duel/duel_music.h"
#include "duel/duel_arena_scene.h"

#include <string>

#include "duel/barre.h"
#include "duel/battle_game_manager.h"
#include "duel/body/stickman.h"
#include "duel/control/arena_canvas.h"
#include "duel/duel_hud.h"
#include "duel/duel_launch.h"
#include "duel/duel_layers.h"
#include "duel/duel_pause.h"
#include "duel/endgame.h"
#include "duel/fighter_marker.h"
#include "duel/game_begin_manager.h"
#include "duel/menu/accessory_art.h"
#include "duel/multi_player_joy_stick.h"
#include "duel/new_skin_notice.h"
#include "duel/out_of_map.h"
#include "duel/round_clock.h"
#include "duel/sound_player.h"
#include "duel/survival/survival_panel.h"
#include "duel/transition_scene.h"
#include "duel/weapons/fighter_gear.h"
#include "duel/weapons/weapon_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/random.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/render/ui/joystick.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "shell/mix.h"

namespace sk::duel {
namespace {

constexpr float kSpawnX = 6;
constexpr float kLimitX = 24, kCeiling = 19, kFallY = -14;
constexpr int kSkyOrder = -100, kCloudOrder = -90, kTextOrder = 200;

GameObject* Sprite2(const std::string& name, Transform* parent, Vec2 at, std::shared_ptr<Sprite> art, Color c, Vec2 size,
                    int order) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform().SetLocalPosition(at);
    auto* r = g->AddComponent<SpriteRenderer>();
    r->sprite = std::move(art);
    r->color = c;
    r->size = size;
    r->sortingOrder = order;
    return g;
}

TextMesh* Text(const std::string& name, Transform* parent, Vec2 at, float height, Color c) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform().SetLocalPosition(at);
    auto* t = g->AddComponent<TextMesh>();
    t->characterSize = height;
    t->color = c;
    t->bold = true;
    t->sortingOrder = kTextOrder;
    return t;
}

// Clouds drift to the right and come back in on the left.
class CloudDrift final : public Component {
public:
    float speed = 0.6f;
    void Update() override {
        Vec2 p = transform().localPosition();
        p.x += speed * Time::delta();
        if (p.x > 34) p.x = -34;
        transform().SetLocalPosition(p);
    }
};

GameObject* Clouds() {
    GameObject* clouds = GameObject::Create("NuageSystem");
    for (int i = 0; i < 6; ++i) {
        Vec2 at{-30 + 11.0f * i + Random::RangeFloat(-2.0f, 2.0f), 10 + Random::RangeFloat(-1.5f, 4.0f)};
        GameObject* cloud = GameObject::Create("nuage", &clouds->transform());
        cloud->transform().SetLocalPosition(at);
        cloud->AddComponent<CloudDrift>()->speed = Random::RangeFloat(0.3f, 0.9f);
        const float w = Random::RangeFloat(3.0f, 5.5f);
        for (int k = 0; k < 3; ++k)
            Sprite2("puff", &cloud->transform(), {(k - 1) * w * 0.32f, k == 1 ? 0.35f : 0}, Sprite::SoftCircle(0.6f),
                    Color(1, 1, 1, 0.85f), Vec2{w * 0.55f, w * 0.42f} * (k == 1 ? 1.2f : 1.0f), kCloudOrder);
    }
    clouds->SetActive(false);
    return clouds;
}

GameObject* Sun() {
    GameObject* sun = Sprite2("Soleil", nullptr, {12, 13}, Sprite::SoftCircle(0.45f), Color(1, 0.88f, 0.45f, 0.8f), {6, 6},
                              kCloudOrder - 2);
    Sprite2("disque", &sun->transform(), {0, 0}, Sprite::Circle(), Color(1, 0.93f, 0.45f), {3, 3}, kCloudOrder - 1);
    sun->SetActive(false);
    return sun;
}

GameObject* Limit(const char* name, Vec2 center, Vec2 size) {
    GameObject* g = GameObject::Create(name);
    g->tag = "mur";
    g->SetLayer(layers::kGround);
    g->transform().SetPosition(center);
    g->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = size});
    auto* r = g->AddComponent<SpriteRenderer>();
    r->sprite = Sprite::Box();
    r->size = size;
    r->color = Color(0, 0, 0, 0.18f);
    r->sortingOrder = kCloudOrder + 5;
    return g;
}

// The survival run's bars and score: the left bar (and the right one for a second human) is a
// survival bar, shown from the start, with the score big at the top and the best one under it.
void PlaceSurvivalScore(const DuelHud& hud, bool twoPlayers) {
    Transform* root = &hud.root->transform();
    TextMesh* score = Text("score", root, {0, 5.8f}, 2.0f, Color(1, 0.9f, 0.35f));
    score->text = "0";
    TextMesh* best = Text("highScore", root, {0, 4.75f}, 0.6f, Color(1, 1, 1, 0.85f));
    for (int side = 0; side < (twoPlayers ? 2 : 1); ++side) {
        barre* bar = hud.bar[side];
        bar->SurvivalModeOff = false;
        bar->score = score;
        bar->highScore = best;
        bar->AutreJoueurVie = twoPlayers ? hud.bar[1 - side] : nullptr;
        if (GameObject* frame = hud.barFrame[side]) frame->SetActive(true);
    }
    // Alone, nobody plays the right side: its charge gauge goes too.
    if (!twoPlayers && hud.gauge[1])
        if (Transform* gauge = hud.gauge[1]->transform().parent()) gauge->gameObject()->SetActive(false);
}

}  // namespace

void BuildDuelArena() {
    Engine& engine = Engine::Current();
    engine.GetSystem<AudioSystem>();  // contacts play sounds inside the step
    layers::ApplyDuelLayers();
    BattleGameManager* manager = BattleGameManager::Ensure();
    const bool autoplay = Launch().autoplay;

    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    camObj->transform().SetPosition({0, 3.5f});
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 11.69f;
    camObj->AddComponent<AudioSource>()->playOnAwake = false;
    shell::UseMix(shell::MixPart::Duel);
    camObj->AddComponent<SoundPlayer_>();
    auto* follow = camObj->AddComponent<MultiPlayerJoyStick>();
    GameObject::Create("SoundEffect")->AddComponent<AudioSource>()->playOnAwake = false;
    PlaceDuelMusic(manager->Survival || manager->TwoPlayerSurvival);
    // The camera must be live (Camera::main) for what hangs on it.
    engine.EndBuild();
    engine.BeginBuild();

    // The sky: a gradient line from its top colour to its bottom one, 50 units tall.
    GameObject* skyObj = GameObject::Create("SwordCharge");
    skyObj->transform().SetPosition({0, 4});
    skyObj->transform().SetLocalScale({5, 420});
    auto* sky = skyObj->AddComponent<LineRenderer>();
    sky->useWorldSpace = false;
    sky->positions = {{0, 0.06f}, {0, -0.06f}};
    sky->SetWidth(140);
    sky->sortingOrder = kSkyOrder;

    GameObject* clouds = Clouds();
    GameObject* sun = Sun();
    std::vector<Ref<GameObject>> limits{Limit("LimiteDeLaMap", {-kLimitX, 4}, {1, 40}),
                                        Limit("LimiteDeLaMap", {kLimitX, 4}, {1, 40}),
                                        Limit("LimiteDeLaMap", {0, kCeiling}, {2 * kLimitX, 1})};
    // Below everything: whoever falls off a map lands here and loses the round, intangible or
    // not (the maps' own zones spare a ghost), and with no collider left at all.
    GameObject* fall = GameObject::Create("endgame");
    fall->SetLayer(layers::kGround);
    fall->transform().SetPosition({0, kFallY});
    fall->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {200, 6}, .isTrigger = true});
    fall->AddComponent<endgame>()->Bomb = true;
    fall->AddComponent<OutOfMap>();

    ArenaCanvas canvas = PlaceArenaCanvas(manager);

    StickmanSetup left{.right = false, .position = {-kSpawnX, 0.02f}, .leftJoystick = canvas.left,
                       .rightJoystick = canvas.right, .computer = autoplay};
    StickmanSetup right = left;
    right.right = true;
    right.position = {kSpawnX, 0.02f};
    GameObject* p1 = SpawnStickman(left);
    GameObject* p2 = SpawnStickman(right);
    PlaceFighterMarkers();
    follow->Joueur = GameObject::Find("Corps");
    follow->Joueur2 = GameObject::Find("Corps d");

    // The end message over the view: its first child holds the text.
    GameObject* end = Sprite2("EndMessage", &camObj->transform(), {0, 2.5f}, Sprite::RoundedBox(0.3f),
                              Color(0, 0, 0, 0.55f), {16, 3.4f}, kTextOrder - 1);
    end->GetComponent<SpriteRenderer>()->SetEnabled(false);
    end->AddComponent<AudioSource>()->playOnAwake = false;
    TextMesh* endText = Text("EndText", &end->transform(), {0, 0}, 1.6f, Color::White());
    endText->gameObject()->SetActive(false);
    GameObject* notice = Sprite2("SkinSuccess", &camObj->transform(), {0, -2}, Sprite::RoundedBox(0.3f),
                                 Color(1, 0.85f, 0.2f, 0.9f), {9, 1.6f}, kTextOrder - 1);
    Text("label", &notice->transform(), {0, 0}, 0.8f, Color(0.2f, 0.1f, 0, 1))->text = "New skin unlocked!";
    notice->AddComponent<NewSkinNotice>();
    notice->SetActive(false);
    GameObject* fade = Sprite2("TransitionScene", &camObj->transform(), {0, 0}, Sprite::Box(), Color::Clear(), {200, 120},
                               kTextOrder + 50);
    fade->AddComponent<TransitionScene>();
    fade->SetActive(false);

    GameObject* setup = GameObject::Create("GameBeginManager");
    auto* begin = setup->AddComponent<GameBeginManager>();
    begin->rbjoueur1 = GameObject::Find("Corps")->GetComponent<Rigidbody2D>();
    begin->rbjoueur2 = GameObject::Find("Corps d")->GetComponent<Rigidbody2D>();
    begin->MapSelection = GameBeginManager::kSurvivalCourse;  // survival always plays the course
    begin->NuageSystem = clouds;
    begin->Soleil = sun;
    begin->SwordCharge = sky;
    begin->LimiteDeLaMap = limits;
    begin->JoystickToErase = canvas.left->gameObject();
    begin->JoystickDroiteToErase = canvas.right->gameObject();
    begin->ScoreGauche = Text("ScoreGauche", &camObj->transform(), {-3, 9.6f}, 1.4f, TeamColor(false));
    begin->ScoreDroite = Text("ScoreDroite", &camObj->transform(), {3, 9.6f}, 1.4f, TeamColor(true));
    TextMesh* dash = Text("ScoreDash", &camObj->transform(), {0, 9.6f}, 1.4f, Color::White());
    dash->text = "-";
    begin->Player1 = p1;
    begin->Player2 = p2;

    // The display, the swords and their hits on the other side's bar.
    GameObject* scores[3] = {begin->ScoreGauche->gameObject(), begin->ScoreDroite->gameObject(), dash->gameObject()};
    DuelHud hud = PlaceDuelHud(&camObj->transform(), scores);
    PlaceRatingPrompt(&hud.root->transform());
    SurvivalPanel panel = PlaceSurvivalPanel(&hud.root->transform());
    // The end message and the skin notice keep their place on screen with the display.
    for (GameObject* g : {end, notice}) g->transform().SetParent(&hud.root->transform(), false);
    begin->BarreGauche = hud.barFrame[0];
    begin->BarreDroite = hud.barFrame[1];
    // Every weapon waits on both fighters; the weapon manager keeps one per side this round.
    auto* weapons = GameObject::Create(WeaponManager::kObjectName)->AddComponent<WeaponManager>();
    // On the survival course the human side's bars count the run; the enemies have none, so
    // the left weapons strike without a bar to drain.
    const bool survival = manager->Survival;
    if (survival) {
        PlaceSurvivalScore(hud, manager->TwoPlayerSurvival);
        dash->gameObject()->SetActive(false);
    }
    for (bool right : {false, true}) {
        EquipFighter(right ? p2 : p1, right);
        EquipWeapons(right ? p2 : p1, right, hud.gauge[right], *weapons);
        WireHits(right, survival ? nullptr : hud.bar[!right]);
        hud.bar[right]->scoreText = panel.scoreText;
        hud.bar[right]->bestScoreText = panel.bestScoreText;
    }
    for (bool right : {false, true}) PlaceAccessoriesOnFighter(right);
    weapons->Choose();  // now, so that the round's weapons are in place when the scene opens
    GameObject::Create(RoundClock::kObjectName)->AddComponent<RoundClock>();
    PlaceDuelPause();
}

}  // namespace sk::duel
