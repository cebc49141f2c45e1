/*
 * Stores dead copies per template name in a stack of trees, where `kept` marks the top. A dying
 * copy goes through OpenTree, is filled by the caller, then sorted by CloseTree; Take pops the
 * latest one.
 */
#include "platform/scene/prefab_pool.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

namespace sk {

PrefabPool::Tree* PrefabPool::OpenTree(const std::string& name) {
    const int copies = Prefabs::PoolSize(name);
    if (copies <= 0) return nullptr;
    Shelf& shelf = shelves_[name];
    if (shelf.kept >= static_cast<size_t>(copies)) return nullptr;
    // Slots above `kept` are reused for their capacity. Growing the vector moves its trees, so a
    // pointer from an earlier OpenTree of this name must no longer be in use.
    if (shelf.kept == shelf.trees.size()) shelf.trees.emplace_back();
    Tree& tree = shelf.trees[shelf.kept++];
    tree.clear();
    return &tree;
}

void PrefabPool::CloseTree(Tree* tree) {
    // Children were destroyed before their parents; a builder makes them the other way round.
    std::sort(tree->begin(), tree->end(), [](const auto& a, const auto& b) { return a->id() < b->id(); });
}

bool PrefabPool::Take(const std::string& name, Tree& out) {
    auto it = shelves_.find(name);
    if (it == shelves_.end() || it->second.kept == 0) return false;
    Tree& tree = it->second.trees[--it->second.kept];
    // Appends in reverse: ids 5, 6, 7 go out as 7, 6, 5, so popping from the back yields 5 first.
    for (size_t i = tree.size(); i-- > 0;) out.push_back(std::move(tree[i]));
    tree.clear();
    return true;
}

size_t PrefabPool::Kept(const std::string& name) const {
    auto it = shelves_.find(name);
    return it == shelves_.end() ? 0 : it->second.kept;
}

void PrefabPool::Clear() { shelves_.clear(); }

}  // namespace sk
