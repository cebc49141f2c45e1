// The battle flow's fixture (fresh engine, in-memory profile, taps) with a first-start profile
// and every scene registered, the economy pages' previews among them.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/scenes.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "profile/first_start.h"
#include "tests/arena/flow_fixture.h"

namespace sk::menu::test {

// Gives the economy tests a started game and short ways to open a scene, tap an object by name and
// read its text or colour. The first-start values are written in SetUp, before a test opens a
// page. A missing object is reported by Obj, and the readers then return a marker text or a clear
// colour, so the test goes on to its comparison.
class EconomyTest : public arena::test::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        RunFirstStart();
        app::RegisterScenes();
    }
    void Open(const std::string& scene) {
        // A failed assertion leaves only Open; the calling test carries on.
        ASSERT_TRUE(engine->LoadSceneNow(scene)) << scene;
        Step(2);
    }
    GameObject* Obj(const std::string& name) {
        GameObject* g = GameObject::Find(name);
        EXPECT_NE(g, nullptr) << name;
        return g;
    }
    std::string TextOf(const std::string& name) {
        GameObject* g = Obj(name);
        auto* t = g ? g->GetComponent<TextMesh>() : nullptr;
        return t ? t->text : "<none>";
    }
    Color TextColor(const std::string& name) {
        GameObject* g = Obj(name);
        auto* t = g ? g->GetComponent<TextMesh>() : nullptr;
        return t ? t->color : Color::Clear();
    }
    Color SpriteColor(GameObject* g) {
        auto* r = g ? g->GetComponent<SpriteRenderer>() : nullptr;
        return r ? r->color : Color::Clear();
    }
    using FlowTest::Tap;
    // Hands over to the inherited Tap for objects, which this overload would hide without the
    // using line above.
    void Tap(const std::string& name) { Tap(Obj(name)); }
};

}  // namespace sk::menu::test
