/*
 * Paints the test advertisements straight from the arguments, keeping no state between calls.
 * Later shapes cover earlier ones, so each panel lays down its background before its text. The y
 * axis points up, so a box hung from a top edge subtracts its height. A banner takes its unit from
 * the panel's height, while a page takes it from the short side of the screen through Scale.
 */
#include "platform/services/ad_look.h"

#include <algorithm>

#include "platform/render/renderer.h"
#include "platform/services/ad_network.h"

namespace sk::ad_look {
namespace {
constexpr Color kBadge = Color::Bytes(255, 204, 0);
constexpr Color kInk = Color::Bytes(32, 36, 48);
constexpr Color kMuted = Color::Bytes(110, 118, 135);

// The yellow "TEST AD" tag with its top-left corner at `topLeft`; returns its size.
Vec2 Badge(Renderer& r, Vec2 topLeft, float px) {
    // The tag grows with its text: at `px` 20 it is 30 high and 18 wider than the words, and
    // centring the text leaves 9 at either end.
    Vec2 text = r.MeasureText("TEST AD", px, true);
    Vec2 size{text.x + px * 0.9f, px * 1.5f};
    Rect box{topLeft.x, topLeft.y - size.y, size.x, size.y};
    r.FillRect(box, kBadge);
    r.DrawText("TEST AD", box.center(), px, kInk, HAlign::Center, VAlign::Middle, true);
    return size;
}
}  // namespace

// Below 288 pixels on the short side the factor stays at 0.4, so text does not shrink away; 1080
// pixels give 1.5.
float Scale(Vec2 screen) { return std::max(0.4f, std::min(screen.x, screen.y) / 720.0f); }

void DrawBanner(Renderer& r, Rect a, AdSize size, const std::string& unitId) {
    float u = a.height / (size == AdSize::Banner ? 50.0f : 250.0f);  // pixels per device unit
    r.FillRect(a, Color::Bytes(246, 247, 250));
    r.DrawRectOutline(a, Color::Bytes(60, 110, 200), std::max(1.0f, u));
    if (size == AdSize::Banner) {
        float px = 11 * u;
        Vec2 badge = Badge(r, {a.x + 6 * u, a.center().y + 8 * u}, px);
        float textX = a.x + 6 * u + badge.x + 8 * u;
        r.DrawText(std::string(AdNetwork::kName) + " test banner", {textX, a.center().y + 6 * u}, 13 * u, kInk,
                   HAlign::Left, VAlign::Middle, true);
        r.DrawText("320 x 50  ·  " + unitId, {textX, a.center().y - 9 * u}, 10 * u, kMuted, HAlign::Left,
                   VAlign::Middle);
        return;
    }
    // In units from the bottom of the 250: unit id at 26, caption at 48, art from 70 to 190, badge
    // from 219 to 240. Moving one means checking its neighbours.
    Badge(r, {a.x + 10 * u, a.yMax() - 10 * u}, 14 * u);
    Rect art{a.x + 20 * u, a.y + 70 * u, a.width - 40 * u, 120 * u};
    r.FillRect(art, Color::Bytes(214, 226, 246));
    r.DrawText("300 x 250", art.center(), 30 * u, Color::Bytes(60, 110, 200), HAlign::Center, VAlign::Middle, true);
    r.DrawText(std::string(AdNetwork::kName) + " test medium rectangle", {a.center().x, a.y + 48 * u}, 14 * u,
               kInk, HAlign::Center, VAlign::Middle, true);
    r.DrawText(unitId, {a.center().x, a.y + 26 * u}, 12 * u, kMuted, HAlign::Center, VAlign::Middle);
}

void DrawPage(Renderer& r, Vec2 screen, const Page& p) {
    float s = Scale(screen);
    r.FillRect({0, 0, screen.x, screen.y}, Color::Bytes(14, 16, 22));

    // A share of the screen, capped so wide screens keep a compact card: 1280 x 720 gives 860 x
    // 440, while 720 x 1280 gives about 518 x 440.
    Vec2 cardSize{std::min(screen.x * 0.72f, 860 * s), std::min(screen.y * 0.66f, 440 * s)};
    Rect card = Rect::FromCenter(screen / 2, cardSize);
    r.FillRect(card, Color::Bytes(34, 39, 52));
    r.FillRect({card.x, card.yMax() - 8 * s, card.width, 8 * s}, p.accent);
    r.DrawRectOutline(card, Color::Bytes(70, 78, 98), 2 * s);

    // The badge is 30 units high, so its middle lies 47 below the card's top, level with the
    // network name on the right.
    Badge(r, {card.x + 28 * s, card.yMax() - 32 * s}, 20 * s);
    r.DrawText(std::string(AdNetwork::kName) + "  ·  test mode", {card.xMax() - 28 * s, card.yMax() - 47 * s},
               18 * s, Color::Bytes(150, 158, 176), HAlign::Right, VAlign::Middle);

    float y = card.yMax() - 130 * s;
    r.DrawText(p.title, {card.center().x, y}, 52 * s, Color::White(), HAlign::Center, VAlign::Middle, true);
    r.DrawText("unit " + p.unitId, {card.center().x, y - 50 * s}, 18 * s, Color::Bytes(150, 158, 176));
    r.DrawText(p.status, {card.center().x, y - 120 * s}, 34 * s, p.accent, HAlign::Center, VAlign::Middle, true);
    if (!p.hint.empty())
        r.DrawText(p.hint, {card.center().x, y - 165 * s}, 20 * s, Color::Bytes(190, 196, 210));

    if (p.progress >= 0) {
        Rect bar{card.x + 40 * s, card.y + 34 * s, card.width - 80 * s, 12 * s};
        r.FillRect(bar, Color::Bytes(58, 64, 82));
        // The elapsed time runs on after the countdown while the page stays open, so the share can
        // pass 1 and is held inside the bar.
        r.FillRect({bar.x, bar.y, bar.width * std::clamp(p.progress, 0.0f, 1.0f), bar.height}, p.accent);
    }

    // The close control: a round button with a cross, top right of the screen.
    Vec2 c = p.close.center();
    float radius = p.close.width / 2;
    r.DrawCircle(c, radius, p.closePressed ? Color::Bytes(150, 150, 160) : Color::Bytes(235, 236, 240));
    float arm = radius * 0.42f;
    r.DrawLine(c + Vec2{-arm, -arm}, c + Vec2{arm, arm}, 4 * s, kInk);
    r.DrawLine(c + Vec2{-arm, arm}, c + Vec2{arm, -arm}, 4 * s, kInk);
    r.DrawText("Close", {c.x - radius - 10 * s, c.y}, 18 * s, Color::Bytes(190, 196, 210), HAlign::Right,
               VAlign::Middle);
}

}  // namespace sk::ad_look
