// What a duel map is made of, and the one builder that turns a list of pieces into a map
// object. Every map's surfaces are on the ground layer: "sol" to stand and walk on, "rebond"
// to bounce from, "mur" walls; out-of-bounds zones end the round for whoever falls in.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace sk {
class GameObject;
class Transform;
}

namespace sk::duel::maps {

enum class PieceKind {
    Sol,        // solid ground
    Glace,      // slippery ground
    Rebond,     // bouncing pad
    Mur,        // wall
    Crate,      // a prop that holds still until touched, then falls
    Zone,       // out of bounds (lava, water, spikes: drawn, and deadly)
    Deco,       // drawn only
    DecoCircle, // drawn only, round
    TimeBomb,   // a countdown bomb resting on the ground whose top is at the centre (size unused)
};

struct Piece {
    PieceKind kind;
    Vec2 center;
    Vec2 size;
    Color color;
    float rotation = 0;   // degrees
};

struct MapLayout {
    std::string name;       // the template name, "Map1" .. "Map31"
    std::vector<Piece> pieces;
    // Scripted props (moving platforms, vanishing blocks, a station, ...), each placed under the
    // map by its builder after the pieces.
    std::vector<std::function<void(Transform* map)>> props = {};
};

// Builds `layout` as one object tree named after it.
GameObject* BuildMap(const MapLayout& layout);

// Every layout, Map1 to Map31 (the template numbers of the map index).
const std::vector<MapLayout>& Layouts();

// Registers every layout as a template under its name, and the templates of what the maps'
// spawners drop.
void RegisterMapTemplates();

}  // namespace sk::duel::maps
