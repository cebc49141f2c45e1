// Copies of pooled templates: a destroyed copy leaves the scene as any destroyed object does, and
// the next copy, built in its memory, starts as fresh as one built anew.
#include <gtest/gtest.h>

#include "platform/scene/prefab.h"
#include "recorder.h"

namespace sk::test {
namespace {

// Its fields show whether a copy is fresh: a reused one must be back at these initial values, with
// tip pointing into its own hierarchy.
class Counter : public Component {
public:
    int hits = 0;
    bool started = false;
    Ref<GameObject> tip;
    void Start() override { started = true; }
};

class Marker : public Component {
public:
    int value = 7;
};

// Read each time the builder runs and not when it is registered, so a test can change what the
// next copy is made of.
bool g_buildMarker = false;  // the spark builder makes a Marker instead of a Counter when set

class PrefabPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        Prefabs::Clear();
        // The builder captures the fixture for its journal, which is why TearDown clears the
        // registry before the fixture goes away.
        Prefabs::Register("spark", [this] {
            GameObject* s = GameObject::Create("spark");
            GameObject* tip = GameObject::Create("tip", &s->transform());
            if (g_buildMarker) {
                s->AddComponent<Marker>();
            } else {
                // The reference is set right after the component is added, so each run of the
                // builder wires a copy to the tip made in that same run.
                s->AddComponent<Counter>()->tip = tip->ref();
            }
            tip->AddComponent<Recorder>(&journal, "tip");
            return s;
        });
        // Pooling is what lets the tests below expect the next copy at the address of the last
        // one.
        Prefabs::Pool("spark", 2);
        g_buildMarker = false;
    }
    void TearDown() override {
        Prefabs::Clear();
        g_buildMarker = false;
    }
    static size_t LiveObjects(const Engine& e) {
        size_t n = 0;
        // Slots can be null, and objects waiting for destruction are still listed, so both are
        // left out of the count.
        for (const auto& o : e.objects()) n += o && !o->destroyPending();
        return n;
    }
    Journal journal;
};

TEST_F(PrefabPoolTest, TheNextCopyIsBuiltFreshInTheMemoryOfTheLastOne) {
    Engine engine;
    GameObject* first = Prefabs::Instantiate("spark", {1, 2}, 30);
    ASSERT_NE(first, nullptr);
    Counter* counter = first->GetComponent<Counter>();
    // The changes from here on dirty the component, tag, layer and scale, so that anything left
    // over would show in the second copy.
    counter->hits = 5;
    first->tag = "Effect";
    first->SetLayer(9);
    first->transform().SetLocalScale({3, 3});
    engine.Frame(0.02f);
    ASSERT_TRUE(counter->started);
    const uint64_t firstId = first->id();
    Ref<GameObject> oldRef = first->ref();
    // A raw pointer to reused memory would look valid again. These references must tell the old
    // object from the new one at the same address.
    Ref<Counter> oldCounter = counter;
    const size_t withCopy = LiveObjects(engine);

    Object::Destroy(first);
    engine.Frame(0.02f);
    EXPECT_FALSE(oldRef) << "a kept copy reads as destroyed";
    EXPECT_FALSE(oldCounter);
    // Two objects fewer: the spark and its tip child.
    EXPECT_EQ(LiveObjects(engine), withCopy - 2) << "a kept copy is not in the scene's list";
    // The raw list size matches the live count, so by the end of the frame no null or pending slot
    // remains.
    EXPECT_EQ(engine.objects().size(), withCopy - 2);
    EXPECT_EQ(GameObject::FindWithTag("Effect"), nullptr);
    EXPECT_EQ(GameObject::FindIncludingInactive("spark"), nullptr);

    GameObject* second = Prefabs::Instantiate("spark", {4, 5}, 0);
    ASSERT_EQ(second, first) << "built in the kept copy's memory";
    Counter* again = second->GetComponent<Counter>();
    EXPECT_EQ(again, counter) << "and so is its component";
    // The address is the same, so the id is what tells the two copies apart, and it has to grow.
    EXPECT_GT(second->id(), firstId);
    EXPECT_EQ(second->name, "spark");
    EXPECT_EQ(second->prefab(), "spark");
    EXPECT_EQ(second->tag, "Untagged");
    EXPECT_EQ(second->layer(), 0);
    EXPECT_EQ(second->transform().position(), Vec2(4, 5));
    EXPECT_EQ(second->transform().localScale(), Vec2(1, 1));
    EXPECT_EQ(again->hits, 0);
    // Start has not run for the new copy yet; it comes with the next frame.
    EXPECT_FALSE(again->started);
    ASSERT_EQ(second->transform().childCount(), 1);
    EXPECT_EQ(again->tip.get(), second->transform().GetChild(0)->gameObject()) << "wired to its own tip";
    EXPECT_FALSE(oldRef) << "old references stay dead after the reuse";
    EXPECT_EQ(engine.objects().back()->name, "tip") << "a reused copy joins the list at its end, as a new one";
    engine.Frame(0.02f);
    EXPECT_TRUE(again->started);
    EXPECT_EQ(journal.Count("tip.Awake"), 2);
    EXPECT_EQ(journal.Count("tip.Start"), 2);
    // Two copies have woken and started by now, but just the first has been destroyed, hence 2, 2
    // and 1.
    EXPECT_EQ(journal.Count("tip.OnDestroy"), 1);

    // A copy of the scene object is named after it, built in kept memory as well.
    Object::Destroy(second);
    engine.Frame(0.02f);
    GameObject* original = Prefabs::Instantiate("spark");
    GameObject* clone = Prefabs::Instantiate(original, {0, 0});
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name, "spark(Clone)");
}

TEST_F(PrefabPoolTest, ABuilderThatChangesItsPartsGetsFreshOnesWhereTheTypesDiffer) {
    Engine engine;
    GameObject* first = Prefabs::Instantiate("spark");
    engine.Frame(0.02f);
    Object::Destroy(first);
    engine.Frame(0.02f);
    // The kept memory was laid out for a Counter, so the builder now asks for a component type
    // that does not fit it.
    g_buildMarker = true;
    GameObject* second = Prefabs::Instantiate("spark");
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(second->GetComponent<Marker>()->value, 7);
    EXPECT_EQ(second->GetComponent<Counter>(), nullptr);
    engine.Frame(0.02f);
    Object::Destroy(second);
    engine.Frame(0.02f);  // the Counter's memory, never used again, goes with the object
}

TEST_F(PrefabPoolTest, AComponentAddedAgainTakesTheMemoryOfTheOneDestroyed) {
    Engine engine;
    GameObject* g = GameObject::Create("weapon");
    Counter* c = g->AddComponent<Counter>();
    c->hits = 3;
    Ref<Counter> old = c;
    Object::Destroy(c);
    // The component's memory is free for reuse after this frame; the object itself lives on.
    engine.Frame(0.02f);
    EXPECT_FALSE(old);
    EXPECT_EQ(g->GetComponent<Counter>(), nullptr);
    Counter* again = g->AddComponent<Counter>();
    EXPECT_EQ(again, c);
    EXPECT_EQ(again->hits, 0);
    // Checked again after the reuse, since the new Counter sits exactly where the old reference
    // pointed.
    EXPECT_FALSE(old);
    EXPECT_EQ(g->GetComponent<Counter>(), again);
}

}  // namespace
}  // namespace sk::test
