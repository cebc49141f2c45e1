#include "platform/scene/prefab.h"

#include <map>

#include "platform/core/log.h"
#include "platform/scene/engine.h"

namespace sk {
namespace {
std::map<std::string, Prefabs::Builder>& Builders() {
    static std::map<std::string, Prefabs::Builder> builders;
    return builders;
}
}  // namespace

void Prefabs::Register(const std::string& name, Builder build) { Builders()[name] = std::move(build); }
bool Prefabs::Has(const std::string& name) { return Builders().count(name) != 0; }
void Prefabs::Clear() { Builders().clear(); }

namespace {
// Builds template `name` inside a batch, placed and named before any Awake runs.
GameObject* Spawn(const std::string& name, const Vec2* position, float rotation, Transform* parent,
                  const std::string* rename) {
    auto it = Builders().find(name);
    if (it == Builders().end()) {
        log::Error("no template named \"", name, "\"; nothing spawned");
        return nullptr;
    }
    Engine& engine = Engine::Current();
    engine.BeginBuild();
    GameObject* obj = it->second();
    if (obj) {
        obj->SetPrefab(name);
        if (rename) obj->name = *rename;
        if (parent) obj->transform().SetParent(parent, false);
        if (position) {
            obj->transform().SetPosition(*position);
            obj->transform().SetRotation(rotation);
        }
    }
    engine.EndBuild();
    return obj;
}
}  // namespace

GameObject* Prefabs::Instantiate(const std::string& name) { return Spawn(name, nullptr, 0, nullptr, nullptr); }

GameObject* Prefabs::Instantiate(const std::string& name, Vec2 position, float rotation, Transform* parent) {
    return Spawn(name, &position, rotation, parent, nullptr);
}

GameObject* Prefabs::Instantiate(const GameObject* original, Vec2 position, float rotation, Transform* parent) {
    if (!original) {
        log::Error("cannot copy a missing object");
        return nullptr;
    }
    if (original->prefab().empty()) {
        log::Error("object \"", original->name, "\" was not built from a template and cannot be copied");
        return nullptr;
    }
    std::string cloneName = original->name + "(Clone)";
    return Spawn(original->prefab(), &position, rotation, parent, &cloneName);
}

}  // namespace sk
