/*
 * Keeps one map of builders and one of pool sizes, and turns a template name into a new object
 * tree. The Instantiate overloads check their input and hand over to Spawn, differing in whether
 * they give a pose and a source name. Spawn runs the builder inside the engine's build and copy
 * brackets. A template must be registered before it is spawned, and a registered one needs a
 * current engine.
 */
#include "platform/scene/prefab.h"

#include <map>

#include "platform/core/log.h"
#include "platform/scene/engine.h"

namespace sk {
namespace {
// Created on the first call, so registering works even while other globals are still being
// initialised.
std::map<std::string, Prefabs::Builder>& Builders() {
    static std::map<std::string, Prefabs::Builder> builders;
    return builders;
}
std::map<std::string, int>& PoolSizes() {
    static std::map<std::string, int> sizes;
    return sizes;
}
}  // namespace

void Prefabs::Register(const std::string& name, Builder build) { Builders()[name] = std::move(build); }
bool Prefabs::Has(const std::string& name) { return Builders().count(name) != 0; }
void Prefabs::Clear() {
    Builders().clear();
    PoolSizes().clear();
}

void Prefabs::Pool(const std::string& name, int copies) { PoolSizes()[name] = copies; }

int Prefabs::PoolSize(const std::string& name) {
    auto it = PoolSizes().find(name);
    return it == PoolSizes().end() ? 0 : it->second;
}

void Prefabs::FillPool(const std::string& name) {
    if (Engine* engine = Engine::CurrentOrNull()) engine->FillPool(name);
}

namespace {
// Builds template `name` inside a batch, placed and named before any Awake runs; a copy of a
// scene object is named "<cloneOf>(Clone)".
GameObject* Spawn(const std::string& name, const Vec2* position, float rotation, Transform* parent,
                  const std::string* cloneOf) {
    auto it = Builders().find(name);
    if (it == Builders().end()) {
        log::Error("no template named \"", name, "\"; nothing spawned");
        return nullptr;
    }
    Engine& engine = Engine::Current();
    engine.BeginBuild();
    engine.BeginCopy(name);
    GameObject* obj = it->second();
    engine.EndCopy();
    if (obj) {
        obj->SetPrefab(name);
        if (cloneOf) obj->name.assign(*cloneOf).append("(Clone)");
        // The parent comes first, keeping the builder's local pose: SetPosition and SetRotation
        // below take world values and convert them through whatever parent is set.
        if (parent) obj->transform().SetParent(parent, false);
        if (position) {
            obj->transform().SetPosition(*position);
            obj->transform().SetRotation(rotation);
        }
    }
    // Reached for a null result too, so each BeginBuild gets its EndBuild.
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
    // Runs the template's builder again, so changes made to the original since it was built are
    // not copied. The name does come from the original: copying "Orb(Clone)" gives
    // "Orb(Clone)(Clone)".
    return Spawn(original->prefab(), &position, rotation, parent, &original->name);
}

}  // namespace sk
