/*
 * Holds scenes in one vector in registration order and searches it linearly by name or build
 * number. Find returns pointers into that vector, so a later Register or Clear can leave them
 * dangling.
 */
#include "platform/scene/scene_registry.h"

namespace sk {
namespace {
std::vector<SceneRegistry::Entry>& Entries() {
    static std::vector<SceneRegistry::Entry> entries;
    return entries;
}
}  // namespace

void SceneRegistry::Register(const std::string& name, int buildIndex, Builder build) {
    for (Entry& e : Entries()) {
        if (e.name == name) {
            // Replacing in place keeps the scene's position in All().
            e = {name, buildIndex, std::move(build)};
            return;
        }
    }
    Entries().push_back({name, buildIndex, std::move(build)});
}

const SceneRegistry::Entry* SceneRegistry::Find(const std::string& name) {
    for (const Entry& e : Entries()) if (e.name == name) return &e;
    return nullptr;
}

const SceneRegistry::Entry* SceneRegistry::Find(int buildIndex) {
    // Several scenes may share a negative number, so it identifies none of them. For a shared
    // non-negative number the earliest entry wins.
    if (buildIndex < 0) return nullptr;
    for (const Entry& e : Entries()) if (e.buildIndex == buildIndex) return &e;
    return nullptr;
}

const std::vector<SceneRegistry::Entry>& SceneRegistry::All() { return Entries(); }
void SceneRegistry::Clear() { Entries().clear(); }

}  // namespace sk
