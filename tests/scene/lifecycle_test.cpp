/*
 * Pins down when the engine calls the hooks of components and when destroyed objects really go.
 * Most tests attach a Recorder, which writes a line such as "a.Awake" into a Journal for each
 * hook, then step the engine with chosen frame times and compare the lines or count them. A frame
 * of 0.02 s at normal speed makes exactly one fixed step, so the expected counts follow from the
 * number of frames. Objects are created without naming an engine, so each test sets up its own
 * first.
 */
#include <gtest/gtest.h>

#include "recorder.h"

namespace sk::test {
namespace {

// Keeps the order of the remaining lines. The match is on any part of a line, so "Update" drops
// FixedUpdate and LateUpdate as well.
std::vector<std::string> Without(const std::vector<std::string>& lines, const std::string& hook) {
    std::vector<std::string> out;
    for (auto& l : lines) if (l.find(hook) == std::string::npos) out.push_back(l);
    return out;
}

TEST(Lifecycle, HooksRunInOrderAcrossTheFirstFrame) {
    Journal j;  // outlives the engine, whose shutdown still reports hooks
    Engine engine;
    GameObject::Create("a")->AddComponent<Recorder>(&j, "a");
    // Awake and OnEnable have run by the time AddComponent returns. Start waits for the first
    // frame and comes before even the fixed step.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    engine.Frame(0.02f);  // exactly one physics step
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
                                                 "a.LateUpdate"}));
}

TEST(Lifecycle, BuildBatchDefersAwakeUntilTheTreeIsWired) {
    Journal j;  // outlives the engine, whose shutdown still reports hooks
    Engine engine;
    engine.BeginBuild();
    GameObject* parent = GameObject::Create("parent");
    parent->AddComponent<Recorder>(&j, "p");
    GameObject::Create("child", &parent->transform())->AddComponent<Recorder>(&j, "c");
    EXPECT_TRUE(j.lines.empty());
    engine.EndBuild();
    // The parent finishes both of its hooks before the child gets its first: the order is by
    // object, not all Awakes and then all OnEnables.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
}

TEST(Lifecycle, InactiveObjectsWaitForAwakeAndSkipUpdates) {
    Journal j;  // outlives the engine, whose shutdown still reports hooks
    Engine engine;
    GameObject* root = GameObject::Create("root");
    // Switched off before the child exists, so the child is inactive through its parent from the
    // start and AddComponent runs no hook.
    root->SetActive(false);
    GameObject::Create("kid", &root->transform())->AddComponent<Recorder>(&j, "k");
    engine.Run(3);
    EXPECT_TRUE(j.lines.empty());
    root->SetActive(true);
    // The postponed hooks run inside SetActive itself. No frame is needed in between.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"k.Awake", "k.OnEnable"}));
    root->SetActive(false);
    EXPECT_TRUE(j.Has("k.OnDisable"));
    EXPECT_FALSE(j.Has("k.Start"));  // never enabled through a frame
}

TEST(Lifecycle, DisabledComponentGetsAwakeButNoOtherHooksUntilEnabled) {
    Journal j;  // outlives the engine, whose shutdown still reports hooks
    Engine engine;
    engine.BeginBuild();
    auto* r = GameObject::Create("a")->AddComponent<Recorder>(&j, "a");
    // Has to happen within the build batch. Outside it AddComponent would already have called
    // OnEnable before the component could be disabled.
    r->SetEnabled(false);
    engine.EndBuild();
    engine.Run(2, 0.02f);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a.Awake"}));
    r->SetEnabled(true);
    engine.Frame(0.02f);
    // The update lines are filtered out, since only the single hooks and their order matter here.
    EXPECT_EQ(Without(j.lines, "Update"), (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start"}));
}

TEST(Lifecycle, DestructionIsDeferredAndRefsReadNullAfterwards) {
    Journal j;  // outlives the engine, whose shutdown still reports hooks
    Engine engine;
    GameObject* parent = GameObject::Create("parent");
    auto* pr = parent->AddComponent<Recorder>(&j, "p");
    GameObject* child = GameObject::Create("child", &parent->transform());
    child->AddComponent<Recorder>(&j, "c");
    // A Ref turns false once its target is gone, whereas the raw pointers must not be used after
    // the frame that removes the objects.
    Ref<GameObject> parentRef = parent->ref(), childRef = child->ref();
    Ref<Recorder> compRef = pr;
    engine.Frame(0.01f);
    Object::Destroy(parent);
    EXPECT_TRUE(parentRef);  // still there until the step ends
    EXPECT_TRUE(parent->destroyPending());
    EXPECT_EQ(GameObject::Find("parent"), nullptr);  // but no longer found
    engine.Frame(0.01f);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(compRef);
    // The child goes with its parent, and each hears OnDestroy exactly once.
    EXPECT_EQ(j.Count("c.OnDestroy"), 1);
    EXPECT_EQ(j.Count("p.OnDestroy"), 1);
    EXPECT_TRUE(engine.objects().empty());
}

TEST(Lifecycle, DelayedDestructionUsesGameTime) {
    Engine engine;
    Ref<GameObject> obj = GameObject::Create("x")->ref();
    Object::Destroy(obj.get(), 0.5f);
    engine.Run(20, 0.02f);  // 0.4 s
    EXPECT_TRUE(obj);
    engine.SetTimeScale(0);
    engine.Run(100, 0.02f);  // frozen: no game time passes
    EXPECT_TRUE(obj);
    engine.SetTimeScale(1);
    // Six more frames bring game time from 0.4 s to 0.52 s, just past the limit. The 2 s spent
    // frozen add nothing.
    engine.Run(6, 0.02f);
    EXPECT_FALSE(obj);
}

TEST(Lifecycle, DelayedDestructionsEachGoAtTheirOwnTime) {
    Engine engine;
    Ref<GameObject> late = GameObject::Create("late")->ref();
    Ref<GameObject> early = GameObject::Create("early")->ref();
    Ref<GameObject> byHand = GameObject::Create("byHand")->ref();
    Object::Destroy(late.get(), 0.5f);
    Object::Destroy(byHand.get(), 0.2f);
    // Brings the clock to 0.1 s, so the early object asked for next is due at 0.15 s, between the
    // checks at 0.12 s and 0.18 s.
    engine.Run(5, 0.02f);
    Object::Destroy(early.get(), 0.05f);  // asked for later, due before both others
    // A plain Destroy overrides the delay still running for the same object, which would have
    // ended at 0.2 s.
    Object::Destroy(byHand.get());        // and this one goes before its time
    engine.Run(1, 0.02f);  // 0.12 s
    EXPECT_FALSE(byHand);
    EXPECT_TRUE(early);
    engine.Run(3, 0.02f);  // 0.18 s
    EXPECT_FALSE(early);
    EXPECT_TRUE(late);
    engine.Run(15, 0.02f);  // 0.48 s
    EXPECT_TRUE(late);
    engine.Run(2, 0.02f);
    EXPECT_FALSE(late);
}

TEST(Lifecycle, ComponentsSwitchedOffByAnEarlierOneMissThatFramesHooks) {
    // `first` runs before the others each frame and turns them off in its Update.
    struct Switcher final : Component {
        // Empty during the first frame, so all the others run their hooks once before anything is
        // switched off.
        Ref<Component> disable, destroy;
        Ref<GameObject> deactivate;
        void Update() override {
            if (disable) disable->SetEnabled(false);
            if (destroy) Object::Destroy(destroy.get());
            if (deactivate) deactivate->SetActive(false);
        }
    };
    Journal j;
    Engine engine;
    // Must be created before the others, because the test relies on its Update running ahead of
    // theirs.
    auto* first = GameObject::Create("first")->AddComponent<Switcher>();
    auto* off = GameObject::Create("off")->AddComponent<Recorder>(&j, "off");
    auto* gone = GameObject::Create("gone")->AddComponent<Recorder>(&j, "gone");
    GameObject* hidden = GameObject::Create("hidden");
    hidden->AddComponent<Recorder>(&j, "hidden");
    GameObject::Create("kept")->AddComponent<Recorder>(&j, "kept");
    engine.Run(1, 0.02f);
    first->disable = off;
    first->destroy = gone;
    first->deactivate = hidden->ref();
    engine.Run(1, 0.02f);
    // The count of 1 comes from the first frame. In the second, Update and LateUpdate must already
    // be skipped, even for the component whose destruction is still pending.
    for (const char* label : {"off", "gone", "hidden"}) {
        EXPECT_EQ(j.Count(std::string(label) + ".Update"), 1) << label;
        EXPECT_EQ(j.Count(std::string(label) + ".LateUpdate"), 1) << label;
    }
    EXPECT_EQ(j.Count("kept.Update"), 2);
    EXPECT_EQ(j.Count("kept.LateUpdate"), 2);
    // Back on, each takes up its hooks again, the destroyed one never.
    first->disable = nullptr;
    // Cleared so that Update does not switch them off again. The destroy Ref needs no clearing, as
    // it reads null once its component is gone.
    first->deactivate = nullptr;
    off->SetEnabled(true);
    hidden->SetActive(true);
    engine.Run(1, 0.02f);
    // Two calls, from the first and the third frame.
    EXPECT_EQ(j.Count("off.Update"), 2);
    EXPECT_EQ(j.Count("hidden.Update"), 2);
    EXPECT_EQ(j.Count("gone.Update"), 1);
    EXPECT_EQ(j.Count("kept.FixedUpdate"), 3);
}

TEST(Lifecycle, DestroyingAComponentKeepsTheObject) {
    Journal j;  // outlives the engine, whose shutdown still reports hooks
    Engine engine;
    GameObject* g = GameObject::Create("g");
    auto* r = g->AddComponent<Recorder>(&j, "r");
    Object::Destroy(r);
    engine.Frame(0.01f);
    EXPECT_EQ(g->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(j.Has("r.OnDestroy"));
    EXPECT_EQ(GameObject::Find("g"), g);
}

TEST(Lifecycle, ObjectDestroyedInsideOnDestroyIsAlsoFlushed) {
    struct Chain : Component {
        Ref<GameObject> next;
        // Asks for another destruction while the engine is in the middle of removing objects. The
        // request has to be honoured in the same frame, since the test runs only one.
        void OnDestroy() override { Object::Destroy(next.get()); }
    };
    Engine engine;
    GameObject* a = GameObject::Create("a");
    Ref<GameObject> b = GameObject::Create("b")->ref();
    a->AddComponent<Chain>()->next = b;
    Object::Destroy(a);
    engine.Frame(0.01f);
    EXPECT_FALSE(b);
}

TEST(Lifecycle, FixedStepsFollowTheScaledClock) {
    Journal j;  // outlives the engine, whose shutdown still reports hooks
    Engine engine;
    GameObject::Create("a")->AddComponent<Recorder>(&j, "a");
    engine.Run(50, 0.02f);
    EXPECT_EQ(j.Count("a.FixedUpdate"), 50);
    engine.SetTimeScale(0);
    engine.Run(50, 0.02f);
    EXPECT_EQ(j.Count("a.FixedUpdate"), 50);
    EXPECT_EQ(j.Count("a.Update"), 100);  // frames still run
    engine.SetTimeScale(0.5f);
    engine.Run(50, 0.02f);
    // At half speed 50 frames of 0.02 s make 0.5 s of game time, which is 25 more steps on top of
    // the 50.
    EXPECT_EQ(j.Count("a.FixedUpdate"), 75);
}

}  // namespace
}  // namespace sk::test

namespace sk::test {
namespace {

// Counts the fixed steps it takes part in, and comes into being only when someone first asks for
// it.
struct Counter : System {
    int steps = 0;
    void FixedStep(float) override { ++steps; }
};
struct Spawner : System {
    // The first call creates the Counter while the engine is stepping its systems, so their number
    // grows during that very pass. Later calls find the existing one.
    void FixedStep(float) override { Engine::Current().GetSystem<Counter>(); }  // like a first sound in a contact
};

TEST(Lifecycle, SystemCreatedDuringAFixedStepJoinsSafely) {
    Engine engine;
    engine.GetSystem<Spawner>();
    engine.Run(3, 0.02f);
    // The first step creates the Counter, and the second and third must reach it. Whether it also
    // joins the step that created it is left open, hence at least 2.
    EXPECT_GE(engine.GetSystem<Counter>().steps, 2);
}

}  // namespace
}  // namespace sk::test

namespace sk::test {
namespace {

TEST(Lifecycle, HooksResumeAfterDisablingAndDeactivating) {
    Journal j;
    Engine engine;
    GameObject* g = GameObject::Create("g");
    auto* r = g->AddComponent<Recorder>(&j, "r");
    engine.Run(2, 0.02f);
    r->SetEnabled(false);
    engine.Run(2, 0.02f);
    r->SetEnabled(true);
    engine.Run(2, 0.02f);
    g->SetActive(false);
    engine.Run(2, 0.02f);
    g->SetActive(true);
    engine.Run(2, 0.02f);
    // Of ten frames, four pass while the component is disabled or its object inactive, which
    // leaves six. More would mean it was taken up twice on resuming, fewer that it was lost.
    EXPECT_EQ(j.Count("r.Update"), 6);
    EXPECT_EQ(j.Count("r.FixedUpdate"), 6);
    EXPECT_EQ(j.Count("r.LateUpdate"), 6);
}

}  // namespace
}  // namespace sk::test
