/*
 * Checks how a GameObject delivers messages to its components by handler name, and how objects and
 * components are found by name, path, tag and type. Two small components carry the handlers: each
 * hands out a MessageTable through messages(), and the derived one chains to its base's table.
 * Every test sets up an Engine before creating objects, then follows the lookups while objects are
 * switched off, retagged or destroyed. Where a destruction has to be completed, a frame is run
 * before the next expectation.
 */
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "recorder.h"

namespace sk::test {
namespace {

class Health : public Component {
public:
    float hp = 10;
    int hits = 0;
    std::string lastName;
    void Hit() { ++hits; }
    void Damage(float d) { hp -= d; }
    void Rename(std::string n) { lastName = std::move(n); }
    const MessageTable* messages() const override {
        // Built on the first call and shared by all Health objects. The entries are member
        // pointers, so the table itself holds no instance.
        static const MessageTable table{{"Hit", &Health::Hit}, {"Damage", &Health::Damage}, {"Rename", &Health::Rename}};
        return &table;
    }
};

class Shield : public Health {
public:
    int blocks = 0;
    void Block() { ++blocks; }
    const MessageTable* messages() const override {
        // The second initializer links to Health's table, which is how a Shield answers "Hit" as
        // well as "Block". The call has to be qualified: a plain messages() would re-enter this
        // override while its static is still being initialised.
        static const MessageTable table{{{"Block", &Shield::Block}}, Health::messages()};
        return &table;
    }
};

TEST(Messages, RunOnEveryComponentThatHasTheHandler) {
    Engine engine;
    GameObject* g = GameObject::Create("fighter");
    auto* a = g->AddComponent<Health>();
    auto* b = g->AddComponent<Shield>();
    b->SetEnabled(false);  // disabled components still answer
    // The result counts the components that answered: the Health, and the Shield through its
    // inherited entry.
    EXPECT_EQ(g->SendMessage("Hit"), 2);
    EXPECT_EQ(a->hits, 1);
    EXPECT_EQ(b->hits, 1);
    EXPECT_EQ(g->SendMessage("Block"), 1);
    EXPECT_EQ(b->blocks, 1);
    EXPECT_EQ(g->SendMessage("Nobody"), 0);
}

TEST(Messages, ArgumentsConvertBetweenNumbersAndRejectOtherKinds) {
    Engine engine;
    std::vector<std::string> logged;
    // The sink writes to a local vector by reference, so it has to be taken off again before the
    // test returns.
    log::SetSink([&](LogLevel, const std::string& m) { logged.push_back(m); });
    GameObject* g = GameObject::Create("fighter");
    auto* h = g->AddComponent<Health>();
    g->SendMessage("Damage", 3);      // int into float
    g->SendMessage("Damage", 1.5f);
    g->SendMessage("Damage");         // no argument: the parameter's default (0)
    // 10 - 3 - 1.5 - 0 = 5.5, so the call without an argument ran the handler but took nothing
    // off.
    EXPECT_FLOAT_EQ(h->hp, 5.5f);
    g->SendMessage("Rename", std::string("HERO"));
    EXPECT_EQ(h->lastName, "HERO");
    g->SendMessage("Damage", std::string("lots"));  // wrong kind: ignored with a line
    EXPECT_FLOAT_EQ(h->hp, 5.5f);
    log::SetSink(nullptr);
    // Exactly one line: the three number calls and the rename converted without logging anything.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("Damage"), std::string::npos);
}

TEST(Messages, BroadcastReachesDescendants) {
    Engine engine;
    GameObject* root = GameObject::Create("root");
    auto* child = GameObject::Create("child", &root->transform())->AddComponent<Health>();
    auto* grand = GameObject::Create("grand", &child->transform())->AddComponent<Health>();
    // The root has no component of its own, so the count of 2 comes from the child and the
    // grandchild.
    EXPECT_EQ(root->BroadcastMessage("Hit"), 2);
    EXPECT_EQ(child->hits + grand->hits, 2);
}

TEST(Lookups, FindSeesActiveObjectsOnlyUnlessAsked) {
    Engine engine;
    GameObject* menu = GameObject::Create("menu");
    GameObject* panel = GameObject::Create("panel", &menu->transform());
    panel->tag = "Button";
    EXPECT_EQ(GameObject::Find("panel"), panel);
    EXPECT_EQ(GameObject::Find("menu/panel"), panel);
    EXPECT_EQ(GameObject::FindWithTag("Button"), panel);
    // The panel itself is not touched. Being under an inactive parent is enough to hide it from
    // Find and the tag lookups.
    menu->SetActive(false);
    EXPECT_EQ(GameObject::Find("panel"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Button"), nullptr);
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Button").empty());
    EXPECT_EQ(GameObject::FindIncludingInactive("panel"), panel);
    EXPECT_EQ(menu->transform().Find("panel"), &panel->transform());  // children are found in any state
}

TEST(Lookups, FindReturnsTheFirstCreatedAndTagsListAll) {
    Engine engine;
    GameObject* first = GameObject::Create("dup");
    GameObject::Create("dup");
    EXPECT_EQ(GameObject::Find("dup"), first);
    for (int i = 0; i < 3; ++i) GameObject::Create("b")->tag = "Button";
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Button").size(), 3u);
}

TEST(Lookups, TagIndexFollowsRetaggingActivationAndDestruction) {
    Engine engine;
    std::vector<GameObject*> made;
    for (int i = 0; i < 4; ++i) made.push_back(GameObject::Create("w" + std::to_string(i)));
    made[2]->tag = "Weapon";
    made[0]->tag = "Weapon";
    made[3]->tag = "Weapon";
    made[1]->tag = "Weapon";
    made[1]->tag = "WeaponFree";  // leaves the first list
    std::vector<GameObject*> found;
    GameObject::FindGameObjectsWithTag("Weapon", found);
    // They were tagged in the order 2, 0, 3, 1, yet the list comes back as 0, 2, 3, so an index
    // has to sort by creation and not append on tagging.
    EXPECT_EQ(found, (std::vector<GameObject*>{made[0], made[2], made[3]})) << "creation order, whatever the tagging order";
    made[0]->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("Weapon"), made[2]);
    Object::Destroy(made[2]);
    // The frame completes the destruction of made[2] before the list is read again.
    engine.Frame(0.01f);
    GameObject::FindGameObjectsWithTag("Weapon", found);
    // The same vector is passed a second time and ends up with one entry, so the call replaces old
    // contents instead of appending to them.
    EXPECT_EQ(found, (std::vector<GameObject*>{made[3]}));
    EXPECT_EQ(GameObject::FindWithTag("WeaponFree"), made[1]);
    GameObject* plain = GameObject::Create("plain");
    // The other survivors all had their tags changed, which leaves this new object as the one with
    // the default tag.
    EXPECT_EQ(GameObject::FindWithTag("Untagged"), plain);
}

TEST(Lookups, GetComponentSeesComponentsComeAndGo) {
    Engine engine;
    GameObject* g = GameObject::Create("g");
    EXPECT_EQ(g->GetComponent<Health>(), nullptr);
    auto* first = g->AddComponent<Health>();
    EXPECT_EQ(g->GetComponent<Health>(), first);  // a remembered "none" is forgotten on adding
    auto* second = g->AddComponent<Shield>();
    EXPECT_EQ(g->GetComponent<Shield>(), second);
    Object::Destroy(first);
    // The search goes on to the Shield, which matches because it derives from Health. No frame has
    // run yet, so the lookup itself must skip an object that is waiting for destruction.
    EXPECT_EQ(g->GetComponent<Health>(), second) << "a component going away is passed over at once";
    engine.Frame(0.01f);
    EXPECT_EQ(g->GetComponent<Health>(), second);
    Object::Destroy(second);
    engine.Frame(0.01f);
    EXPECT_EQ(g->GetComponent<Health>(), nullptr);
}

TEST(Lookups, ComponentSearchesWalkTheTree) {
    Engine engine;
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", &root->transform());
    GameObject* leaf = GameObject::Create("leaf", &mid->transform());
    auto* deep = leaf->AddComponent<Health>();
    auto* top = root->AddComponent<Shield>();
    EXPECT_EQ(root->GetComponentInChildren<Health>(), top);  // itself first, Shield is a Health
    EXPECT_EQ(mid->GetComponentInChildren<Health>(), deep);
    EXPECT_EQ(leaf->GetComponentInParent<Shield>(), top);
    EXPECT_EQ(root->GetComponentsInChildren<Health>().size(), 2u);
    leaf->SetActive(false);
    // Switching the leaf off hides its component from the default search; passing true brings
    // inactive objects back in.
    EXPECT_EQ(mid->GetComponentInChildren<Health>(), nullptr);
    EXPECT_EQ(mid->GetComponentInChildren<Health>(true), deep);
}

}  // namespace
}  // namespace sk::test
