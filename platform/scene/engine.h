// The running game: owns every object and system, drives the component hooks and the frame:
//   input -> fixed steps owed by the scaled clock (FixedUpdate, physics, contacts, destruction)
//   -> Update -> timers and routines -> LateUpdate -> destruction -> scene load -> systems' EndFrame.
// One Engine is current at a time; the static helpers of GameObject, Time and friends use it.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/random.h"
#include "platform/scene/game_object.h"
#include "platform/scene/prefab_pool.h"
#include "platform/scene/system.h"
#include "platform/scene/time.h"

namespace sk {

struct EngineConfig {
    uint64_t seed = 1;           // seeds Random::Global()
    float maxFrameDelta = 0.25f; // a longer frame is cut to this many seconds (no step spiral)
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});  // becomes current
    ~Engine();                                    // destroys every object, then the systems
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Asked for many times a frame, so inline.
    static Engine& Current() {         // aborts with a clear message when there is none
        if (!current_) [[unlikely]] NoEngine();
        return *current_;
    }
    static Engine* CurrentOrNull() { return current_; }

    // One frame of `seconds` real time.
    void Frame(float seconds);
    // Runs `frames` frames of `seconds` each; for tests and headless runs.
    void Run(int frames, float seconds = 1.0f / 60.0f);

    // Systems, created on first request. Asked for many times a frame: each system type has a
    // small number of its own, given on first use, that indexes the engine's table.
    template <typename S> S& GetSystem() {
        if (S* found = FindSystem<S>()) return *found;
        auto owned = std::make_unique<S>();
        S& ref = *owned;
        systems_.emplace(typeid(S), std::move(owned));
        systemOrder_.push_back(&ref);
        const size_t slot = SystemSlot<S>();
        if (systemBySlot_.size() <= slot) systemBySlot_.resize(slot + 1, nullptr);
        systemBySlot_[slot] = &ref;
        return ref;
    }
    template <typename S> S* FindSystem() {
        const size_t slot = SystemSlot<S>();
        return slot < systemBySlot_.size() ? static_cast<S*>(systemBySlot_[slot]) : nullptr;
    }

    // Batches: while one is open (building a scene or a template), Awake/OnEnable of new
    // components wait until the outermost batch closes, so the builder can wire references first.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    // Around a template's builder (see prefab.h): the objects it makes take the memory of a kept
    // destroyed copy of template `name`, if its pool has one (prefab_pool.h).
    void BeginCopy(const std::string& name);
    void EndCopy();
    // What Prefabs::FillPool does: copies of pooled template `name` go straight into the pool.
    void FillPool(const std::string& name);

    // Every live object in creation order (pending destruction included).
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    void DontDestroyOnLoad(GameObject* obj);
    void Destroy(Object* target, float delaySeconds);

    // The scene currently loaded ("" before the first load) and its build number (-1 if none).
    const std::string& sceneName() const { return sceneName_; }
    int sceneIndex() const { return sceneIndex_; }
    long sceneLoads() const { return sceneLoads_; }  // scenes loaded so far, reloads included
    // Requests a load at the end of this frame; an unknown name logs one line and keeps the scene.
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    // Loads immediately (before the first frame, or from tests).
    bool LoadSceneNow(const std::string& name);

    // Clocks (see time.h).
    float delta() const { return inFixedStep_ ? Time::kFixedDelta : delta_; }
    float unscaledDelta() const { return unscaledDelta_; }
    double gameTime() const { return gameTime_; }
    double realTime() const { return realTime_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    long frameCount() const { return frameCount_; }
    long fixedStepCount() const { return fixedSteps_; }
    bool inFixedStep() const { return inFixedStep_; }

    // Bits of Component::frameHooks_.
    static constexpr uint8_t kFixedHook = 1, kUpdateHook = 2, kLateHook = 4;

private:
    friend class GameObject;
    friend class ObjectTag;
    friend class Component;
    friend class Object;
    friend class Transform;

    struct Timer {
        Ref<Component> owner;
        std::string method;            // handler name, or empty with `fn`
        std::function<void()> fn;
        double due = 0;
        float every = -1;              // repeat interval; negative for a single call
        bool cancelled = false;
    };
    struct RoutineSlot {
        Ref<Component> owner;
        Routine::Handle handle;
        unsigned long id = 0;
        long resumeAfterFrame = -1;    // for NextFrame waits
        long resumeAfterStep = -1;     // for NextFixedStep waits
        bool running = false;          // inside resume(): stopping only marks it
        bool stopped = false;
    };
    struct Delayed {
        Ref<Object> target;
        double due;
    };

    GameObject* NewObject(const std::string& name, Transform* parent);
    void Attached(Component* c);
    void Awaken(Component* c);
    void ActivationChanged(GameObject* root);  // after SetActive / SetEnabled
    void UpdateEnableState(Component* c);
    void RunStarts();
    // Moves the entries of `from` to `to`: by swapping the lists, except into a `nested` call's own.
    static void TakeAll(std::vector<Ref<Component>>& to, std::vector<Ref<Component>>& from, bool nested);
    // Calls the hook of `Bit` (kFixedHook: FixedUpdate, ...) on the started, active components of
    // `list` that still want it, and drops the inactive ones and those whose empty default ran;
    // Relist puts a component back when it is enabled again. So the lists hold only what may
    // run, in the order it became active.
    template <uint8_t Bit> void RunHook(std::vector<Component*>& list);
    void Relist(Component* c);
    void FixedStep();
    void RunTimers();
    void RunRoutines(bool fixedPhase);
    void Resume(size_t index);
    void FlushDestroyed();
    void CloseRanks();  // after destruction: the lists drop what is gone
    void DestroyNow(GameObject* obj);
    // A dying copy of a pooled template: its components are destroyed but their memory stays
    // with the object, which then waits in the pool instead of being deleted.
    void Park(GameObject* obj);
    void Reborn(GameObject& obj);  // a fresh object in a parked one's memory
    // Destroys component `c` of `owner` but keeps its memory with the owner, where the next
    // component of that very type added to it is built (a weapon's pick-up marker that comes and
    // goes, a burning fighter's fire, a pooled copy's parts).
    void Retire(GameObject* owner, Component* c);
    void DestroyComponentNow(Component* c);
    void MarkTree(GameObject* obj);
    void StopRoutinesOf(const Component* c);
    // The index of tagged objects ("Untagged" is not kept), each list in creation order.
    void Retag(GameObject* obj, const std::string& oldTag);
    const std::vector<GameObject*>* Tagged(const std::string& tag) const;

    [[noreturn]] static void NoEngine();
    inline static Engine* current_ = nullptr;

    EngineConfig config_;
    Engine* previous_;  // the engine that was current before this one
    std::map<std::type_index, std::unique_ptr<System>> systems_;
    std::vector<System*> systemOrder_;
    template <typename S> static size_t SystemSlot() {
        static const size_t slot = systemSlots_++;
        return slot;
    }
    inline static size_t systemSlots_ = 0;   // system types numbered so far
    std::vector<System*> systemBySlot_;      // by SystemSlot; null where not made
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::unordered_map<std::string, std::vector<GameObject*>> tagged_;
    std::vector<Component*> components_;  // creation order; null where destroyed
    // Those that may still do something in each per-step or per-frame hook.
    std::vector<Component*> fixedList_, updateList_, lateList_;
    std::vector<Component*> freed_;       // deleted since the hook lists were last cleaned
    std::vector<Ref<GameObject>> activationTree_;      // ActivationChanged's notes, reused
    std::vector<Ref<Component>> activationComponents_;
    std::vector<Ref<Component>> pendingAwake_;
    std::vector<Ref<Component>> pendingStart_;
    // Lists a step works through, kept from call to call so that a frame allocates nothing; a
    // call made while one is in use (an Awake that spawns) takes a list of its own.
    template <typename T> struct Scratch {
        std::vector<T> list;
        bool busy = false;
    };
    struct ScratchUse {
        template <typename T> explicit ScratchUse(Scratch<T>& s) : busy(s.busy), outer(!s.busy) { busy = true; }
        ~ScratchUse() { if (outer) busy = false; }
        bool& busy;
        bool outer;
    };
    Scratch<Ref<Component>> awakeBatch_, startBatch_;
    Scratch<Ref<Object>> destroyBatch_;
    std::vector<Transform*> dyingKids_;           // DestroyNow's notes, as a stack
    std::vector<Component*> dyingComponents_;
    std::vector<Ref<Component>> messageTargets_;  // SendMessage's snapshots, as a stack
    PrefabPool pool_;
    PrefabPool::Tree* parking_ = nullptr;          // the tree DestroyNow is putting in the pool
    std::vector<PrefabPool::Tree> copySources_;    // kept objects for the builders running now
    size_t copyDepth_ = 0;
    bool closing_ = false;                         // the engine is going: nothing is kept
    std::vector<Object*> destroyQueue_;
    std::vector<Delayed> delayed_;
    static constexpr double kNever = 1e300;
    double nextDelayedDue_ = kNever;               // the earliest due time in delayed_
    std::vector<Timer> timers_;
    std::vector<RoutineSlot> routines_;
    unsigned long nextRoutineId_ = 1;
    int buildDepth_ = 0;

    std::string sceneName_;
    int sceneIndex_ = -1;
    long sceneLoads_ = 0;
    std::string pendingScene_;
    bool hasPendingScene_ = false;

    float delta_ = 0, unscaledDelta_ = 0, timeScale_ = 1;
    double gameTime_ = 0, realTime_ = 0, accumulator_ = 0;
    long frameCount_ = 0, fixedSteps_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace sk
