/*
 * Writes JSON templates into the content, loads them and compares either the resulting object tree
 * or the reported errors. The templates build on one another by "extends" and pass values down
 * through "let" variables. Two component classes at the end check what the engine knows about a
 * class without creating one.
 */
#include "engine/scene/probe.h"
#include "engine/text/format.h"

namespace engine {

class TemplateFiles : public EngineTest {};

TEST_F(TemplateFiles, InheritOverrideAndFillVariables) {
    // The 1 is a default that whoever extends this template may replace.
    AddContent("templates/t/leaf.json", R"({"let": {"n": 1}, "Probe": {"number": "$n"}})");
    // The title uses a variable defined after it, so the order inside "let" must not matter. The
    // Leaf takes its n from the size in force here.
    AddContent("templates/t/base.json",
               R"({"let": {"title": "${kind} tree", "size": 2, "kind": "oak"}, "name": "$title", "scale": "$size",
        "Probe": {"number": 5, "friendProbe": "Leaf"},
        "children": {"Crown": {"children": {"Leaf": {"extends": "t/leaf", "let": {"n": "$size"}}}}, "Root": {}}})");
    // Overriding size to 9 reaches the scale and, by way of n, the number of the nested Leaf. A
    // path as key changes an inherited child, and null removes one.
    AddContent("templates/t/tall.json",
               R"({"extends": "t/base", "let": {"size": 9}, "Probe": {"marks": ["@t/base:Root"]},
        "children": {"Crown/Leaf": {"active": false}, "Root": null}})");

    const Probe* tall = Resources::Load<Probe>("t/tall");
    ASSERT_TRUE(tall);
    EXPECT_EQ(tall->Owner().Name(), "oak tree");
    EXPECT_EQ(tall->Owner().LocalScale(), Vector3(9));
    EXPECT_EQ(tall->Owner().ChildCount(), 1);
    EXPECT_EQ(tall->number, 5);
    EXPECT_EQ(tall->friendProbe->number, 9);
    EXPECT_FALSE(tall->friendProbe->Owner().IsActiveSelf());
    // The "@" reference names Root in the base template itself, so it holds although this template
    // removed its own Root.
    EXPECT_EQ(tall->marks.at(0), Resources::Load<SceneObject>("t/base")->Find("Root"));
    // Loading a template builds its objects without running their lifecycle calls.
    EXPECT_THAT(Probe::TakeDiary(), testing::IsEmpty());
    // A path that climbs out of the folder gives null, even where it leads back to an existing
    // file.
    EXPECT_FALSE(Resources::Load<SceneObject>("../templates/t/tall"));
}

TEST_F(TemplateFiles, GiveOneLineWithFileAndPlaceForEachFault) {
    const std::pair<const char*, const char*> CASES[] = {
        {R"({"children": {"A": {"Probe": {"numbr": 1}}}})", "A.Probe.numbr: unknown key"},
        {R"({"Probe": {"number": "many"}})", "Probe.number: expected a whole number"},
        {R"({"Probe": {"marks": [".", "Nobody"]}})", "Probe.marks[1]: there is no object \"Nobody\""},
        {R"({"Probe": {"friendProbe": "@t/absent"}})", "Probe.friendProbe: there is no template"},
        {R"({"Prbe": {}})", "Prbe: there is no such component class"},
        {R"({"AudioSource": {"clip": "absent"}})",
         "AudioSource.clip: there is no AudioClip \"absent\" in content/sounds"},
        {R"({"position": [1, 2]})", "position: expected a list of 3"},
        {R"({"extends": "t/absent"})", "extends: there is no template"},
        {R"({"children": {"A": {"extends": "SELF"}}})", "A.extends: a cycle of templates"},
        {R"({"children": {"A/B": {}}})", "A/B: there is no child \"A\""},
        {R"({"children": [1]})", "children: expected an object"},
        {R"({"Probe": {"number": "$n"}})", "no \"let\" defines the variable \"n\""},
        {R"({"Probe": )", "parse error at line 1"},
        {R"([])", "expected an object"},
    };
    int number = 0;
    for (const auto& [text, fault] : CASES) {
        const std::string path = fmt::format("t/case{}", ++number);
        // Each case has its own file, and SELF becomes that file's path, which makes the template
        // extend itself.
        AddContent("templates/" + path + ".json", Replace(text, "SELF", path));
        Resources::Load<SceneObject>(path);
        const std::string line = fmt::format("content/templates/{}.json: {}", path, fault);
        // Exactly one error is allowed per case, so a fault must not set off further messages.
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith(line))) << text;
    }
}

TEST_F(TemplateFiles, CannotMultiplyWithoutBound) {
    AddContent("templates/t/n0.json", "{}");
    // Each level holds three copies of the one below: 1, 4, 13 objects and so on, which makes
    // 797161 at level 12 from 13 tiny files. The loader has to give up with an error instead of
    // building them.
    for (int depth = 1; depth <= 12; ++depth) {
        AddContent(fmt::format("templates/t/n{}.json", depth),
                   Replace(R"({"children": {"A": {"extends": "@"}, "B": {"extends": "@"}, "C": {"extends": "@"}}})",
                           "@", fmt::format("t/n{}", depth - 1)));
    }
    Resources::Load<SceneObject>("t/n12");
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("too many objects")));
}

namespace {

class MadeByCode : public Component {
    AUTHORED(MadeByCode, Component);
};
// Registered just like the class above, but no code adds it, which makes it the counterexample.
class OnlyAuthored : public Component {
    AUTHORED(OnlyAuthored, Component);
};
REGISTER(MadeByCode);
REGISTER(OnlyAuthored);

// Never called: the class counts as made by code all the same.
[[maybe_unused]] void MakeOne(SceneObject& object) {
    object.AddComponent<MadeByCode>();
}

}  // namespace

TEST_F(TemplateFiles, KnowBeforeAnythingRunsWhichClassesTheCodeAdds) {
    EXPECT_TRUE(ClassOf<MadeByCode>().IsAddedByCode());
    EXPECT_FALSE(ClassOf<OnlyAuthored>().IsAddedByCode());
}

}  // namespace engine
