/*
 * Checks scene loading through SceneRegistry and object building through Prefabs. The fixture
 * registers two scenes and one prefab as builder functions, and clears both registries before and
 * after each test because they are shared by the whole program. The tests then request scenes by
 * name or index, run a frame to let the change happen, and look at which objects remain.
 */
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scene_registry.h"
#include "recorder.h"

namespace sk::test {
namespace {

class Link : public Component {
public:
    Ref<GameObject> target;
    bool sawTargetInAwake = false;
    // Records whether the reference was already set when Awake ran, which shows the order of
    // wiring and waking.
    void Awake() override { sawTargetInAwake = static_cast<bool>(target); }
};

class ScenesTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneRegistry::Clear();
        Prefabs::Clear();
        // Captures the fixture to reach its journal, so the registration must not outlive the
        // fixture.
        SceneRegistry::Register("MainMenu", 1, [this] {
            GameObject::Create("menuRoot")->AddComponent<Recorder>(&journal, "menu");
        });
        SceneRegistry::Register("Arena", 51, [] { GameObject::Create("arenaRoot"); });
        Prefabs::Register("bullet", [] {
            GameObject* b = GameObject::Create("bullet");
            GameObject* tip = GameObject::Create("tip", &b->transform());
            // The target is assigned after AddComponent has returned, so Awake can see it only if
            // it is held back until the builder is done.
            b->AddComponent<Link>()->target = tip->ref();
            return b;
        });
    }
    void TearDown() override {
        SceneRegistry::Clear();
        Prefabs::Clear();
    }
    Journal journal;
};

TEST_F(ScenesTest, LoadHappensAtTheEndOfTheFrameAndKeepsPersistentObjects) {
    Engine engine;
    // Loads at once, without a frame, so the objects below are created inside this scene.
    ASSERT_TRUE(engine.LoadSceneNow("MainMenu"));
    GameObject* keeper = GameObject::Create("BattleGameManager");
    GameObject::Create("child", &keeper->transform());
    engine.DontDestroyOnLoad(keeper);
    // A Ref is kept instead of a pointer because the object is expected to be gone after the load.
    Ref<GameObject> menu = GameObject::Find("menuRoot")->ref();
    engine.LoadScene(51);
    EXPECT_EQ(engine.sceneName(), "MainMenu");  // not yet
    engine.Frame(0.02f);
    EXPECT_EQ(engine.sceneName(), "Arena");
    EXPECT_EQ(engine.sceneIndex(), 51);
    EXPECT_FALSE(menu);
    EXPECT_TRUE(journal.Has("menu.OnDestroy"));
    EXPECT_NE(GameObject::Find("arenaRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("BattleGameManager"), keeper);
    // The child was not marked itself; it survives because its parent was.
    EXPECT_NE(GameObject::Find("BattleGameManager/child"), nullptr);
}

TEST_F(ScenesTest, UnknownSceneLogsOneLineAndStays) {
    Engine engine;
    engine.LoadSceneNow("MainMenu");
    std::vector<std::string> lines;
    log::SetSink([&](LogLevel, const std::string& m) { lines.push_back(m); });
    engine.LoadScene("NoSuchScene");
    engine.LoadScene(77);
    engine.Frame(0.02f);
    log::SetSink(nullptr);
    EXPECT_EQ(engine.sceneName(), "MainMenu");
    EXPECT_NE(GameObject::Find("menuRoot"), nullptr);
    // One line for each failed request, the name and the index, and none from the frame that
    // follows.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("NoSuchScene"), std::string::npos);
}

TEST_F(ScenesTest, PrefabsAreWiredBeforeAwakeAndClonesCarryTheirName) {
    Engine engine;
    GameObject* b = Prefabs::Instantiate("bullet", {3, 4}, 90);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->GetComponent<Link>()->sawTargetInAwake);
    EXPECT_EQ(b->transform().position(), Vec2(3, 4));
    GameObject* copy = Prefabs::Instantiate(b, {0, 0});
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "bullet(Clone)");
    EXPECT_NE(copy->transform().Find("tip"), nullptr);
    // Both failures give null: a name that was not registered, and an object that did not come
    // from a prefab.
    EXPECT_EQ(Prefabs::Instantiate("nothing"), nullptr);
    EXPECT_EQ(Prefabs::Instantiate(GameObject::Create("plain"), {0, 0}), nullptr);
}

}  // namespace
}  // namespace sk::test
