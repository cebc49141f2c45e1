/*
 * Runs the spin wheel from press to prize. DoSpin puts the price board aside, raises the blocker
 * and lets SelectPrize draw and pay; the turning that follows is only show. Update then runs two
 * countdowns in a row: the first turns the wheel and ends in ShowPrize, the second leaves the
 * prize on view and then restores the page. Start decides from the moment stored under "spine"
 * whether the price is moved away for a free spin.
 */
#include "menu/spin.h"

#include <cstdio>
#include <tuple>

#include "arena/battle_services.h"
#include "menu/today.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/prefab.h"
#include "platform/scene/time.h"
#include "profile/currency.h"
#include "profile/player_profile.h"

namespace sk::menu {
namespace {

// The row number is the prize number used throughout, so the order matters: SelectPrize and
// ShowPrize treat row 7 as gold, and DrawPrize makes row 0 the rare one. The sectors leave gaps,
// such as 40 to 49, that belong to no prize.
constexpr Spin::Prize kPrizeTable[Spin::kPrizes] = {
    {"scrollUpgrade", 1, 5, 39, "+1 UPGRADE SCROLL"},
    {"wood", 50, 50, 84, "+50 WOOD"},
    {"iron", 50, 95, 129, "+50 IRON"},
    {"lava", 50, 138, 174, "+50 LAVA"},
    {"rock", 50, 185, 219, "+50 ROCK"},
    {"diamond", 50, 225, 264, "+50 DIAMOND"},
    {"powder", 50, 275, 309, "+50 POWDER"},
    {"gold", 4000, 320, 354, "+4000 GOLD"},
};

constexpr const char* kCostPlane = "spinCostPlane";
constexpr const char* kBlocker = "blockBottons";

// The tuple holds references into `t`, so it must not outlive it. It compares year first and
// second last, which orders moments by time.
auto Key(const LocalDateTime& t) { return std::tie(t.year, t.month, t.day, t.hour, t.minute, t.second); }

// The moment "spine" stands for. The menu's free-spin button stores the day of the month it
// was pressed on as a number; that spin is spent until the next day begins.
std::string StoredMoment(const LocalDateTime& now) {
    KeyValueStore& store = PlayerProfile::Store();
    if (store.KindOf("spine") == ValueKind::Int) {
        if (store.GetInt("spine") != now.day) return Spin::MomentText(now);
        // Going through the clock's seconds carries month and year ends: a press on the 31st gives
        // midnight of the 1st.
        LocalDateTime tomorrow = Clock::ToLocal(now.unixSeconds + 24 * 3600);
        tomorrow.hour = tomorrow.minute = tomorrow.second = 0;
        return Spin::MomentText(tomorrow);
    }
    return PlayerProfile::GetString("spine");
}

}  // namespace

const Spin::Prize& Spin::PrizeOf(int p) { return kPrizeTable[p >= 0 && p < kPrizes ? p : 0]; }

// The upper bound is exclusive. Prize 0 needs three zeros in a row, 1/8 * 1/8 * 1/3 = 1/192;
// prizes 1 and 2 come 28 times in 192 and prizes 3 to 7 come 27 times each.
int Spin::DrawPrize() {
    int p = Random::RangeInt(0, 8);
    if (p == 0) p = Random::RangeInt(0, 8);
    if (p == 0) p = Random::RangeInt(0, 3);
    return p;
}

// Takes the angle as it is, without folding whole turns: 20 is sector 0, while 45 and 380 both
// give -1.
int Spin::SectorOf(float angle) {
    for (int p = 0; p < kPrizes; ++p)
        if (angle >= static_cast<float>(kPrizeTable[p].angleFrom) && angle <= static_cast<float>(kPrizeTable[p].angleTo)) return p;
    return -1;
}

// The minute is written twice, so hour 9, minute 5, second 30 ends in "09053005". ParseMoment
// relies on the fixed 14 digits.
std::string Spin::MomentText(const LocalDateTime& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d%02d%02d%02d%02d%02d%02d", t.year % 100, t.month, t.day, t.hour, t.minute,
                  t.second, t.minute);
    return buf;
}

std::optional<LocalDateTime> Spin::ParseMoment(const std::string& text) {
    if (text.size() != 14) return std::nullopt;
    int v[7];
    for (int i = 0; i < 7; ++i) {
        char a = text[static_cast<size_t>(2 * i)], b = text[static_cast<size_t>(2 * i + 1)];
        if (a < '0' || a > '9' || b < '0' || b > '9') return std::nullopt;
        // The seventh pair, the repeated minute, must be digits but is not used further.
        v[i] = (a - '0') * 10 + (b - '0');
    }
    LocalDateTime t;
    t.year = 2000 + v[0];
    t.month = v[1];
    t.day = v[2];
    t.hour = v[3];
    t.minute = v[4];
    t.second = v[5];
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 || t.second > 60)
        return std::nullopt;
    return t;
}

const MessageTable* Spin::messages() const {
    static const MessageTable table{
        {"DoSpin", &Spin::DoSpin},
        {"SelectPrize", &Spin::SelectPrize},
    };
    return &table;
}

void Spin::Move(const char* name, Vec2 by) {
    // Along its parent's axes: the same as in the world for the page's unturned boards, and
    // exact when a move is undone.
    if (GameObject* g = GameObject::Find(name)) g->transform().SetLocalPosition(g->transform().localPosition() + by);
}

void Spin::Place(const char* name, Vec2 local) {
    if (GameObject* g = GameObject::Find(name)) g->transform().SetLocalPosition(local);
}

void Spin::Start() {
    if (GameObject* wheel = GameObject::Find("spinCircle")) spinCircle = wheel;
    const LocalDateTime now = Clock::Now();
    std::string stored = StoredMoment(now);
    // A number or an empty entry is rewritten as moment text, so later visits read one format.
    if (stored.empty() || PlayerProfile::Store().KindOf("spine") == ValueKind::Int) {
        if (stored.empty()) stored = MomentText(now);
        PlayerProfile::SetString("spine", stored);
    }
    // A damaged moment offers the free spin rather than hiding it for good.
    std::optional<LocalDateTime> from = ParseMoment(stored);
    if (!from || Key(now) > Key(*from)) Move(kCostPlane, {9999, 0});
    if (GameObject* marker = GameObject::Find("redMarkerSpin")) Object::Destroy(marker);
}

void Spin::DoSpin() {
    // Placed first, then shifted: a free spin had left the board 9999 away, and the fixed start
    // lets the -999 in Update bring it back to exactly {0, -2.2}.
    Place(kCostPlane, {0, -2.2f});
    Move(kCostPlane, {999, 0});
    // Both timers count up from a negative value, and 0 means idle.
    timer = -kSpinSeconds;
    Place(kBlocker, {0, 0});
    SelectPrize();  // stored now; the wheel only shows it when it stops
}

void Spin::Update() {
    const float dt = Time::delta();
    if (timer < 0) {
        timer += dt;
        if (spinCircle) spinCircle->transform().SetLocalRotation(spinCircle->transform().localRotation() + kTurnSpeed * dt);
        if (timer >= 0) {
            timer = 0;
            timer2 = -kShowSeconds;
            if (GameObject* effect = Prefabs::Instantiate(EffectSpin, transform().position(), transform().rotation()))
                effect->transform().SetLocalScale(effect->transform().localScale() * 2.5f);
            ShowPrize();
        }
    }
    if (timer2 < 0) {
        timer2 += dt;
        if (timer2 >= 0) {
            timer2 = 0;
            Move(kCostPlane, {-999, 0});
            Place(kBlocker, {0, 999});
            if (Transform* shown = transform().Find("t_prize")) shown->gameObject()->SetActive(false);
        }
    }
}

void Spin::SelectPrize() {
    prize = DrawPrize();
    const Prize& row = kPrizeTable[prize];
    // The + 1 makes angleTo itself possible, since the range excludes its upper end; for the
    // scroll that is 5 to 39.
    restAngle = Random::RangeInt(row.angleFrom, row.angleTo + 1);
    // With the price when the menu's press holds a transaction; the header shows gold won only
    // when the wheel stops.
    if (prize == 7) SetGoldGemKeys(row.amount, 0);
    else AddToIntKey(row.key, row.amount);
    if (prize >= 1)
        if (GameObject* craft = GameObject::Find("200.Craft")) craft->SendMessage("UpdateResourceViewSelected");
}

// Pays nothing. It overwrites the angle reached by turning with the one drawn in SelectPrize, and
// adding 0 gold and 0 gems just redraws the header.
void Spin::ShowPrize() {
    if (prize < 0) return;
    const Prize& row = kPrizeTable[prize];
    if (spinCircle) spinCircle->transform().SetLocalRotation(static_cast<float>(restAngle));
    if (prize == 7) SetGoldGem(0, 0);
    // What the wheel paid, shown over it until the next spin can start.
    if (Transform* shown = transform().Find("t_prize")) {
        shown->gameObject()->SetActive(true);
        if (auto* text = shown->gameObject()->GetComponent<TextMesh>()) text->text = row.caption;
    }
    if (auto* sound = gameObject()->GetComponent<AudioSource>()) sound->Play();
}

}  // namespace sk::menu
