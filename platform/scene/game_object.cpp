/*
 * Object lookup, activation, tags and messages for the scene tree, mostly answered from the
 * current engine's object list. Component searches rest on two caches held in each object, the
 * lookup answers and the Stay bits, and both are dropped whenever a component is attached. Tree
 * walks and messages run on stacks kept between calls, where a nested call works above its
 * caller's entries and cuts the stack back before it returns. Searches skip objects pending
 * destruction, and those limited to active objects test the whole parent chain.
 */
#include "platform/scene/game_object.h"

#include <algorithm>
#include <ostream>

#include "platform/core/log.h"
#include "platform/scene/engine.h"

namespace sk {

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    return Engine::Current().NewObject(name, parent);
}

GameObject::~GameObject() {
    // The components in these blocks were already destroyed, so only raw memory is released and no
    // destructor runs.
    for (size_t i = 0; i < spareCount_; ++i) Object::operator delete(spare_[i].memory);
}

void* GameObject::TakeSpare(const std::type_info& type) {
    for (size_t i = 0; i < spareCount_; ++i) {
        // The match must be exact, since a block is only known to fit the type it was allocated
        // for.
        if (*spare_[i].type != type) continue;
        void* memory = spare_[i].memory;
        // The last entry fills the hole, so order is not kept: taking slot 0 of 3 moves slot 2
        // there and leaves 2.
        spare_[i] = spare_[--spareCount_];
        return memory;
    }
    return nullptr;
}

void GameObject::KeepSpare(const std::type_info& type, void* memory) {
    if (spareCount_ == kSpares) Object::operator delete(memory);
    else spare_[spareCount_++] = {&type, memory};
}

ObjectTag& ObjectTag::operator=(const std::string& t) {
    // Also covers a `t` that refers to value_ itself, which the move below would empty.
    if (t == value_) return *this;
    std::string old = std::move(value_);
    value_ = t;
    if (owner_->engine_) owner_->engine_->Retag(owner_, old);
    return *this;
}

std::ostream& operator<<(std::ostream& out, const ObjectTag& t) { return out << t.value_; }

void GameObject::Remember(const void* key, void* found, Component* component) const {
    for (size_t i = 0; i < lookupCount_; ++i) {
        Lookup& l = lookups_[i];
        // The key is already present when GetComponent rejected its answer as pending destruction;
        // overwriting keeps one entry per type.
        if (l.key == key) {
            l.found = found;
            l.component = component;
            return;
        }
    }
    if (lookupCount_ < kLookups) {
        lookups_[lookupCount_++] = {key, found, component};
        return;
    }
    // With all 6 slots taken, replacement goes round: after slot 5 comes slot 0.
    lookups_[lookupNext_] = {key, found, component};
    lookupNext_ = (lookupNext_ + 1) % kLookups;
}

uint8_t GameObject::stayHooks() const {
    if (!stayHooksKnown_) {
        uint8_t bits = 0;
        // The result is cached until the component list changes, so a component's bits must not
        // change after they are first read here.
        for (const auto& c : components_) bits |= c->stayHooks_;
        stayHooks_ = bits;
        stayHooksKnown_ = true;
    }
    return stayHooks_;
}

namespace {
// One count for all objects: a reader that kept the last value can tell that some layer changed,
// but not whose.
uint64_t g_layerChanges = 0;
}

void GameObject::SetLayer(int layer) {
    layer = std::clamp(layer, 0, 31);
    // Compared after clamping, so SetLayer(40) on an object in layer 31 does not move the counter.
    if (layer == layer_) return;
    layer_ = layer;
    ++g_layerChanges;
}

uint64_t GameObject::layerChanges() { return g_layerChanges; }

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject()->active_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active_ == active) return;
    // Set before the engine is told, so that it sees the new state. Descendants keep their own
    // flags.
    active_ = active;
    if (Engine* e = Engine::CurrentOrNull()) e->ActivationChanged(this);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    c->gameObject_ = this;
    c->transform_ = &transform_;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    // Must come before Attached, which may run Awake at once: a GetComponent there would otherwise
    // get an answer from the old list.
    ComponentsChanged();
    Engine::Current().Attached(raw);
}

int GameObject::SendMessage(const std::string& method, const MessageArg& arg) {
    // Handlers may add components; walk a snapshot, noted on the engine's kept stack (a handler
    // that sends a message itself works above this call's entries).
    if (!engine_) return 0;
    std::vector<Ref<Component>>& targets = engine_->messageTargets_;
    const size_t base = targets.size();
    for (auto& c : components_) targets.emplace_back(c.get());
    const size_t end = targets.size();
    int ran = 0;
    // Indexed, because a nested send may grow the vector and move its storage. If this call holds
    // entries 0 to 2, the nested one starts at 3 and cuts back to 3. Components added by a handler
    // do not get this message.
    for (size_t i = base; i < end; ++i)
        if (Component* c = targets[i].get(); c && !c->destroyPending() && c->Call(method, arg)) ++ran;
    targets.resize(base);
    return ran;
}

int GameObject::BroadcastMessage(const std::string& method, const MessageArg& arg) {
    // The whole tree is noted before the first handler runs, since handlers may create, move or
    // destroy objects. Inactive objects are included.
    std::vector<Ref<GameObject>> tree;
    VisitTree(true, [&](const GameObject& g) {
        tree.emplace_back(const_cast<GameObject*>(&g));
        return true;
    });
    int ran = 0;
    for (auto& g : tree) if (g) ran += g->SendMessage(method, arg);
    return ran;
}

void GameObject::VisitTree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const {
    // Iterative depth-first walk; stops as soon as `visit` says so. The stack is kept from call
    // to call, and a walk started inside `visit` works above the entries of the one around it.
    static std::vector<const GameObject*> stack = [] {
        std::vector<const GameObject*> room;
        room.reserve(256);  // a screen's widest row of children, taken once
        return room;
    }();
    // The stack is shared by all walks, so they must stay on one thread, and `visit` must not
    // delete objects still waiting on it.
    const size_t base = stack.size();
    stack.push_back(this);
    while (stack.size() > base) {
        const GameObject* g = stack.back();
        stack.pop_back();
        // Skipping an object skips its whole subtree, as its children are never pushed.
        if (g->destroyPending() || (!includeInactive && !g->activeInHierarchy())) continue;
        if (!visit(*g)) {
            stack.resize(base);
            return;
        }
        const auto& kids = g->transform_.children();
        // Pushed in reverse so the first child is popped first: for children A and B, all of A's
        // subtree comes before B.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
    }
}

namespace {
GameObject* FindBy(bool includeInactive, const std::function<bool(const GameObject&)>& match) {
    Engine* e = Engine::CurrentOrNull();
    if (!e) return nullptr;
    for (auto& o : e->objects()) {
        // The match is tested before activity, which has to climb the parents.
        if (!o || o->destroyPending() || !match(*o)) continue;
        if (includeInactive || o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(const std::string& name) {
    size_t slash = name.find('/');
    if (slash == std::string::npos) return FindBy(false, [&](const GameObject& g) { return g.name == name; });
    // "root/child/...": a path from a root object.
    std::string rootName = name.substr(0, slash), rest = name.substr(slash + 1);
    Engine* e = Engine::CurrentOrNull();
    if (!e) return nullptr;
    for (auto& o : e->objects()) {
        if (!o || o->destroyPending() || o->transform().parent() || o->name != rootName) continue;
        // A root whose path is missing or inactive does not end the search; a later root of the
        // same name may still match. For "a/b/c", `rest` is "b/c".
        if (Transform* t = o->transform().Find(rest); t && t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::FindIncludingInactive(const std::string& name) {
    // Compares the whole name, so a '/' is not read as a path here.
    return FindBy(true, [&](const GameObject& g) { return g.name == name; });
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    // The engine's index leaves out untagged objects, so these need a scan of the full list.
    if (tag == ObjectTag::kUntagged) return FindBy(false, [&](const GameObject& g) { return g.tag == tag; });
    Engine* e = Engine::CurrentOrNull();
    const std::vector<GameObject*>* tagged = e ? e->Tagged(tag) : nullptr;
    if (tagged)
        for (GameObject* o : *tagged)
            if (!o->destroyPending() && o->activeInHierarchy()) return o;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    FindGameObjectsWithTag(tag, out);
    return out;
}

void GameObject::FindGameObjectsWithTag(const std::string& tag, std::vector<GameObject*>& out) {
    // Cleared before the engine check, so no earlier results remain when there is no engine.
    out.clear();
    Engine* e = Engine::CurrentOrNull();
    if (!e) return;
    if (tag == ObjectTag::kUntagged) {
        for (auto& o : e->objects())
            if (o && !o->destroyPending() && o->tag == tag && o->activeInHierarchy()) out.push_back(o.get());
        return;
    }
    if (const std::vector<GameObject*>* tagged = e->Tagged(tag))
        for (GameObject* o : *tagged)
            if (!o->destroyPending() && o->activeInHierarchy()) out.push_back(o);
}

}  // namespace sk
