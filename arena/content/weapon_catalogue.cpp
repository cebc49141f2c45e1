/*
 * Turns one table of weapon rows into playable objects. A row's shape, length and size go through
 * Make, which yields the drawn outline and the striking collider; ArtOf keeps the resulting
 * sprites for the whole process, and BuildWeapon joins them with the row's statistics into a game
 * object. PlaceWeaponCollector registers a builder per row, then puts one inactive template of
 * each under a collector object, with the prices in a parallel list. The row's index is the key
 * throughout: it picks the statistics, the art, the glow colour and the prefab name, so the row
 * order is part of the data.
 */
#include "arena/content/weapon_catalogue.h"

#include <cmath>
#include <memory>
#include <vector>

#include "arena/arena_layers.h"
#include "arena/on_weapon.h"
#include "arena/weapon_collector.h"
#include "arena/weapon_main.h"
#include "arena/weapon_respawn.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip_synth.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/distance_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/prefab.h"

namespace sk::arena {

namespace {

// Every weapon hangs from its grip end, the object's origin, and reaches down along -y.
enum class Shape { Club, Blade, Curved, Cleaver, Axe, DoubleAxe, Mace, Hammer, Spear, Trident, Sickle, Scythe, Pick, Halberd };

// The tuning table of the arena weapons, in template order. Tiers by template number: 0-14
// plain, 15-20 blue, 21-24 magenta, 25 and up red. Statistics, mass and drag grow with the
// tier; within a tier heavy shapes trade speed for damage and stun, blades trade for crits.
// critDamage is the template's own bonus (1.5 is added when the weapon starts).
struct WeaponDef {
    // Rows are filled by position, so the order of these fields must match the table's columns; a
    // field added in the middle shifts the values after it.
    const char* name;
    Shape shape;
    float length;        // units from grip to tip
    float size;          // head or blade scale, 1 = ordinary
    Color metal, grip;   // the silhouette, and the handle drawn over it
    float damage, chanceCrit, critDamage, stunCoeficient, chanceDisarm, lifeSteal, backDamage, fireDamage;
    float mass, drag;    // rigid body
    // Goes to the collector's price list, not to WeaponMain, so a weapon in play carries no price
    // of its own.
    int price;           // gems
};

const Color kWood{0.55f, 0.36f, 0.2f}, kDarkWood{0.36f, 0.22f, 0.12f}, kLeather{0.3f, 0.2f, 0.14f};
const Color kIron{0.68f, 0.7f, 0.74f}, kSteel{0.86f, 0.88f, 0.92f}, kRust{0.62f, 0.44f, 0.32f};
const Color kBronze{0.8f, 0.56f, 0.3f}, kGold{1.0f, 0.8f, 0.28f}, kBlack{0.16f, 0.14f, 0.18f};
const Color kIce{0.6f, 0.85f, 1.0f}, kSapphire{0.28f, 0.5f, 1.0f}, kStorm{0.45f, 0.7f, 1.0f};
const Color kAmethyst{0.76f, 0.38f, 0.98f}, kVoid{0.55f, 0.2f, 0.8f}, kOrchid{0.95f, 0.45f, 0.9f};
const Color kCrimson{0.92f, 0.18f, 0.14f}, kEmber{1.0f, 0.42f, 0.12f}, kBlood{0.7f, 0.06f, 0.1f};

// A row's position is its template number. Story levels and the second lesson refer to weapons by
// that number (level 16 holds 17, the Glacier Axe; the lesson lays out 1, the Rusty Sword), and
// TierGlow colours by it, so a row inserted in the middle changes what all of them mean. New rows
// at the end join the red tier.
const std::vector<WeaponDef>& Table() {
    static const std::vector<WeaponDef> table = {
        // name                shape             len   size  metal      grip       dmg  crit cDmg stun disarm steal back fire  mass  drag  price
        {"Wooden Club",        Shape::Club,      1.7f, 1.0f, kWood,     kDarkWood,  10,   2, 0.0f, 0.7f,  2,  0, 0, 0,  0.30f, 0.020f, 10},
        {"Rusty Sword",        Shape::Blade,     1.9f, 0.9f, kRust,     kLeather,   11,   4, 0.0f, 0.6f,  3,  0, 0, 0,  0.30f, 0.022f, 15},
        {"Dagger",             Shape::Blade,     1.3f, 0.8f, kIron,     kLeather,   10,   8, 0.1f, 0.5f,  2,  1, 0, 0,  0.26f, 0.024f, 18},
        {"Hand Axe",           Shape::Axe,       1.7f, 0.9f, kIron,     kWood,     12,   4, 0.1f, 0.8f,  4,  0, 0, 0,  0.34f, 0.026f, 22},
        {"Iron Mace",          Shape::Mace,      1.8f, 0.9f, kIron,     kWood,     14,   3, 0.0f, 0.9f,  3,  0, 1, 0,  0.36f, 0.028f, 26},
        {"Spear",              Shape::Spear,     2.6f, 1.0f, kIron,     kWood,     12,   6, 0.1f, 0.6f,  5,  0, 0, 0,  0.34f, 0.030f, 30},
        {"Hammer",             Shape::Hammer,    1.8f, 0.9f, kIron,     kWood,     15,   3, 0.0f, 1.0f,  4,  0, 1, 0,  0.40f, 0.032f, 34},
        {"Cleaver",            Shape::Cleaver,   1.6f, 1.0f, kSteel,    kBlack,    15,   7, 0.2f, 0.6f,  3,  1, 0, 0,  0.38f, 0.034f, 38},
        {"Sickle",             Shape::Sickle,    1.5f, 1.0f, kSteel,    kWood,     15,   9, 0.2f, 0.5f,  6,  1, 0, 0,  0.36f, 0.036f, 42},
        {"Long Sword",         Shape::Blade,     2.3f, 1.0f, kSteel,    kLeather,  18,   7, 0.2f, 0.7f,  5,  1, 0, 0,  0.42f, 0.038f, 48},
        {"Battle Axe",         Shape::DoubleAxe, 2.0f, 1.0f, kIron,     kDarkWood, 19,   5, 0.2f, 0.9f,  6,  1, 1, 0,  0.46f, 0.040f, 54},
        {"Morning Star",       Shape::Mace,      2.0f, 1.1f, kBlack,    kWood,     19,   6, 0.2f, 1.1f,  5,  2, 1, 0,  0.48f, 0.044f, 60},
        {"Pickaxe",            Shape::Pick,      1.9f, 1.0f, kIron,     kWood,     20,   8, 0.3f, 0.9f,  7,  2, 1, 0,  0.50f, 0.048f, 66},
        {"Katana",             Shape::Curved,    2.3f, 0.9f, kSteel,    kBlack,    20,  11, 0.3f, 0.7f,  6,  2, 0, 0,  0.46f, 0.052f, 72},
        {"Halberd",            Shape::Halberd,   2.7f, 1.0f, kSteel,    kDarkWood, 22,   8, 0.3f, 1.0f,  8,  3, 1, 0,  0.55f, 0.056f, 80},
        // blue
        {"Frost Blade",        Shape::Blade,     2.3f, 1.05f, kIce,     kSapphire, 25,  11, 0.35f, 1.0f, 9,  3, 1, 0,  0.60f, 0.070f, 90},
        {"Storm Hammer",       Shape::Hammer,    2.0f, 1.1f, kStorm,    kDarkWood, 28,   8, 0.35f, 1.6f, 10, 3, 2, 0,  0.68f, 0.075f, 100},
        {"Glacier Axe",        Shape::DoubleAxe, 2.1f, 1.1f, kIce,      kSapphire, 29,  10, 0.4f, 1.2f, 11,  4, 2, 0,  0.66f, 0.080f, 110},
        {"Tide Trident",       Shape::Trident,   2.7f, 1.0f, kSapphire, kIce,      30,  12, 0.4f, 1.1f, 12,  4, 1, 0,  0.64f, 0.085f, 120},
        {"Sapphire Mace",      Shape::Mace,      2.0f, 1.15f, kSapphire, kBlack,   31,  10, 0.45f, 1.4f, 12, 5, 2, 0,  0.72f, 0.090f, 130},
        {"Sky Scythe",         Shape::Scythe,    2.6f, 1.0f, kStorm,    kSapphire, 34,  13, 0.5f, 1.1f, 16,  6, 1, 0,  0.70f, 0.100f, 140},
        // magenta
        {"Void Katana",        Shape::Curved,    2.4f, 1.0f, kVoid,     kBlack,    38,  16, 0.55f, 1.2f, 12, 6, 2, 0,  0.80f, 0.110f, 160},
        {"Amethyst Maul",      Shape::Hammer,    2.1f, 1.3f, kAmethyst, kBlack,    41,  12, 0.55f, 1.7f, 13, 6, 3, 0,  0.90f, 0.115f, 175},
        {"Nether Star",        Shape::Mace,      2.1f, 1.25f, kOrchid,  kVoid,     42,  14, 0.6f, 1.5f, 16,  7, 3, 4,  0.86f, 0.120f, 190},
        {"Phantom Scythe",     Shape::Scythe,    2.7f, 1.1f, kAmethyst, kVoid,     45,  17, 0.65f, 1.3f, 18, 9, 2, 0,  0.88f, 0.130f, 205},
        // red
        {"Dragon Cleaver",     Shape::Cleaver,   1.9f, 1.25f, kCrimson, kBlack,    48,  18, 0.7f, 1.3f, 14,  8, 3, 8,  0.95f, 0.140f, 240},
        {"Inferno Axe",        Shape::DoubleAxe, 2.2f, 1.25f, kEmber,   kBlack,    50,  16, 0.7f, 1.5f, 15,  8, 3, 12, 1.00f, 0.145f, 260},
        {"Blood Sword",        Shape::Blade,     2.5f, 1.15f, kBlood,   kBlack,    52,  20, 0.75f, 1.3f, 14, 15, 2, 0,  0.98f, 0.150f, 280},
        {"Hellfire Trident",   Shape::Trident,   2.8f, 1.15f, kEmber,   kBlood,    55,  19, 0.75f, 1.4f, 17, 10, 3, 10, 1.02f, 0.155f, 300},
        {"Titan Hammer",       Shape::Hammer,    2.2f, 1.45f, kCrimson, kGold,     60,  15, 0.8f, 2.0f, 16,  9, 4, 0,  1.15f, 0.160f, 320},
        {"Demon Scythe",       Shape::Scythe,    2.8f, 1.2f, kBlood,    kBlack,    60,  21, 0.85f, 1.5f, 20, 12, 3, 8,  1.08f, 0.165f, 340},
        {"Sun Halberd",        Shape::Halberd,   2.9f, 1.15f, kGold,    kCrimson,  62,  20, 0.85f, 1.6f, 22, 11, 4, 6,  1.12f, 0.170f, 360},
        {"Magma Mace",         Shape::Mace,      2.2f, 1.35f, kEmber,   kBlack,    65,  18, 0.9f, 1.8f, 18, 10, 4, 16, 1.20f, 0.180f, 380},
        {"Crimson Katana",     Shape::Curved,    2.6f, 1.1f, kCrimson,  kGold,     68,  25, 1.0f, 1.4f, 18, 13, 3, 10, 1.10f, 0.185f, 400},
        {"Doom Pick",          Shape::Pick,      2.3f, 1.3f, kBlack,    kCrimson,  70,  22, 0.95f, 1.9f, 21, 12, 5, 14, 1.25f, 0.190f, 430},
        {"Ragnarok",           Shape::Blade,     2.9f, 1.4f, kGold,     kCrimson,  75,  24, 1.0f, 1.8f, 22, 15, 5, 20, 1.30f, 0.200f, 480},
    };
    return table;
}

// The grip may be this far from the body, so a weapon's reach is the cord plus its length: 2.8 +
// 1.7 = 4.5 for the Wooden Club, 2.8 + 2.9 = 5.7 for Ragnarok.
constexpr float kCordLength = 2.8f;       // rope from the body's centre to the grip
constexpr float kHandle = 0.075f;         // half width of hafts and grips

// The silhouette (one polygon, also the icon), the handle drawn over it, and the striking part
// that collides: a box (size, centre) or a circle (radius, centre).
struct Geometry {
    // A closed loop in the weapon's own coordinates: from the grip's left edge at y = 0 down the
    // left side, round the tip and up the right side. The last point joins the first, so the start
    // isn't repeated.
    std::vector<Vec2> outline;
    float gripEnd = 0.5f;                 // the handle runs from 0 down to -gripEnd
    bool circle = false;
    // With a circle only hitRadius and hitCenter count; with a box, hitSize and hitCenter. The
    // collider may differ from the outline, since it decides what strikes and not what is seen.
    Vec2 hitSize, hitCenter;
    float hitRadius = 0;
};

// Points on the axis (x = 0) are skipped, or the tip would appear twice in the loop. Left points
// (-0.2, -1), (0, -2) gain just (0.2, -1). The index starts at the old last point and counts down,
// so the points being appended are not mirrored again.
void Mirror(std::vector<Vec2>& pts) {
    // `pts` holds the left side from the grip down to the tip; adds the right side back up.
    for (int i = static_cast<int>(pts.size()) - 1; i >= 0; --i)
        if (pts[i].x != 0) pts.push_back({-pts[i].x, pts[i].y});
}

// Each case builds its outline in the same direction, then sets where the handle ends and what
// collides. Symmetric shapes list the left half and call Mirror; lopsided ones write both sides
// out. Down is negative, so -L is the tip and -L + x lies x above it. Widths scale with the row's
// size, while the haft keeps its fixed half width h.
Geometry Make(const WeaponDef& d) {
    const float L = d.length, s = d.size, h = kHandle;
    Geometry g;
    switch (d.shape) {
        case Shape::Club: {
            g.outline = {{-h, 0}, {-h, -0.4f}, {-0.2f * s, -L + 0.35f}, {-0.24f * s, -L + 0.12f}, {-0.14f * s, -L},
                         {0, -L - 0.03f}};
            Mirror(g.outline);
            g.gripEnd = 0.4f;
            // The box runs from 0.38 L to 0.98 L below the grip. For the Wooden Club (L = 1.7)
            // that is about -0.65 to -1.67, so the thin upper part of the club doesn't strike.
            g.hitSize = {0.46f * s, L * 0.6f};
            g.hitCenter = {0, -L * 0.68f};
            break;
        }
        case Shape::Blade: {
            float hl = 0.42f, bw = 0.13f * s, gw = 0.32f * s;
            g.outline = {{-h, 0}, {-h, -hl}, {-gw, -hl}, {-gw, -hl - 0.09f}, {-bw, -hl - 0.09f}, {-bw, -L + 0.3f * s},
                         {0, -L}};
            Mirror(g.outline);
            g.gripEnd = hl;
            g.hitSize = {bw * 2.2f, L - hl};
            // Half the height either side of this centre gives exactly -hl to -L: for the Rusty
            // Sword a box 1.48 high at -1.16 spans -0.42 to -1.90. The crossguard is wider than
            // the box and its ends don't collide.
            g.hitCenter = {0, -(L + hl) / 2};
            break;
        }
        case Shape::Curved: {
            float hl = 0.5f, bw = 0.11f * s;
            std::vector<Vec2> left, right;
            const int n = 10;
            for (int i = 0; i <= n; ++i) {
                float t = static_cast<float>(i) / n;
                float y = -hl - 0.06f - t * (L - hl - 0.06f);
                // Squaring t keeps the blade nearly straight at the guard and bends it most at the
                // tip. Both edges shift by the same amount, so the width stays 2 * bw all along;
                // at size 1 the tip ends 0.35 to the side.
                float bend = 0.35f * s * t * t;  // the blade sweeps to one side
                left.push_back({-bw + bend, y});
                right.push_back({bw + bend, y});
            }
            g.outline = {{-h, 0}, {-h, -hl}, {-0.2f * s, -hl}, {-0.2f * s, -hl - 0.06f}};
            // The last sample of each edge is left out on purpose: one shared tip point replaces
            // the pair, which brings the blade to a point instead of a flat end.
            for (int i = 0; i < n; ++i) g.outline.push_back(left[i]);
            g.outline.push_back({right[n].x + 0.05f, -L});
            for (int i = n - 1; i >= 0; --i) g.outline.push_back(right[i]);
            for (Vec2 p : {Vec2{0.2f * s, -hl - 0.06f}, Vec2{0.2f * s, -hl}, Vec2{h, -hl}, Vec2{h, 0}}) g.outline.push_back(p);
            g.gripEnd = hl;
            g.hitSize = {0.34f * s, L - hl};
            // The box can't follow the bend, so it is moved 0.15 * s towards the side the blade
            // sweeps to.
            g.hitCenter = {0.15f * s, -(L + hl) / 2};
            break;
        }
        case Shape::Cleaver: {
            float hl = 0.55f, w = 0.5f * s;
            g.outline = {{-h, 0}, {-h, -hl}, {-0.1f * s, -hl}, {-0.1f * s, -L}, {w, -L + 0.12f}, {w, -hl - 0.05f},
                         {h, -hl}, {h, 0}};
            g.gripEnd = hl;
            // The blade reaches 0.1 * s to the left and w to the right, and the box has exactly
            // those edges: at size 1 it is 0.6 wide, centred at x = 0.2, from -0.1 to 0.5.
            g.hitSize = {w + 0.1f * s, L - hl};
            g.hitCenter = {(w - 0.1f * s) / 2, -(L + hl) / 2};
            break;
        }
        case Shape::Axe:
        case Shape::DoubleAxe: {
            // Here hl is the height of the head at the bottom of the haft, not the length of the
            // handle as in the blade cases; the handle gets the rest, L - hl.
            float hl = 0.55f * s, w = 0.55f * s;
            // Lists one head from top to bottom, mirrored by the sign of `side`. The sine is 0 at
            // both corners and 1 in the middle, so the edge stands 0.12 * s further out at its
            // centre than at its ends.
            auto head = [&](float side) {
                std::vector<Vec2> pts = {{side * h, -L + hl - 0.1f}, {side * (h + 0.15f * s), -L + hl - 0.12f}};
                for (int i = 0; i <= 6; ++i) {  // the cutting edge bulges outward
                    float t = static_cast<float>(i) / 6;
                    float y = -L + hl + 0.12f - t * (hl + 0.24f);
                    pts.push_back({side * (h + w - 0.12f * s + 0.12f * s * std::sin(t * kPi)), y});
                }
                pts.push_back({side * (h + 0.15f * s), -L + 0.1f});
                pts.push_back({side * h, -L + 0.12f});
                return pts;
            };
            // Right side runs up, so its head is walked bottom to top.
            g.outline = {{-h, 0}};
            if (d.shape == Shape::DoubleAxe) {
                std::vector<Vec2> l = head(-1);
                g.outline.insert(g.outline.end(), l.begin(), l.end());
            }
            g.outline.push_back({-h, -L});
            g.outline.push_back({h, -L});
            std::vector<Vec2> r = head(1);
            for (auto it = r.rbegin(); it != r.rend(); ++it) g.outline.push_back(*it);
            g.outline.push_back({h, 0});
            g.gripEnd = L - hl;
            float width = d.shape == Shape::DoubleAxe ? 2 * (h + w) : h + w;
            g.hitSize = {width, hl + 0.2f};
            // A double head is centred on the haft. A single one sits to the right, so its box is
            // moved to start at the haft's left edge, -h.
            g.hitCenter = {d.shape == Shape::DoubleAxe ? 0 : (h + w) / 2 - h, -L + hl / 2};
            break;
        }
        case Shape::Mace: {
            float r = 0.3f * s, spike = 0.16f * s;
            int spikes = s > 1.05f ? 10 : 7;
            // Placed so that the spikes' outer circle touches -L at its lowest point, which keeps
            // the row's length true for the head as well.
            Vec2 c{0, -L + r + spike};
            // Half the angle left open at the top of the ball for the haft, with 4 degrees to
            // spare. At size 0.9 the radius is 0.27, asin(0.075 / 0.27) is about 16 degrees, and
            // the gap about 20 each side. The cap at 0.9 keeps asin within its domain should the
            // head be as thin as the haft.
            float join = std::asin(std::min(h / r, 0.9f)) * kRad2Deg + 4;
            g.outline = {{-h, 0}, {-h, c.y + r * 0.9f}};
            // Two steps per spike, so the walk begins and ends on the ball's surface beside the
            // haft. It goes round from upper left through the bottom to upper right. With 7 spikes
            // the middle step, 7, is odd and a spike points straight down; with 10 the middle is a
            // notch.
            const int n = spikes * 2;
            for (int i = 0; i <= n; ++i) {
                float a = (90 + join + (360 - 2 * join) * static_cast<float>(i) / n) * kDeg2Rad;
                float rr = i % 2 == 1 ? r + spike : r;
                g.outline.push_back(c + Vec2{std::cos(a), std::sin(a)} * rr);
            }
            g.outline.push_back({h, c.y + r * 0.9f});
            g.outline.push_back({h, 0});
            g.gripEnd = L - 2 * (r + spike);
            g.circle = true;
            // The circle takes in 0.6 of the spike length, a compromise between the spikes' points
            // and the notches: 0.396 at size 1, between 0.3 and 0.46.
            g.hitRadius = r + spike * 0.6f;
            g.hitCenter = c;
            break;
        }
        case Shape::Hammer: {
            float hw = 0.38f * s, hh = 0.42f * s, bevel = 0.06f * s;
            g.outline = {{-h, 0}, {-h, -L + hh}, {-hw + bevel, -L + hh}, {-hw, -L + hh - bevel}, {-hw, -L + bevel},
                         {-hw + bevel, -L}};
            Mirror(g.outline);
            g.gripEnd = L - hh;
            g.hitSize = {2 * hw, hh};
            g.hitCenter = {0, -L + hh / 2};
            break;
        }
        case Shape::Spear: {
            float tip = 0.55f * s, tw = 0.15f * s;
            g.outline = {{-h, 0}, {-h, -L + tip + 0.08f}, {-0.1f * s, -L + tip + 0.08f}, {-0.1f * s, -L + tip},
                         {-tw, -L + tip * 0.6f}, {0, -L}};
            Mirror(g.outline);
            g.gripEnd = L - tip - 0.08f;
            // Longer than the spearhead on purpose or not, the box covers the lower shaft too: for
            // the Spear (L = 2.6) it spans about -1.16 to -2.59, while the head takes up just the
            // last 0.55.
            g.hitSize = {2 * tw, L * 0.55f};
            g.hitCenter = {0, -L * 0.72f};
            break;
        }
        case Shape::Trident: {
            float pl = 0.62f * s, sp = 0.3f * s, pw = 0.05f * s;
            g.outline = {{-h, 0}, {-h, -L + pl}, {-sp - pw, -L + pl}, {-sp - pw, -L + 0.14f}, {-sp, -L},
                         {-sp + pw, -L + 0.14f}, {-sp + pw, -L + pl - 0.12f}, {-pw, -L + pl - 0.12f}, {-pw, -L + 0.1f},
                         {0, -L - 0.12f}};
            Mirror(g.outline);
            g.gripEnd = L - pl;
            // One box covers all three prongs and the gaps between them, so nothing can lodge
            // between the prongs.
            g.hitSize = {2 * (sp + pw), pl + 0.12f};
            g.hitCenter = {0, -L + pl / 2};
            break;
        }
        case Shape::Sickle: {
            // The sickle is sized by s alone: the table's length doesn't enter its outline or
            // collider and moves only the glow and the trail.
            float hl = 0.55f, R = 0.55f * s;
            Vec2 c{0.42f * s, -hl - 0.08f};
            g.outline = {{-h, 0}, {-h, -hl}};
            // Outer edge from the grip round the bottom and up to the point, then the inner edge back.
            for (int i = 0; i <= 10; ++i) {
                float a = (180 + 160.0f * static_cast<float>(i) / 10) * kDeg2Rad;
                g.outline.push_back(c + Vec2{std::cos(a) * R, std::sin(a) * R * 1.1f});
            }
            for (int i = 10; i >= 0; --i) {
                // The inner arc is smaller, shorter and shifted up and right, which leaves the
                // blade thickest at the bottom, about 0.27 at size 1. It is walked backwards so
                // that the loop continues from the point to the handle without crossing itself.
                float a = (200 + 130.0f * static_cast<float>(i) / 10) * kDeg2Rad;
                g.outline.push_back(c + Vec2{0.06f * s, 0.08f * s} + Vec2{std::cos(a) * R * 0.72f, std::sin(a) * R * 0.75f});
            }
            g.outline.push_back({h, -hl});
            g.outline.push_back({h, 0});
            g.gripEnd = hl;
            g.hitSize = {2 * R, R * 1.1f};
            g.hitCenter = {c.x, c.y - R * 0.5f};
            break;
        }
        case Shape::Scythe: {
            // A crescent blade sweeping out from the end of the haft and curling down to its point.
            float bl = 1.25f * s, bw = 0.3f * s, droop = 0.42f * s;
            g.outline = {{-h, 0}, {-h, -L - 0.05f}};
            const int n = 12;
            for (int i = 0; i <= n; ++i) {  // the cutting edge, underneath
                float t = static_cast<float>(i) / n;
                // Both edges carry the same droop * t * t, so the crescent curls as a whole. Their
                // distance is about 0.8 * bw * (1 - t) plus 0.22 * s * sin(t * kPi): at size 1,
                // 0.24 at the haft, 0.34 halfway and 0 at the point.
                g.outline.push_back({h + t * bl, -L + bw * 0.2f * (1 - t) - droop * t * t - 0.1f * s * std::sin(t * kPi)});
            }
            // Starts one step short of the end, since the cutting edge has already placed the
            // point.
            for (int i = n - 1; i >= 0; --i) {  // the back, curving up to the haft
                float t = static_cast<float>(i) / n;
                g.outline.push_back({h + t * bl * 0.96f, -L + bw * (1 - t) + 0.12f * s * std::sin(t * kPi) - droop * t * t});
            }
            g.outline.push_back({h, 0});
            g.gripEnd = L - 0.1f;
            g.hitSize = {bl, bw + droop};
            g.hitCenter = {h + bl / 2, -L - droop / 3};
            break;
        }
        case Shape::Pick: {
            float W = 0.62f * s, hh = 0.26f * s;
            g.outline = {{-h, 0}, {-h, -L + hh}, {-W * 0.5f, -L + hh * 0.85f}, {-W, -L - 0.12f * s}, {-W * 0.45f, -L + hh * 0.1f},
                         {0, -L}};
            Mirror(g.outline);
            g.gripEnd = L - hh;
            // The ends of the pick hang 0.12 * s below its middle, so the box is taller than the
            // head and set lower; at size 1 it reaches down to about -L - 0.125.
            g.hitSize = {2 * W, hh + 0.15f * s};
            g.hitCenter = {0, -L + hh / 2 - 0.05f};
            break;
        }
        case Shape::Halberd: {
            float tip = 0.5f * s, tw = 0.12f * s;
            g.outline = {{-h, 0}, {-h, -L + 1.05f * s}, {-0.36f * s, -L + 0.9f * s}, {-h, -L + 0.78f * s},
                         {-h, -L + tip}, {-tw, -L + tip * 0.65f}, {0, -L}, {tw, -L + tip * 0.65f}, {h, -L + tip},
                         {h, -L + 0.55f * s}, {0.5f * s, -L + 0.42f * s}, {0.62f * s, -L + 0.8f * s},
                         {0.52f * s, -L + 1.18f * s}, {h, -L + 1.08f * s}, {h, 0}};
            g.gripEnd = L - 1.2f * s;
            // One box stands for the back spike, the axe blade and the point together. It is
            // shifted right because the axe blade reaches 0.62 * s and the spike only 0.36 * s.
            g.hitSize = {0.9f * s, 1.25f * s};
            g.hitCenter = {0.12f * s, -L + 0.6f * s};
            break;
        }
    }
    return g;
}

struct Art {
    std::shared_ptr<Sprite> silhouette, grip;
    Geometry geometry;
};

// Sprites made once per process and shared by every copy.
const Art& ArtOf(int number) {
    // Filled for all rows on the first call and not changed afterwards, so the references handed
    // out stay valid. The number is not checked and must be a row index. Colour is set on each
    // renderer, not here, which is what lets copies share a sprite.
    static std::vector<Art> arts;
    if (arts.empty()) {
        for (const WeaponDef& d : Table()) {
            Art a;
            a.geometry = Make(d);
            a.silhouette = Sprite::Polygon(a.geometry.outline);
            a.silhouette->name = d.name;
            a.grip = Sprite::Capsule(0.2f);
            arts.push_back(a);
        }
    }
    return arts[static_cast<size_t>(number)];
}

AudioClipPtr Clang() {
    static AudioClipPtr clip =
        synth::Mix("weaponHit", synth::Tone("clangTone", {.frequency = 620, .duration = 0.22f, .volume = 0.35f, .wave = Waveform::Triangle,
                                                           .envelope = {0.002f, 0.05f, 0.3f, 0.15f}}),
                   synth::Noise("clangNoise", {.duration = 0.12f, .volume = 0.45f, .smoothing = 0.3f, .seed = 11}));
    return clip;
}

Color TierGlow(int number) {
    // Tested from the top tier down, so the first match decides: 22 fails the first test and
    // passes the second. The limits must move with the table's tiers.
    if (number >= 25) return {1, 0.3f, 0.2f, 0.45f};
    if (number >= 21) return {1, 0.3f, 1, 0.45f};
    if (number >= 15) return {0.3f, 0.6f, 1, 0.45f};
    return {1, 1, 0.6f, 0.4f};
}

// Runs whenever a template's prefab is instantiated. Children are placed relative to the grip, the
// object's origin. Sorting orders stack the parts from back to front: cord 3, trail 6, glow 7,
// silhouette 8, grip 9, sparks 30.
GameObject* BuildWeapon(int number) {
    const WeaponDef& d = Table()[static_cast<size_t>(number)];
    const Art& art = ArtOf(number);
    const Geometry& geo = art.geometry;

    GameObject* w = GameObject::Create(WeaponTemplateName(number));
    w->SetLayer(layers::kFreeWeapon);
    w->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = d.mass, .drag = d.drag, .angularDrag = 0.3f, .continuous = true});
    if (geo.circle)
        w->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = geo.hitRadius, .offset = geo.hitCenter, .friction = 0.3f});
    else
        w->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = geo.hitSize, .offset = geo.hitCenter, .friction = 0.3f});
    // The distance is given outright and acts only as an upper limit, so the cord can go slack and
    // then pulls the weapon round once it is taut.
    auto* cord = w->AddComponent<DistanceJoint2D>(DistanceJoint2DDef{.distance = kCordLength, .autoConfigureDistance = false,
                                                                     .maxDistanceOnly = true});
    cord->SetEnabled(false);  // lies free until a fighter picks it up
    auto* line = w->AddComponent<LineRenderer>();
    line->startWidth = 0.07f;
    line->endWidth = 0.05f;
    line->SetColor(Color(0.85f, 0.78f, 0.62f, 0.9f));
    line->sortingOrder = 3;
    // The drawn cord is off together with the joint; a free weapon has nothing to hang from.
    line->SetEnabled(false);

    auto* main = w->AddComponent<WeaponMain>();
    main->weaponName = d.name;
    main->damage = d.damage;
    main->chanceCrit = d.chanceCrit;
    main->critDamage = d.critDamage;
    main->stunCoeficient = d.stunCoeficient;
    main->chanceDisarm = d.chanceDisarm;
    main->lifeSteal = d.lifeSteal;
    main->backDamage = d.backDamage;
    main->fireDamage = d.fireDamage;
    w->AddComponent<OnWeapon>();
    auto* sound = w->AddComponent<AudioSource>();
    sound->clip = Clang();
    sound->playOnAwake = false;

    GameObject* picture = GameObject::Create("weap2", &w->transform());
    auto* sprite = picture->AddComponent<SpriteRenderer>();
    sprite->sprite = art.silhouette;
    sprite->color = d.metal;
    sprite->sortingOrder = 8;
    // A child of the picture, so the handle follows whatever is done to the silhouette. It is
    // centred halfway down the handle and made 0.06 longer, overlapping 0.03 at each end.
    GameObject* grip = GameObject::Create("grip", &picture->transform());
    grip->transform().SetLocalPosition({0, -geo.gripEnd / 2});
    auto* gripSprite = grip->AddComponent<SpriteRenderer>();
    gripSprite->sprite = art.grip;
    gripSprite->color = d.grip;
    gripSprite->size = {kHandle * 2 + 0.03f, geo.gripEnd + 0.06f};
    gripSprite->sortingOrder = 9;

    // Shown while the weapon lies free: a soft glow in its tier's colour.
    GameObject* marker = GameObject::Create("freeWeapon", &w->transform());
    marker->transform().SetLocalPosition({0, -d.length / 2});
    auto* glow = marker->AddComponent<SpriteRenderer>();
    glow->sprite = Sprite::SoftCircle(0.2f);
    glow->color = TierGlow(number);
    // Centred on the weapon and 0.8 wider than its length, so the glow shows 0.4 beyond each end:
    // 2.5 across for the 1.7 long Wooden Club.
    glow->size = Vec2{1, 1} * (d.length + 0.8f);
    glow->sortingOrder = 7;

    GameObject* sparks = GameObject::Create("effectHitWeapon", &w->transform());
    sparks->transform().SetLocalPosition({0, -1});
    auto* ps = sparks->AddComponent<ParticleSystem>();
    // With no loop, no start on awake and a rate of 0, the sparks stay dark until something plays
    // them, and then come as a single burst of 14.
    ps->loop = false;
    ps->playOnAwake = false;
    ps->duration = 0.2f;
    ps->emissionRate = 0;
    ps->bursts = {{0, 14}};
    ps->radius = 0.25f;
    ps->startLifetime = {0.18f, 0.4f};
    ps->startSpeed = {3, 9};
    ps->startSize = {0.1f, 0.24f};
    ps->startColor = Color(1, 0.85f, 0.35f);
    ps->endColor = Color(1, 0.35f, 0.1f, 0);
    ps->endSize = 0.3f;
    ps->gravityModifier = 0.6f;
    ps->sortingOrder = 30;

    // A faint trail of the weapon's own picture behind its swing.
    GameObject* smoke = GameObject::Create("Smoke", &w->transform());
    smoke->transform().SetLocalPosition({0, -d.length * 0.7f});
    auto* trail = smoke->AddComponent<ParticleSystem>();
    trail->emissionRate = 18;
    trail->radius = 0.05f;
    trail->startSpeed = {0, 0.2f};
    trail->startLifetime = {0.2f, 0.3f};
    trail->startSize = {0.35f, 0.5f};
    // The trail takes the metal's colour at low opacity. At 18 particles a second, living 0.3
    // seconds at most, only about five overlap at a time, which keeps it faint.
    Color tint = d.metal;
    tint.a = 0.14f;
    trail->startColor = tint;
    trail->endSize = 0.4f;
    trail->sortingOrder = 6;
    return w;
}

}  // namespace

int WeaponTemplateCount() { return static_cast<int>(Table().size()); }

// The one place that forms the name, used as prefab key and as object name alike: 5 gives
// "weapon5". Registration and instantiation must both go through it to meet.
std::string WeaponTemplateName(int number) { return "weapon" + std::to_string(number); }

namespace {
// Prefabs already registered are left alone, so this can run again for each new scene. The builder
// captures i by value because it is called long after the loop variable is gone.
void RegisterTemplates() {
    for (int i = 0; i < WeaponTemplateCount(); ++i)
        if (!Prefabs::Has(WeaponTemplateName(i))) Prefabs::Register(WeaponTemplateName(i), [i] { return BuildWeapon(i); });
}
}  // namespace

// Calling it again in the same scene returns the collector already there. Registration has to come
// before the loop, which instantiates by name. The early return stands before BeginBuild; a return
// added further down would skip EndBuild.
GameObject* PlaceWeaponCollector() {
    if (GameObject* existing = GameObject::Find(WeaponCollector::kObjectName)) return existing;
    RegisterTemplates();
    layers::ApplyArenaLayers();
    Engine& engine = Engine::Current();
    engine.BeginBuild();
    GameObject* g = GameObject::Create(WeaponCollector::kObjectName);
    // Far below the arena, and the templates are created at the same spot, so they don't appear
    // among the fighters.
    g->transform().SetPosition({0, -9999});
    auto* collector = g->AddComponent<WeaponCollector>();
    for (int i = 0; i < WeaponTemplateCount(); ++i) {
        GameObject* t = Prefabs::Instantiate(WeaponTemplateName(i), g->transform().position(), 0, &g->transform());
        if (!t) continue;
        t->SetActive(false);  // templates neither fall nor draw
        // Weapon and price are added in the same pass, and a template that could not be made is
        // skipped in both lists, so one index fits both.
        collector->Weapons.push_back(t);
        collector->weaponPrice.push_back(Table()[static_cast<size_t>(i)].price);
    }
    engine.EndBuild();
    return g;
}

GameObject* PlaceWeaponSpawnPoint(Vec2 position) {
    // The second lesson finds the spawn point by this name to move it to the hero's feet, so the
    // name has to stay the same in both places.
    GameObject* g = GameObject::Create("weaponRespawn");
    g->transform().SetPosition(position);
    g->AddComponent<weaponRespawn>();
    return g;
}

}  // namespace sk::arena
