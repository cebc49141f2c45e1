/*
 * Draws a miniature of one duel map by scaling a fixed window of the world into the element's
 * rectangle. DrawUI finds the layout through the map index, paints the cached sky, then the pieces
 * in list order, so later ones cover earlier ones. Scripted props are not drawn, since only the
 * layout's pieces are read.
 */
#include "duel/maps/map_preview.h"

#include <algorithm>
#include <string>

#include "duel/maps/map_index.h"
#include "duel/maps/map_pieces.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace sk::duel::maps {
namespace {
// The part of the world the preview shows: the fighting ground, from below the ground to
// well up the sky.
constexpr float kLeft = -20, kRight = 20, kBottom = -5, kTop = 15;

const MapLayout* LayoutOf(int map) {
    const char* name = MapAt(map).templateName;
    // MapAt answers an out-of-range index with the first map's row, so without the range test -1
    // would show Map1.
    if (map < 0 || map >= kMapCount || !name) return nullptr;
    for (const MapLayout& l : Layouts())
        if (l.name == name) return &l;
    return nullptr;
}
}  // namespace

void MapPreview::DrawUI(Renderer& r) {
    const Rect box = screenRect();
    if (box.empty()) return;
    r.FillRect(box, Color(0, 0, 0, 0.5f));  // the frame
    const Rect view{box.x + 3, box.y + 3, box.width - 6, box.height - 6};
    const MapLayout* layout = LayoutOf(map);
    if (!layout) {
        r.FillRect(view, Color(0.2f, 0.22f, 0.35f));
        r.DrawText("?", view.center(), view.height * 0.7f, Color::White());
        return;
    }
    const MapEntry& entry = MapAt(map);
    r.PushClip(view);
    // The gradient is rebuilt only when the index changes; skyOf_ starts at -1, which LayoutOf
    // rejects, so the first map drawn gets its sky.
    if (skyOf_ != map) {
        sky_ = Sprite::Gradient(entry.gradientStart, entry.gradientEnd);
        skyOf_ = map;
    }
    r.DrawSprite(*sky_, view.center(), view.size());
    const float sx = view.width / (kRight - kLeft), sy = view.height / (kTop - kBottom);
    // With a view 200 by 100 both scales are 5, so world (-6, 0) lands 70 right of and 25 above
    // the view's origin in y.
    auto at = [&](Vec2 w) { return Vec2{view.x + (w.x - kLeft) * sx, view.y + (w.y - kBottom) * sy}; };
    for (const Piece& p : layout->pieces) {
        const Vec2 c = at(p.center);
        const Vec2 size{std::max(p.size.x * sx, 1.0f), std::max(p.size.y * sy, 1.0f)};
        switch (p.kind) {
            case PieceKind::DecoCircle: r.DrawCircle(c, size.x / 2, p.color); break;
            case PieceKind::TimeBomb: r.DrawCircle(at(p.center + Vec2{0, 0.6f}), 0.7f * sx, Color(0.15f, 0.15f, 0.15f)); break;
            default: r.DrawSprite(*Sprite::Box(), c, size, p.rotation, p.color); break;
        }
    }
    r.PopClip();
}

}  // namespace sk::duel::maps
