// Scenes are builder functions registered by name and build number, once at start-up.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace sk {

class SceneRegistry {
public:
    using Builder = std::function<void()>;  // creates the scene's objects in the running engine
    struct Entry {
        std::string name;
        int buildIndex;
        Builder build;
    };

    // Registers or replaces `name`; a negative build number means "loadable by name only".
    static void Register(const std::string& name, int buildIndex, Builder build);
    static const Entry* Find(const std::string& name);
    static const Entry* Find(int buildIndex);
    static const std::vector<Entry>& All();
    static void Clear();  // for tests
};

}  // namespace sk
