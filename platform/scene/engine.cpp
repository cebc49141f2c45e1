#include "platform/scene/engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "platform/core/log.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scene_registry.h"

namespace sk {
namespace {
// Frame times arrive as floats; without slack, 25 frames of 0.02 s fall just short of 0.5 s.
constexpr double kTimeSlack = 1e-5;
}

Engine::Engine(EngineConfig config) : config_(config), previous_(current_) {
    current_ = this;
    Random::SeedGlobal(config.seed);
    // Room for what a fight destroys, wakes and starts at once (a fighter falling apart, a screen
    // appearing), so that such a frame does not grow the lists mid-game.
    constexpr size_t kRoom = 128;
    for (auto* list : {&pendingAwake_, &pendingStart_, &awakeBatch_.list, &startBatch_.list, &messageTargets_,
                       &activationComponents_})
        list->reserve(kRoom);
    activationTree_.reserve(kRoom);
    destroyBatch_.list.reserve(kRoom);
    destroyQueue_.reserve(kRoom);
    delayed_.reserve(kRoom);
    freed_.reserve(kRoom);
    dyingKids_.reserve(kRoom);
    dyingComponents_.reserve(kRoom);
}

Engine::~Engine() {
    closing_ = true;
    // Objects first (their components release bodies, sources and textures), then the systems.
    for (auto& o : objects_)
        if (o && !o->transform().parent()) MarkTree(o.get());
    for (size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i] && !objects_[i]->transform().parent()) DestroyNow(objects_[i].get());
    for (auto& r : routines_) if (r.handle) r.handle.destroy();
    routines_.clear();
    objects_.clear();
    copySources_.clear();
    pool_.Clear();
    systemOrder_.clear();
    systems_.clear();
    systemBySlot_.clear();
    current_ = previous_;
}

void Engine::NoEngine() {
    std::fprintf(stderr, "skirmora: internal error: no engine is running\n");
    std::abort();
}

// ---- objects and components -------------------------------------------------------------

GameObject* Engine::NewObject(const std::string& name, Transform* parent) {
    std::unique_ptr<GameObject> owned;
    if (copyDepth_ > 0 && !copySources_[copyDepth_ - 1].empty()) {
        PrefabPool::Tree& source = copySources_[copyDepth_ - 1];
        owned = std::move(source.back());
        source.pop_back();
        Reborn(*owned);
    } else {
        owned.reset(new GameObject());
    }
    GameObject* obj = owned.get();
    obj->name = name;
    obj->engine_ = this;
    obj->slot_ = objects_.size();
    objects_.push_back(std::move(owned));
    if (parent) obj->transform().SetParent(parent, false);
    return obj;
}

void Engine::BeginCopy(const std::string& name) {
    if (copyDepth_ == copySources_.size()) copySources_.emplace_back();
    pool_.Take(name, copySources_[copyDepth_++]);
}

void Engine::FillPool(const std::string& name) {
    const size_t copies = static_cast<size_t>(std::max(0, Prefabs::PoolSize(name)));
    if (closing_ || !Prefabs::Has(name)) return;
    if (pool_.Kept(name) >= copies) return;
    // All of them at once, as a copy takes the memory of a kept one; inside a batch of their own,
    // so that no hook of theirs runs: they go to the pool unwoken.
    std::vector<GameObject*> made;
    const size_t objectsBefore = objects_.size(), componentsBefore = components_.size();
    BeginBuild();
    for (size_t i = 0; i < copies; ++i)
        if (GameObject* copy = Prefabs::Instantiate(name)) made.push_back(copy);
    // The list a kept copy's objects wait in while its builder runs takes a whole copy, and the
    // engine's lists keep room for one more copy on top of what the scene has then.
    if (!made.empty()) {
        const size_t objects = (objects_.size() - objectsBefore) / made.size();
        const size_t components = (components_.size() - componentsBefore) / made.size();
        if (copySources_.empty()) copySources_.emplace_back();
        copySources_[0].reserve(objects);
        objects_.reserve(objects_.size() + objects);
        components_.reserve(components_.size() + components);
        for (auto* list : {&fixedList_, &updateList_, &lateList_}) list->reserve(list->size() + components);
        // These trade places with their batches, so all four get the room.
        for (auto* list : {&pendingAwake_, &pendingStart_, &awakeBatch_.list, &startBatch_.list})
            list->reserve(list->size() + components);
    }
    for (GameObject* copy : made) {
        MarkTree(copy);
        DestroyNow(copy);
    }
    EndBuild();
    CloseRanks();
}

void Engine::EndCopy() {
    if (copyDepth_ > 0) copySources_[--copyDepth_].clear();  // what the builder did not need goes
}

void Engine::Reborn(GameObject& obj) {
    // Lists and texts keep their capacity across the rebirth; everything else starts afresh.
    auto components = std::move(obj.components_);
    GameObject::SpareComponent spare[GameObject::kSpares] = {};
    const size_t spareCount = obj.spareCount_;
    std::copy(obj.spare_, obj.spare_ + spareCount, spare);
    obj.spareCount_ = 0;  // the memory is handed on, not freed
    auto children = std::move(obj.transform_.children_);
    std::string name = std::move(obj.name), prefab = std::move(obj.prefab_);
    obj.~GameObject();
    ::new (static_cast<void*>(&obj)) GameObject();
    components.clear();
    children.clear();
    prefab.clear();
    obj.components_ = std::move(components);
    std::copy(spare, spare + spareCount, obj.spare_);
    obj.spareCount_ = spareCount;
    obj.transform_.children_ = std::move(children);
    obj.name = std::move(name);
    obj.prefab_ = std::move(prefab);
}

void Engine::Park(GameObject* obj) {
    for (auto& owned : obj->components_) Retire(obj, owned.release());
    obj->components_.clear();
}

void Engine::Retag(GameObject* obj, const std::string& oldTag) {
    auto byId = [](const GameObject* a, const GameObject* b) { return a->id() < b->id(); };
    if (oldTag != ObjectTag::kUntagged) {
        auto it = tagged_.find(oldTag);
        if (it != tagged_.end()) {
            auto& list = it->second;
            auto at = std::lower_bound(list.begin(), list.end(), obj, byId);
            if (at != list.end() && *at == obj) list.erase(at);
        }
    }
    const std::string& tag = obj->tag.str();
    if (tag == ObjectTag::kUntagged) return;
    auto& list = tagged_[tag];
    list.insert(std::lower_bound(list.begin(), list.end(), obj, byId), obj);
}

const std::vector<GameObject*>* Engine::Tagged(const std::string& tag) const {
    auto it = tagged_.find(tag);
    return it == tagged_.end() ? nullptr : &it->second;
}

void Engine::Attached(Component* c) {
    c->slot_ = components_.size();
    components_.push_back(c);
    Relist(c);
    if (buildDepth_ > 0) pendingAwake_.emplace_back(c);
    else if (c->gameObject()->activeInHierarchy()) Awaken(c);
}

void Engine::Awaken(Component* c) {
    c->awoken_ = true;
    c->Awake();
    if (!c->destroyPending() && c->enabled_ && c->gameObject()->activeInHierarchy()) {
        c->enableNotified_ = true;
        Relist(c);
        c->OnEnable();
    }
    if (!c->started_) pendingStart_.emplace_back(c);
}

void Engine::EndBuild() {
    if (buildDepth_ > 0) --buildDepth_;
    if (buildDepth_ > 0) return;
    // Swapped with a list kept for the purpose, so neither loses its capacity; an Awake that
    // builds again works on a list of its own.
    std::vector<Ref<Component>> nested;
    std::vector<Ref<Component>>& batch = awakeBatch_.busy ? nested : awakeBatch_.list;
    ScratchUse use(awakeBatch_);
    TakeAll(batch, pendingAwake_, &batch == &nested);
    for (size_t i = 0; i < batch.size(); ++i) {
        Component* c = batch[i].get();
        if (c && !c->awoken_ && !c->destroyPending() && c->gameObject()->activeInHierarchy()) Awaken(c);
    }
    batch.clear();
}

void Engine::UpdateEnableState(Component* c) {
    if (c->destroyPending()) return;
    bool activeObj = c->gameObject()->activeInHierarchy();
    if (!c->awoken_) {
        // Awake waits for the first activation (and for the build batch to close).
        if (activeObj && buildDepth_ == 0) Awaken(c);
        return;
    }
    bool should = c->enabled_ && activeObj;
    if (should && !c->enableNotified_) {
        c->enableNotified_ = true;
        Relist(c);
        c->OnEnable();
        if (!c->started_) pendingStart_.emplace_back(c);
    } else if (!should && c->enableNotified_) {
        c->enableNotified_ = false;
        c->OnDisable();
    }
    if (!activeObj) StopRoutinesOf(c);
}

void Engine::ActivationChanged(GameObject* root) {
    // The tree and each object's components are noted first (hooks may change both), on lists
    // kept from call to call; a nested call works above the entries of the one that made it.
    const size_t treeBase = activationTree_.size();
    root->VisitTree(true, [&](const GameObject& g) {
        activationTree_.emplace_back(const_cast<GameObject*>(&g));
        return true;
    });
    const size_t treeEnd = activationTree_.size();
    for (size_t i = treeBase; i < treeEnd; ++i) {
        GameObject* g = activationTree_[i].get();
        if (!g) continue;
        const size_t compBase = activationComponents_.size();
        for (auto& c : g->components_) activationComponents_.emplace_back(c.get());
        const size_t compEnd = activationComponents_.size();
        for (size_t k = compBase; k < compEnd; ++k)
            if (Component* c = activationComponents_[k].get()) UpdateEnableState(c);
        activationComponents_.resize(compBase);
    }
    activationTree_.resize(treeBase);
}

void Engine::DontDestroyOnLoad(GameObject* obj) {
    if (obj) obj->transform().root()->gameObject()->persistent_ = true;
}

void Engine::Destroy(Object* target, float delaySeconds) {
    if (!target || target->destroyPending_) return;
    if (delaySeconds > 0) {
        delayed_.push_back({Ref<Object>(target), gameTime_ + delaySeconds});
        nextDelayedDue_ = std::min(nextDelayedDue_, gameTime_ + delaySeconds);
        return;
    }
    if (auto* obj = dynamic_cast<GameObject*>(target)) MarkTree(obj);
    else target->destroyPending_ = true;
    destroyQueue_.push_back(target);
}

void Engine::MarkTree(GameObject* obj) {
    obj->destroyPending_ = true;
    for (auto& c : obj->components_) c->destroyPending_ = true;
    for (Transform* child : obj->transform().children()) MarkTree(child->gameObject());
}

void Engine::FlushDestroyed() {
    // Delayed destructions are looked at once the earliest of them is due.
    if (!delayed_.empty() && nextDelayedDue_ <= gameTime_ + kTimeSlack) {
        nextDelayedDue_ = kNever;
        for (auto& d : delayed_) {
            if (d.due <= gameTime_ + kTimeSlack && d.target) {
                Object* t = d.target.get();
                d.target.reset();
                Destroy(t, 0);
            } else if (d.target) {
                nextDelayedDue_ = std::min(nextDelayedDue_, d.due);
            }
        }
        delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(), [](const Delayed& d) { return !d.target; }),
                       delayed_.end());
    }
    if (destroyQueue_.empty()) return;
    // OnDestroy may destroy more; keep going until the queue stays empty.
    std::vector<Ref<Object>> nested;
    std::vector<Ref<Object>>& batch = destroyBatch_.busy ? nested : destroyBatch_.list;
    ScratchUse use(destroyBatch_);
    while (!destroyQueue_.empty()) {
        for (Object* o : destroyQueue_) batch.emplace_back(o);
        destroyQueue_.clear();
        for (size_t i = 0; i < batch.size(); ++i) {
            Object* o = batch[i].get();
            if (!o) continue;
            if (auto* obj = dynamic_cast<GameObject*>(o)) DestroyNow(obj);
            else DestroyComponentNow(static_cast<Component*>(o));
        }
        batch.clear();
    }
    CloseRanks();
}

void Engine::CloseRanks() {
    // The survivors close ranks in their order (in place: stable_partition would take a buffer).
    size_t kept = 0;
    for (size_t i = 0; i < objects_.size(); ++i) {
        if (!objects_[i]) continue;
        if (kept != i) objects_[kept] = std::move(objects_[i]);
        objects_[kept]->slot_ = kept;
        ++kept;
    }
    objects_.resize(kept);
    components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->slot_ = i;
    // The freed pointers are only compared here, never followed.
    std::sort(freed_.begin(), freed_.end());
    auto freed = [this](Component* c) { return std::binary_search(freed_.begin(), freed_.end(), c); };
    for (auto* list : {&fixedList_, &updateList_, &lateList_})
        list->erase(std::remove_if(list->begin(), list->end(), freed), list->end());
    freed_.clear();
}

void Engine::DestroyComponentNow(Component* c) {
    GameObject* owner = c->gameObject();
    if (c->enableNotified_) {
        c->enableNotified_ = false;
        c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    StopRoutinesOf(c);
    components_[c->slot_] = nullptr;
    freed_.push_back(c);
    auto& list = owner->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == c) {
            Retire(owner, it->release());  // its Refs read null from here on
            list.erase(it);
            owner->ComponentsChanged();
            break;
        }
    }
}

void Engine::Retire(GameObject* owner, Component* c) {
    const std::type_info& type = typeid(*c);
    void* memory = dynamic_cast<void*>(c);
    c->~Component();
    owner->KeepSpare(type, memory);
}

void Engine::DestroyNow(GameObject* obj) {
    obj->destroyPending_ = true;
    // A copy of a pooled template goes to the pool with its whole tree.
    const bool opensTree = !parking_ && !closing_ && !obj->prefab_.empty() && (parking_ = pool_.OpenTree(obj->prefab_));
    // Children go first, as their components may still look at their parents. Both lists are
    // noted on kept stacks, each call above the entries of the one that made it.
    const size_t kidsBase = dyingKids_.size();
    for (Transform* k : obj->transform().children()) dyingKids_.push_back(k);
    const size_t kidsEnd = dyingKids_.size();
    for (size_t i = kidsBase; i < kidsEnd; ++i) DestroyNow(dyingKids_[i]->gameObject());
    dyingKids_.resize(kidsBase);
    const size_t compsBase = dyingComponents_.size();
    for (auto& c : obj->components_) dyingComponents_.push_back(c.get());
    const size_t compsEnd = dyingComponents_.size();
    for (size_t i = compsBase; i < compsEnd; ++i) {
        Component* c = dyingComponents_[i];
        c->destroyPending_ = true;
        if (c->enableNotified_) {
            c->enableNotified_ = false;
            c->OnDisable();
        }
    }
    for (size_t i = compsBase; i < compsEnd; ++i) {
        Component* c = dyingComponents_[i];
        if (c->awoken_) c->OnDestroy();
        StopRoutinesOf(c);
        components_[c->slot_] = nullptr;
        freed_.push_back(c);
    }
    dyingComponents_.resize(compsBase);
    if (parking_) Park(obj);
    else obj->components_.clear();
    obj->ComponentsChanged();
    if (obj->tag.str() != ObjectTag::kUntagged) {
        std::string tag = obj->tag.str();
        obj->tag.value_ = ObjectTag::kUntagged;
        Retag(obj, tag);
    }
    if (Transform* p = obj->transform().parent()) {
        auto& siblings = p->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &obj->transform()), siblings.end());
        obj->transform().parent_ = nullptr;
        obj->transform().Touch();
    }
    for (Transform* k : obj->transform().children_) {
        k->parent_ = nullptr;
        k->Touch();  // its world pose is its local one from now on
    }
    obj->transform().children_.clear();
    if (parking_) {
        obj->handle_->target = nullptr;  // its Refs read null, as for a deleted object
        obj->handle_.reset();
        parking_->push_back(std::move(objects_[obj->slot_]));
    } else {
        objects_[obj->slot_].reset();
    }
    if (opensTree) {
        pool_.CloseTree(parking_);
        parking_ = nullptr;
    }
}

// ---- timers and routines ----------------------------------------------------------------

namespace {
// Frames of finished or stopped routines are freed here, never while they run.
template <typename Slots> void FreeStoppedRoutines(Slots& routines) {
    auto dead = [](auto& s) {
        if (!s.stopped || s.running) return false;
        if (s.handle) s.handle.destroy();
        return true;
    };
    routines.erase(std::remove_if(routines.begin(), routines.end(), dead), routines.end());
}
}  // namespace

void Engine::RunTimers() {
    size_t count = timers_.size();  // timers added by a callback wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        Timer& t = timers_[i];
        Component* owner = t.owner.get();
        if (t.cancelled || !owner || owner->destroyPending()) {
            t.cancelled = true;
            continue;
        }
        if (t.due > gameTime_ + kTimeSlack) continue;
        std::string method = t.method;
        std::function<void()> fn = t.fn;
        if (t.every >= 0) t.due += t.every;
        else t.cancelled = true;
        if (fn) fn();
        else if (!owner->Call(method)) log::Warn("\"", owner->name(), "\" has no method \"", method, "\" to invoke");
    }
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.cancelled; }),
                  timers_.end());
}

void Engine::Resume(size_t index) {
    routines_[index].running = true;
    Routine::Handle h = routines_[index].handle;
    h.resume();
    RoutineSlot& slot = routines_[index];  // the vector may have grown meanwhile
    slot.running = false;
    if (h.done() || slot.stopped) {
        slot.stopped = true;
        return;
    }
    auto& p = h.promise();
    switch (p.wait) {
        case WaitKind::GameSeconds: p.until = gameTime_ + p.seconds; break;
        case WaitKind::RealSeconds: p.until = realTime_ + p.seconds; break;
        case WaitKind::NextFrame: slot.resumeAfterFrame = frameCount_; break;
        case WaitKind::FixedStep: slot.resumeAfterStep = fixedSteps_; break;
        case WaitKind::None: break;
    }
}

void Engine::RunRoutines(bool fixedPhase) {
    size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineSlot& slot = routines_[i];
        Component* owner = slot.owner.get();
        if (slot.stopped || !owner || owner->destroyPending()) {
            slot.stopped = true;
            continue;
        }
        auto& p = slot.handle.promise();
        bool due = false;
        if (fixedPhase) {
            due = p.wait == WaitKind::FixedStep && fixedSteps_ > slot.resumeAfterStep;
        } else {
            switch (p.wait) {
                case WaitKind::GameSeconds: due = gameTime_ + kTimeSlack >= p.until; break;
                case WaitKind::RealSeconds: due = realTime_ + kTimeSlack >= p.until; break;
                case WaitKind::NextFrame: due = frameCount_ > slot.resumeAfterFrame; break;
                default: break;
            }
        }
        if (due) Resume(i);
    }
    FreeStoppedRoutines(routines_);
}

void Engine::StopRoutinesOf(const Component* c) {
    for (auto& r : routines_) {
        Component* owner = r.owner.get();
        if (owner == c || !owner) r.stopped = true;
    }
}

// ---- the frame --------------------------------------------------------------------------

void Engine::TakeAll(std::vector<Ref<Component>>& to, std::vector<Ref<Component>>& from, bool nested) {
    // A nested call's list is a passing one: the kept list must not end up with its (no) room.
    if (!nested) {
        to.swap(from);
        return;
    }
    to.assign(std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
    from.clear();
}

void Engine::RunStarts() {
    std::vector<Ref<Component>> nested;
    std::vector<Ref<Component>>& batch = startBatch_.busy ? nested : startBatch_.list;
    ScratchUse use(startBatch_);
    while (!pendingStart_.empty()) {
        TakeAll(batch, pendingStart_, &batch == &nested);
        for (size_t i = 0; i < batch.size(); ++i) {
            Component* c = batch[i].get();
            if (!c || c->started_ || c->destroyPending() || !c->enableNotified_) continue;
            c->started_ = true;
            c->Start();
        }
        batch.clear();
    }
}

void Engine::Relist(Component* c) {
    uint8_t missing = c->frameHooks_ & static_cast<uint8_t>(~c->listed_);
    if (missing & kFixedHook) fixedList_.push_back(c);
    if (missing & kUpdateHook) updateList_.push_back(c);
    if (missing & kLateHook) lateList_.push_back(c);
    c->listed_ |= missing;
}

template <uint8_t Bit> void Engine::RunHook(std::vector<Component*>& list) {
    auto off = [](const Component* c) { return !(c->frameHooks_ & Bit) || !c->enableNotified_ || c->destroyPending(); };
    bool prune = false;
    size_t count = list.size();  // components added meanwhile start next time
    Component* const* entries = list.data();
    for (size_t i = 0; i < count; ++i) {
        Component* c = entries[i];
        if (off(c)) {
            prune = true;
            continue;
        }
        if (!c->started_) continue;
        // Called by name rather than through a member pointer: one plain virtual call each.
        if constexpr (Bit == kFixedHook) c->FixedUpdate();
        else if constexpr (Bit == kUpdateHook) c->Update();
        else c->LateUpdate();
        prune |= off(c);
        entries = list.data();  // a hook that adds a component may have moved the list
    }
    if (!prune) return;
    auto drop = [&](Component* c) {
        if (!off(c)) return false;
        c->listed_ &= static_cast<uint8_t>(~Bit);
        return true;
    };
    list.erase(std::remove_if(list.begin(), list.end(), drop), list.end());
}

void Engine::FixedStep() {
    inFixedStep_ = true;
    RunStarts();
    RunHook<kFixedHook>(fixedList_);
    // By index: a contact handler may create a system (the first sound) while this runs.
    for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->FixedStep(Time::kFixedDelta);
    ++fixedSteps_;
    RunRoutines(true);
    inFixedStep_ = false;
    FlushDestroyed();
}

void Engine::Frame(float seconds) {
    unscaledDelta_ = std::clamp(seconds, 0.0f, config_.maxFrameDelta);
    delta_ = unscaledDelta_ * timeScale_;
    realTime_ += unscaledDelta_;
    ++frameCount_;
    for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->BeginFrame();
    RunStarts();

    // Physics steps owed by the scaled clock; none while the time scale is 0.
    accumulator_ += delta_;
    while (accumulator_ >= Time::kFixedDelta - 1e-7) {
        accumulator_ -= Time::kFixedDelta;
        FixedStep();
    }
    gameTime_ += delta_;

    RunStarts();
    RunHook<kUpdateHook>(updateList_);
    RunTimers();
    RunRoutines(false);
    RunHook<kLateHook>(lateList_);
    FlushDestroyed();
    if (hasPendingScene_) {
        hasPendingScene_ = false;
        LoadSceneNow(pendingScene_);
    }
    for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->EndFrame();
}

void Engine::Run(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) Frame(seconds);
}

// ---- scenes -----------------------------------------------------------------------------

void Engine::LoadScene(const std::string& name) {
    if (!SceneRegistry::Find(name)) {
        log::Error("scene \"", name, "\" is not in the game; staying in \"", sceneName_, "\"");
        return;
    }
    pendingScene_ = name;
    hasPendingScene_ = true;
}

void Engine::LoadScene(int buildIndex) {
    const SceneRegistry::Entry* e = SceneRegistry::Find(buildIndex);
    if (!e) {
        log::Error("scene number ", buildIndex, " is not in the game; staying in \"", sceneName_, "\"");
        return;
    }
    LoadScene(e->name);
}

bool Engine::LoadSceneNow(const std::string& name) {
    const SceneRegistry::Entry* entry = SceneRegistry::Find(name);
    if (!entry) {
        log::Error("scene \"", name, "\" is not in the game; staying in \"", sceneName_, "\"");
        return false;
    }
    for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->BeforeSceneLoad();
    for (auto& o : objects_)
        if (o && !o->transform().parent() && !o->persistent_) Destroy(o.get(), 0);
    delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(),
                                  [](const Delayed& d) {
                                      auto* t = d.target.get();
                                      return !t || t->destroyPending();
                                  }),
                   delayed_.end());
    FlushDestroyed();
    // The old scene's timers and routines go now rather than at the next frame's pass over them:
    // until then each would hold its owner's handle and its room in the list, and the new scene's
    // first objects, timers and routines would take new memory instead of theirs.
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                                 [](const Timer& t) {
                                     const Component* owner = t.owner.get();
                                     return t.cancelled || !owner || owner->destroyPending();
                                 }),
                  timers_.end());
    for (auto& r : routines_) {
        const Component* owner = r.owner.get();
        if (!owner || owner->destroyPending()) r.stopped = true;
    }
    FreeStoppedRoutines(routines_);
    SceneRegistry::Builder build = entry->build;  // the builder may register scenes itself
    sceneName_ = entry->name;
    sceneIndex_ = entry->buildIndex;
    ++sceneLoads_;
    BeginBuild();
    build();
    EndBuild();
    return true;
}

}  // namespace sk
