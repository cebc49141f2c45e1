// Art shared by the economy pages: cards, pressable buttons, labels, the icon of a weapon
// template and the icons of the eight skills, all drawn from shapes.
#pragma once
#include <string>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace sk {
class GameObject;
class TextMesh;
class Transform;
}  // namespace sk

namespace sk::menu::art {

constexpr int kPageOrder = 200;     // page backgrounds; everything on a page draws above
constexpr Color kInk = Color::Bytes(240, 236, 226);
constexpr Color kMutedInk = Color::Bytes(170, 176, 196);

// A rounded card with a drop shadow at local `at`.
GameObject* Card(const std::string& name, Transform* parent, Vec2 at, Vec2 size, Color body, int order);
// A pressable object: tag `tag`, a trigger box of `size` on the buttons layer, its own rounded
// sprite tinted `face` (gates tint this sprite), a shadow and a shine, and `caption` on it.
GameObject* Pressable(const std::string& name, const std::string& tag, Transform* parent, Vec2 at, Vec2 size,
                      Color face, const std::string& caption, int order, bool shine = true);
// A bold world text, centred on `at`.
TextMesh* Text(const std::string& name, Transform* parent, Vec2 at, const std::string& text, float em, Color color,
               int order);
// The icon of weapon template `templateNumber` (its "weap2" picture, laid at 45 degrees), about
// `s` units across; nothing when the catalogue lacks the template.
GameObject* WeaponIcon(const std::string& name, Transform* parent, Vec2 at, int templateNumber, float s, int order);
// The icon of a skill by its profile key ("maxHp", ...), `s` units tall, on an object named by
// the key (effects of a level-up land on it) unless `name` is given.
GameObject* SkillIcon(const std::string& key, Transform* parent, Vec2 at, float s, int order,
                      const std::string& name = "");
// A page arrow pointing left (`dir` -1) or right (+1).
GameObject* Arrow(const std::string& name, Transform* parent, Vec2 at, int dir, int order);

// The sparkle burst of a successful craft, level-up or upgrade, registered as template
// "economyEffect"; it removes itself after a second.
constexpr const char* kEffectTemplate = "economyEffect";
void RegisterEffectTemplate();

}  // namespace sk::menu::art

namespace sk::menu::art {
// A silent-until-played sound source named `name` under `parent` (the pages' "s_..." objects);
// when an object of that name exists already, that one is kept.
enum class Jingle { Click, Anvil, Upgrade, LevelUp };
void SoundObject(const std::string& name, Transform* parent, Jingle jingle);
}  // namespace sk::menu::art
