// Destroyed copies of pooled templates, kept so that the next copies are built in their memory:
// damage numbers and hit effects spawned all through a fight then cost no heap allocation once
// the pool holds a few. A kept copy is no scene object (in no object list, lookup or digest), and
// the next copy is made by the template's builder as always, with fresh ids, fields and hooks;
// only the memory of its objects and of their components (where the types match) is the old one.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace sk {

class GameObject;

class PrefabPool {
public:
    using Tree = std::vector<std::unique_ptr<GameObject>>;  // one copy's objects

    // Where the objects of a dying copy of template `name` go, or null when the template is not
    // pooled (Prefabs::Pool) or its pool is full. Close it once the copy's tree is in.
    Tree* OpenTree(const std::string& name);
    void CloseTree(Tree* tree);  // puts the objects in creation order
    // Moves the objects of a kept copy of `name` into `out`, the first made last; false if none.
    bool Take(const std::string& name, Tree& out);
    size_t Kept(const std::string& name) const;  // copies of `name` waiting
    void Clear();

private:
    struct Shelf {
        std::vector<Tree> trees;  // the first `kept` hold copies; the rest keep their capacity
        size_t kept = 0;
    };
    std::unordered_map<std::string, Shelf> shelves_;
};

}  // namespace sk
