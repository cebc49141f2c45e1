// Templates ("prefabs"): named builders that make a fresh object tree and wire its internal
// references. Instantiating runs the builder inside a build batch, so Awake sees a wired tree.
#pragma once
#include <functional>
#include <string>

#include "platform/core/math.h"

namespace sk {

class GameObject;
class Transform;

class Prefabs {
public:
    using Builder = std::function<GameObject*()>;

    static void Register(const std::string& name, Builder build);
    static bool Has(const std::string& name);
    static void Clear();  // for tests

    // Keeps up to `copies` destroyed copies of template `name` so that later copies are built in
    // their memory (see prefab_pool.h): for templates spawned and destroyed all through play.
    static void Pool(const std::string& name, int copies);
    static int PoolSize(const std::string& name);  // 0 when the template is not pooled
    // Builds copies of pooled template `name` into the current engine's pool until it holds its
    // size; they are no scene objects and none of their hooks runs. For a scene's load, so that
    // the first copies of its fight cost no heap allocation either.
    static void FillPool(const std::string& name);

    // A new copy of template `name` (named as the template), or null with a logged line.
    static GameObject* Instantiate(const std::string& name);
    static GameObject* Instantiate(const std::string& name, Vec2 position, float rotation = 0,
                                   Transform* parent = nullptr);
    // A copy of a scene object that was itself built from a template, named "<name>(Clone)".
    // Objects made without a template cannot be copied: logs a line and returns null.
    static GameObject* Instantiate(const GameObject* original, Vec2 position, float rotation = 0,
                                   Transform* parent = nullptr);
};

}  // namespace sk
