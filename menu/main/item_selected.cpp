/*
 * Turns an item's code string into the figures on the panel. The Menu sends "SetSelected" with the
 * name of the tapped cell, or with an empty string to hide the panel. The code yields a template
 * number and bonuses; the template's weapon and body give the base values, and each text shows the
 * two combined.
 */
#include "menu/main/item_selected.h"

#include <algorithm>

#include "arena/weapon_collector.h"
#include "arena/weapon_main.h"
#include "menu/menu_objects.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "profile/item_store.h"
#include "profile/number_text.h"
#include "profile/player_profile.h"

namespace sk::menu {

// One table serves all instances; the text in it must match the message name that Menu sends.
const MessageTable* itemSelected::messages() const {
    static const MessageTable table{{"SetSelected", &itemSelected::SetSelected}};
    return &table;
}

void itemSelected::SetSelected(std::string ss) {
    // Hiding means moving far away, so the object stays findable by name; the help legend takes
    // its place.
    if (ss.empty()) {
        transform().SetLocalPosition({999, 999});
        SetLocal(Named("helpLegend"), {0, 0});
        return;
    }
    // An equipped item must not be deleted, so the gate opens for the others.
    GateButton(Named("b_delete"), !PlayerProfile::IsEquipped(ss), Color::Red());
    SetWorld(Named("helpLegend"), {999, 999});
    transform().SetLocalPosition({0, 0});

    arena::WeaponCollector* catalogue = arena::WeaponCollector::Find();
    // The catalogue size passed on is at least 1, even when there is no catalogue.
    const ItemCode code = ReadItemCode(ss, std::max(catalogue ? catalogue->count() : 0, 1));
    GameObject* tmpl = catalogue ? catalogue->Template(code.templateNumber) : nullptr;
    const arena::WeaponMain* w = tmpl ? tmpl->GetComponent<arena::WeaponMain>() : nullptr;
    const Rigidbody2D* body = tmpl ? tmpl->GetComponent<Rigidbody2D>() : nullptr;
    if (!w) return;  // logged by the catalogue
    const int32_t fire = PlayerProfile::FireLevel(ss);
    const float drag = body ? body->drag() : 0;
    const float mass = body ? body->mass() : 0;

    auto show = [&](const char* child, const std::string& text) {
        // A text the panel lacks is skipped.
        if (Transform* t = transform().Find(child)) SetText(t->gameObject(), text);
    };
    show("t_weapName", w->weaponName);
    show("t_weaponLevel", std::to_string(code.level));
    show("t_dmg", FloatText(w->damage + code.damage));
    show("t_crit", FloatText(w->chanceCrit + code.chanceCrit) + "%");
    show("t_stun", "x " + FloatText(w->stunCoeficient + code.stun / 100));
    show("t_disarm", FloatText(w->chanceDisarm + code.chanceDisarm) + "%");
    // The bonus cannot bring the drag below kMinItemDrag.
    show("t_fly", FloatText(std::max(drag + code.flight / 1000, kMinItemDrag)));
    show("t_weight", FloatText(PanelWeight(mass, code)));
    show("t_fireDmg", FloatText(PanelFireDamage(w->fireDamage, fire)));
    show("t_lifeSteal", FloatText(w->lifeSteal) + "%");
}

}  // namespace sk::menu
