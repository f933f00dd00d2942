/*
 * Feeds JSON to the template loader and checks both results it can give: a tree of game objects
 * with fields, references and hooks filled in, or a list of errors that say where the data is
 * wrong. Lamp is the component most of the documents name, and it reaches the loader through the
 * type registry, so registration has to come before loading. Some tests pass text straight to
 * TemplateLoader; others write files under a scratch folder and go through Resources, Template or
 * the engine's scenes. The fixture points Resources at that folder before each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/data/Instantiator.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateLoader.h"
#include "engine/hooks/BoolEvent.h"
#include "engine/hooks/VoidEvent.h"
#include "engine/kernel/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeRegistry.h"
#include "support/LogRecorder.h"
#include "support/ScratchDir.h"

using namespace engine;

namespace {

enum class Mood { Calm, Angry };

// Has a field for each kind of value the JSON in these tests sets: plain values, a colour, an
// enum, references, lists and two hooks. A field or method can be named in JSON only through its
// entry in RegisterLamp.
class Lamp : public Behaviour {
 public:
  bool lit = false;
  int count = 0;
  float speed = 1.f;
  std::string label;
  glm::vec3 offset{0.f};
  Color tint;
  Mood mood = Mood::Calm;
  Ref<Transform> target;
  Ref<GameObject> partner;
  Ref<Lamp> otherLamp;
  std::vector<Ref<Transform>> points;
  std::vector<int> numbers;
  VoidEvent onFire;
  BoolEvent onSwitch;

  // These three are left out of RegisterLamp. They record what the hook methods did, so a change
  // in them comes from a call and not from loaded data.
  int turnedOn = 0;
  int lastCount = 0;
  // A plain pointer that does not own or track the Transform. The tests only compare it, which
  // needs the object to be alive at that moment.
  Transform* received = nullptr;
  // Counts instead of setting a flag, so a call that runs twice, or lands on another copy's Lamp,
  // shows up in the number.
  void TurnOn() { ++turnedOn; }
  // The bool parameter matches BoolEvent, which lets a "dynamic" entry pass on the event's own
  // value. The same entry under onFire is refused, because a VoidEvent has no value to give.
  void SetLit(bool v) { lit = v; }
  void SetCount(int v) { lastCount = v; }
  void Receive(Transform* t) { received = t; }
};

// SetUp runs this before each test, so within one process the registry has to accept the same
// names again. The engine types go first because Lamp is registered with Behaviour as its base.
void RegisterLamp() {
  RegisterEngineTypes();
  auto& r = TypeRegistry::Instance();
  // The bad enum case expects the message to end with "(one of: Calm, Angry)", so another name
  // added here changes that text too.
  r.RegisterEnum<Mood>("Mood", {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
  r.Register<Lamp, Behaviour>("Lamp")
      .Field("lit", &Lamp::lit)
      .Field("count", &Lamp::count)
      .Field("speed", &Lamp::speed)
      .Field("label", &Lamp::label)
      .Field("offset", &Lamp::offset)
      .Field("tint", &Lamp::tint)
      .Field("mood", &Lamp::mood)
      .Field("target", &Lamp::target)
      .Field("partner", &Lamp::partner)
      .Field("otherLamp", &Lamp::otherLamp)
      .Field("points", &Lamp::points)
      .Field("numbers", &Lamp::numbers)
      .Field("onFire", &Lamp::onFire)
      .Field("onSwitch", &Lamp::onSwitch)
      .Method("TurnOn", &Lamp::TurnOn)
      .Method("SetLit", &Lamp::SetLit)
      .Method("SetCount", &Lamp::SetCount)
      .Method("Receive", &Lamp::Receive);
}

// Members are built in the order declared and destroyed in reverse: root_ needs scratch_ to exist,
// and engine goes away before the folder object does.
class TemplateLoaderTest : public ::testing::Test {
 protected:
  // The folder is created before it is made the root. Resources holds its root outside the
  // fixture, so it has to be set again for each test's own folder.
  void SetUp() override {
    RegisterLamp();
    std::filesystem::create_directories(root_);
    Resources::SetRoot(root_);
  }
  // Takes the path as Resources does, without an extension: "Level/L_Test" becomes
  // Level/L_Test.json under root_, with the Level folder made on the way. The stream is a
  // temporary, so the file is flushed and closed when the statement ends and a load right after it
  // sees the whole text.
  void Write(const std::string& resourcePath, const std::string& text) {
    auto file = root_ / (resourcePath + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  // Joins the errors with line breaks, so one substring search covers them all and a failed check
  // can print the full list. A successful load gives an empty string.
  std::string AllErrors(const TemplateLoadResult& r) {
    std::string all;
    for (auto& e : r.errors) all += e + "\n";
    return all;
  }

  testsupport::ScratchDir scratch_{"tp-templates"};
  // One level down, so a file beside the root stays inside the scratch folder.
  std::filesystem::path root_ = scratch_ / "assets";
  Engine engine;
};

// One document that sets each registered Lamp field. A reference starts with "#" and a path, and
// ":Lamp" after it picks a component on that object. Goal and Switch are children listed after the
// component that refers to them, so references can be resolved only once the whole tree is there.
const char* kGoodTemplate = R"({
  // comments are allowed
  "name": "L_Test",
  "components": [ { "type": "Lamp", "lit": true, "count": 3, "speed": 2.5, "label": "hi",
                    "offset": [1, 2], "tint": "#FF000080", "mood": "Angry",
                    "target": "#Goal", "partner": "#Goal", "otherLamp": "#Switch:Lamp",
                    "points": ["#Goal", "#Switch"], "numbers": [4, 5],
                    "onFire": [ { "target": "#Switch:Lamp", "method": "TurnOn" },
                                { "target": "#Goal", "method": "SetActive", "arg": false } ],
                    "onSwitch": [ { "target": "#Switch:Lamp", "method": "SetLit", "dynamic": true },
                                  { "target": "#Switch:Lamp", "method": "Receive", "arg": "#Goal" } ] } ],
  "children": [
    { "name": "Goal", "position": [7, -3, 0], "rotation": 90, "scale": [2, 2] },
    { "name": "Switch", "active": false, "components": [ { "type": "Lamp" } ] }
  ]
})";

TEST_F(TemplateLoaderTest, LoadsFieldsReferencesAndHooks) {
  TemplateLoadResult r = TemplateLoader::LoadText(kGoodTemplate, "L_Test.json");
  // Stops the test on failure, since the root is dereferenced right after this.
  ASSERT_TRUE(r.ok()) << AllErrors(r);
  GameObject& root = *r.root;
  Lamp* lamp = root.GetComponent<Lamp>();
  ASSERT_NE(lamp, nullptr);
  EXPECT_TRUE(lamp->lit);
  EXPECT_EQ(lamp->count, 3);
  EXPECT_FLOAT_EQ(lamp->speed, 2.5f);
  EXPECT_EQ(lamp->label, "hi");
  // The document gives two numbers, [1, 2]; z stays 0.
  EXPECT_EQ(lamp->offset, glm::vec3(1, 2, 0));
  // The last pair of "#FF000080" is alpha: hex 80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(lamp->tint.a, 128 / 255.f, 1e-6);
  EXPECT_EQ(lamp->mood, Mood::Angry);
  GameObject* goal = root.transform()->Find("Goal")->gameObject();
  GameObject* switchObject = root.transform()->Find("Switch")->gameObject();
  // The same text "#Goal" fills both target and partner; the field's type decides whether it
  // becomes the Transform or the GameObject.
  EXPECT_EQ(lamp->target.get(), goal->transform());
  EXPECT_EQ(lamp->partner.get(), goal);
  EXPECT_EQ(lamp->otherLamp.get(), switchObject->GetComponent<Lamp>());
  ASSERT_EQ(lamp->points.size(), 2u);
  EXPECT_EQ(lamp->points[1].get(), switchObject->transform());
  EXPECT_EQ(lamp->numbers, (std::vector<int>{4, 5}));
  // A single number for "rotation" turns the object about z. The tolerance leaves room for
  // rounding in the angle read back.
  EXPECT_NEAR(goal->transform()->localEulerAngles().z, 90, 1e-3);
  // With two numbers given, the z scale is 1, unlike the z of a position or offset, which becomes
  // 0.
  EXPECT_EQ(goal->transform()->localScale(), glm::vec3(2, 2, 1));
  EXPECT_FALSE(switchObject->activeSelf());

  // Wired calls run in order against the prototype's own objects.
  lamp->onFire.Invoke();
  // Switch is inactive at this point, and the wired call still reaches its Lamp.
  EXPECT_EQ(switchObject->GetComponent<Lamp>()->turnedOn, 1);
  // The second onFire entry passes its fixed argument, false, to SetActive on Goal.
  EXPECT_FALSE(goal->activeSelf());
  lamp->onSwitch.Invoke(true);
  // SetLit is wired as dynamic, so the true given to Invoke arrives as its argument.
  EXPECT_TRUE(switchObject->GetComponent<Lamp>()->lit);
  // Receive has a fixed argument, so it ignores the event's bool and gets the Transform that
  // "#Goal" resolves to.
  EXPECT_EQ(switchObject->GetComponent<Lamp>()->received, goal->transform());
}

// References inside a template must point into the copy that holds them. If a copy kept the
// prototype's pointers, firing one hook would change the prototype and be seen by the other
// copies.
TEST_F(TemplateLoaderTest, InstantiateRemapsReferencesIntoTheCopy) {
  Write("Level/L_Test", kGoodTemplate);
  auto tpl = Resources::Load<Template>("Level/L_Test");
  ASSERT_NE(tpl, nullptr);
  GameObject* a = tpl->Instantiate();
  GameObject* b = tpl->Instantiate();
  Lamp* la = a->GetComponent<Lamp>();
  EXPECT_EQ(la->target.get(), a->transform()->Find("Goal"));
  // Each copy has its own Goal, so the two targets differ although they come from one line of
  // JSON.
  EXPECT_NE(la->target.get(), b->GetComponent<Lamp>()->target.get());
  la->onFire.Invoke();
  EXPECT_EQ(a->transform()->Find("Switch")->gameObject()->GetComponent<Lamp>()->turnedOn, 1);
  // Only a's hook was fired. The count of 0 here and on the prototype shows that neither shares a
  // Lamp with a.
  EXPECT_EQ(b->transform()->Find("Switch")->gameObject()->GetComponent<Lamp>()->turnedOn, 0);
  EXPECT_EQ(
      tpl->prototype().transform()->Find("Switch")->gameObject()->GetComponent<Lamp>()->turnedOn,
      0);
  // Destroyed targets are skipped, not called.
  engine.scenes().DestroyImmediate(a->transform()->Find("Switch")->gameObject());
  // The check is that this call returns although its first target is gone. The object was
  // destroyed immediately, not at the end of a frame, so the hook meets a dead reference here.
  la->onFire.Invoke();
  EXPECT_EQ(Resources::Load<Template>("Level/L_Test"), tpl) << "cached per asset";
}

// The one-call form: a live copy, or null with the caller's consequence after the
// loader's own reason (and only the loader's when the caller gives none).
TEST_F(TemplateLoaderTest, LoadAndInstantiateMakesACopyOrLogsTheCallersConsequence) {
  Write("Level/L_Test", kGoodTemplate);
  GameObject* made = Template::LoadAndInstantiate("Level/L_Test", "not made");
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made->GetComponent<Lamp>(), nullptr);

  // Starts recording after the good load, so the counts below cover only the failing calls.
  testsupport::LogRecorder log(LogLevel::Error);
  EXPECT_EQ(Template::LoadAndInstantiate("Level/L_None", "the lamp stays dark"), nullptr);
  EXPECT_EQ(log.Count("Level/L_None: the lamp stays dark"), 1);
  // A second recorder, created after the first failure, keeps that call's message out of this
  // check. The text looked for is the path with a colon and space, which is how the caller's own
  // message begins.
  testsupport::LogRecorder quiet(LogLevel::Error);
  EXPECT_EQ(Template::LoadAndInstantiate("Level/L_None"), nullptr);
  EXPECT_FALSE(quiet.Has("Level/L_None: ")) << "no line of the caller's own";
}

// Level/L_Nest places Pieces/Door under the new name Door2 and changes it in two ways:
// "components" patches the nested root, and "overrides" patches objects below it by path. The
// reference "#Door2/Frame" uses the new name, so renaming has to take effect before references are
// resolved.
TEST_F(TemplateLoaderTest, NestedTemplatesTakeOverrides) {
  Write("Pieces/Door", R"({ "name": "Door", "components": [ { "type": "Lamp", "count": 1 } ],
                           "children": [ { "name": "Frame", "components": [ { "type": "Lamp", "label": "frame" } ] } ] })");
  Write("Level/L_Nest", R"({ "name": "L_Nest", "children": [
      { "template": "Pieces/Door", "name": "Door2", "position": [3, 0],
        "components": [ { "type": "Lamp", "count": 9, "target": "#Door2/Frame" } ],
        "overrides": { "Frame": { "active": false, "components": [ { "type": "Lamp", "label": "changed" } ] } } } ] })");
  auto tpl = Resources::Load<Template>("Level/L_Nest");
  ASSERT_NE(tpl, nullptr);
  // Reads the loaded prototype itself; no copy is made in this test.
  const GameObject& root = tpl->prototype();
  Transform* door = root.transform()->Find("Door2");
  ASSERT_NE(door, nullptr);
  std::vector<Lamp*> lamps;
  door->gameObject()->GetComponents(lamps);
  ASSERT_EQ(lamps.size(), 1u) << "an override patches the nested component, it does not add one";
  // The door's own file says 1 and the outer file says 9; the outer value wins.
  EXPECT_EQ(lamps[0]->count, 9);
  // The target was set in the outer file but points to Frame, which comes from the door's file.
  EXPECT_EQ(lamps[0]->target.get(), door->Find("Frame"));
  EXPECT_EQ(door->localPosition(), glm::vec3(3, 0, 0));
  GameObject* frame = door->Find("Frame")->gameObject();
  EXPECT_FALSE(frame->activeSelf());
  // The label was "frame" in the door's file. The override matches the Lamp already on Frame by
  // its type.
  EXPECT_EQ(frame->GetComponent<Lamp>()->label, "changed");
}

// Each entry is a small document with one mistake and a piece of the message it must give. The
// messages lead from the file to the object path, the component and the field, as in "T.json: T/A:
// Nope: ...". In the hook cases "#:Lamp" has no path before the colon and names the Lamp on T
// itself.
TEST_F(TemplateLoaderTest, EveryDataErrorRefusesTheFileAndSaysWhere) {
  struct Case {
    const char* name;
    const char* text;
    const char* expected;  // substring of one error
  } cases[] = {
      {"syntax", R"({ "name": "T", )", "line 1: syntax error"},
      {"unknown type",
       R"({ "name": "T", "children": [ { "name": "A", "components": [ { "type": "Nope" } ] } ] })",
       "T.json: T/A: Nope: unknown component type 'Nope'"},
      {"unknown field", R"({ "name": "T", "components": [ { "type": "Lamp", "colour": 1 } ] })",
       "T.json: T: Lamp field 'colour': unknown field 'colour'"},
      {"wrong value type",
       R"({ "name": "T", "components": [ { "type": "Lamp", "count": "three" } ] })",
       "T: Lamp field 'count': expected an integer, found a string"},
      {"unresolved reference",
       R"({ "name": "T", "components": [ { "type": "Lamp", "target": "#Missing" } ] })",
       "T: Lamp field 'target': unresolved reference '#Missing'"},
      {"reference to absent component",
       R"({ "name": "T", "components": [ { "type": "Lamp", "otherLamp": "#B" } ], "children": [ { "name": "B" } ] })",
       "field 'otherLamp': reference '#B' has no Lamp"},
      {"unknown hook method",
       R"({ "name": "T", "components": [ { "type": "Lamp", "onFire": [ { "target": "#:Lamp", "method": "Explode" } ] } ] })",
       "T: Lamp field 'onFire[0]': reference '#:Lamp' has no operation 'Explode'"},
      {"wrong hook signature",
       R"({ "name": "T", "components": [ { "type": "Lamp", "onFire": [ { "target": "#:Lamp", "method": "SetLit", "dynamic": true } ] } ] })",
       "operation 'SetLit' takes bool but the hook fires with void"},
      {"fixed argument of wrong type",
       R"({ "name": "T", "components": [ { "type": "Lamp", "onFire": [ { "target": "#:Lamp", "method": "SetCount", "arg": 1.5 } ] } ] })",
       "argument must be an integer"},
      {"bad enum name",
       R"({ "name": "T", "components": [ { "type": "Lamp", "mood": "Sleepy" } ] })",
       "unknown value 'Sleepy' of enum Mood (one of: Calm, Angry)"},
      {"unknown object key", R"({ "name": "T", "posiiton": [1, 2] })",
       "T.json: T: unknown key 'posiiton'"},
      {"duplicate key", R"({ "name": "T", "components": [ { "type": "Lamp", "type": "Other" } ] })",
       "T.json: key 'type' appears twice in one object"},
      {"list element",
       R"({ "name": "T", "components": [ { "type": "Lamp", "numbers": [1, "x"] } ] })",
       "field 'numbers[1]': expected an integer"},
  };
  for (auto& c : cases) {
    // "T.json" is only the name used in messages; the text is passed in directly and no such file
    // is written.
    TemplateLoadResult r = TemplateLoader::LoadText(c.text, "T.json");
    EXPECT_FALSE(r.ok()) << c.name;
    std::string all = AllErrors(r);
    // Looks for a piece of the text, so other errors may stand beside the expected one. The full
    // list is printed when it is not found.
    EXPECT_NE(all.find(c.expected), std::string::npos) << c.name << ":\n" << all;
  }
}

// Builds an object with a chain of children below it. Nested(1) gives { "name": "T", "children": [
// { "name": "C" } ] }. Each step adds a list and an object, so depth d makes 2d + 1 levels of JSON
// nesting.
std::string Nested(int depth) {
  std::string text = R"({ "name": "T")";
  for (int i = 0; i < depth; ++i) text += R"(, "children": [ { "name": "C")";
  for (int i = 0; i < depth; ++i) text += " } ]";
  return text + " }";
}

// Documents that once crashed the loader or reached Box2D with absurd numbers: each is
// refused with an error naming the file and the place (object path, component, field).
TEST_F(TemplateLoaderTest, BadDocumentsAreRefusedWithFileAndPlace) {
  struct Case {
    const char* name;
    // Owns its text, unlike the table in the test before, because the deep documents are put
    // together at run time.
    std::string text;
    const char* expected;  // substring of one error
  };
  // The numbers cover different limits. 1e39 is a valid double but too large for a float, while
  // 1e20 and -2e7 would fit in a float and are refused all the same. 99999999999 does not fit in a
  // 32-bit int. Layer 4294967296 is 2 to the power 32, which would become the valid layer 0 if it
  // were cut to 32 bits before the range check. The deep documents must fail on nesting, with the
  // line where the limit is passed.
  const Case cases[] = {
      {"name of wrong type", R"({ "name": 5 })",
       "T.json: GameObject: 'name' expected a string, found an integer"},
      {"child name of wrong type", R"({ "name": "T", "children": [ { "name": [1] } ] })",
       "T.json: T/GameObject: 'name' expected a string, found a list"},
      {"rect as a list", R"({ "name": "T", "rect": [] })",
       "T.json: T: 'rect' expected true or false, found a list"},
      {"rect as a string", R"({ "name": "T", "rect": "yes" })",
       "T.json: T: 'rect' expected true or false, found a string"},
      {"component type as a number", R"({ "name": "T", "components": [ { "type": 7 } ] })",
       "T.json: T: a component needs a \"type\" string, found an integer"},
      {"hook dynamic as a string",
       R"({ "name": "T", "components": [ { "type": "Lamp", "onSwitch": [ { "target": "#:Lamp", "method": "SetLit", "dynamic": "yes" } ] } ] })",
       "T.json: T: Lamp field 'onSwitch[0]': 'dynamic' expected true or false, found a string"},
      {"active as a number", R"({ "name": "T", "active": 1 })",
       "T.json: T: 'active' expected true or false, found an integer"},
      {"tag as an object", R"({ "name": "T", "tag": {} })",
       "T.json: T: 'tag' expected a string, found an object"},
      {"huge position",
       R"({ "name": "T", "children": [ { "name": "A", "position": [1e39, 0] } ] })",
       "T.json: T/A: 'position' value 1e+39 is not a finite number"},
      {"huge rotation", R"({ "name": "T", "rotation": 1e39 })",
       "T.json: T: 'rotation' value 1e+39 is not a finite number"},
      {"huge rotation list", R"({ "name": "T", "rotation": [0, 0, -2e7] })",
       "T.json: T: 'rotation' value -20000000.0 is not"},
      {"huge scale", R"({ "name": "T", "scale": 1e39 })",
       "T.json: T: 'scale' value 1e+39 is not a finite number"},
      {"position of strings", R"({ "name": "T", "position": ["a", 0] })",
       "T.json: T: 'position' expected numbers, found a string"},
      {"huge collider size",
       R"({ "name": "T", "components": [ { "type": "BoxCollider2D", "size": [1e20, 1] } ] })",
       "T.json: T: BoxCollider2D field 'size': value 1e+20 is not a finite number"},
      {"huge float field",
       R"({ "name": "T", "components": [ { "type": "Lamp", "speed": 1e300 } ] })",
       "T.json: T: Lamp field 'speed': value 1e+300 is not a finite number"},
      {"integer out of range",
       R"({ "name": "T", "components": [ { "type": "Lamp", "count": 99999999999 } ] })",
       "T.json: T: Lamp field 'count': integer 99999999999 is out of range"},
      {"hook argument out of range",
       R"({ "name": "T", "components": [ { "type": "Lamp", "onFire": [ { "target": "#:Lamp", "method": "SetCount", "arg": 99999999999 } ] } ] })",
       "T.json: T: Lamp field 'onFire[0]': reference '#:Lamp' operation 'SetCount': argument "
       "99999999999 is out of range"},
      {"layer beyond int", R"({ "name": "T", "layer": 4294967296 })",
       "T.json: T: 'layer' expected a layer name or a number 0..31"},
      {"10,000 nested children", Nested(10000), "T.json: line 1: nested deeper than 100 levels"},
      {"200,000 nested arrays", std::string(200000, '['),
       "T.json: line 1: nested deeper than 100 levels"},
      {"deep nesting on a later line",
       "{\n\"name\": \"T\",\n\"x\": " + std::string(150, '[') + std::string(150, ']') + "}",
       "T.json: line 3: nested deeper than 100 levels"},
  };
  for (const Case& c : cases) {
    // Adds the case name to each failure in this pass of the loop.
    SCOPED_TRACE(c.name);
    TemplateLoadResult r = TemplateLoader::LoadText(c.text, "T.json");
    EXPECT_FALSE(r.ok());
    std::string all = AllErrors(r);
    EXPECT_NE(all.find(c.expected), std::string::npos) << all;
  }
  // Scenes go through the same reader.
  TemplateLoadResult scene =
      TemplateLoader::LoadSceneText(R"({ "name": 3, "objects": [] })", "S.json");
  EXPECT_FALSE(scene.ok());
  // The wrong value is the scene's own name, so there is no object path to report and "<root>"
  // stands in its place.
  EXPECT_NE(AllErrors(scene).find("S.json: <root>: 'name' expected a string, found an integer"),
            std::string::npos)
      << AllErrors(scene);
}

// Nested(40) is 2 * 40 + 1 = 81 levels deep, under the limit of 100, so the depth check must leave
// it alone.
TEST_F(TemplateLoaderTest, NestingWithinTheLimitStillLoads) {
  TemplateLoadResult r = TemplateLoader::LoadText(Nested(40), "T.json");
  EXPECT_TRUE(r.ok()) << AllErrors(r);
}

// A contains B and B contains A, so following the nesting without remembering the chain would not
// end.
TEST_F(TemplateLoaderTest, NestedCycleIsRefused) {
  Write("Pieces/A", R"({ "name": "A", "children": [ { "template": "Pieces/B" } ] })");
  Write("Pieces/B", R"({ "name": "B", "children": [ { "template": "Pieces/A" } ] })");
  // The two messages go to different places: the result says which nested template failed and
  // where, while the chain that forms the cycle is written to the log.
  testsupport::LogRecorder log;
  TemplateLoadResult r = TemplateLoader::LoadFile("Pieces/A");
  EXPECT_FALSE(r.ok());
  EXPECT_NE(AllErrors(r).find("A/B: nested template 'Pieces/B' could not be loaded"),
            std::string::npos)
      << AllErrors(r);
  EXPECT_TRUE(log.Contains("nested template cycle: Pieces/A -> Pieces/B -> Pieces/A"));
}

TEST_F(TemplateLoaderTest, PathsThatEscapeAssetsAreRefused) {
  // Puts a real template just outside the root. Without it, loading "../outside" would give null
  // simply because nothing is there, and the path check would go unproved.
  std::ofstream(root_.parent_path() / "outside.json") << R"({ "name": "X" })";
  for (const char* p :
       {"../outside", "/etc/passwd", "Level/../../outside", "Level\\x", "", "a//b", "./a"}) {
    // Checks the path rule and the load separately, so Load has to apply the rule itself and not
    // leave it to callers.
    EXPECT_FALSE(Resources::IsSafePath(p)) << p;
    EXPECT_EQ(Resources::Load<Template>(p), nullptr) << p;
  }
  // An ordinary path with a folder passes, which shows the rule does not refuse everything.
  EXPECT_TRUE(Resources::IsSafePath("Level/L_Guide"));
  std::filesystem::remove(root_.parent_path() / "outside.json");
}

// Ctrl refers to a Panel under another root, so the reference holds only if the roots are loaded
// as one tree and moved without being copied.
TEST_F(TemplateLoaderTest, SceneRootsWakeTogether) {
  Write("Scenes/Main", R"({ "name": "Main", "objects": [
      { "name": "Canvas", "children": [ { "name": "Panel" } ] },
      { "name": "Ctrl", "components": [ { "type": "Lamp", "target": "#Canvas/Panel" } ] } ] })");
  // Turns a scene name into a tree, then hands its children to the scene as roots. Returning false
  // reports that the scene could not be built.
  engine.scenes().SetSceneBuilder([](const std::string& n, Scene& s) {
    TemplateLoadResult r = TemplateLoader::LoadSceneFile("Scenes/" + n);
    if (!r.ok()) return false;
    // Ownership passes from the loaded tree to this list and then to the scene. Taking child 0
    // until none is left keeps the file's order, and the objects stay the same ones, so resolved
    // references remain right.
    std::vector<std::unique_ptr<GameObject>> roots;
    while (r.root->childCount()) roots.push_back(r.root->ReleaseChild(0));
    // Installs the roots in one call, so Canvas is already there when Ctrl wakes.
    s.manager()->InstallRoots(s, std::move(roots));
    return true;
  });
  ASSERT_TRUE(engine.scenes().LoadSceneNow("Main"));
  GameObject* ctrl = engine.scenes().FindByName("Ctrl");
  ASSERT_NE(ctrl, nullptr);
  EXPECT_EQ(ctrl->GetComponent<Lamp>()->target.get(),
            engine.scenes().FindByPath("Canvas/Panel")->transform());
  EXPECT_TRUE(ctrl->GetComponent<Lamp>()->isActiveAndEnabled());
}

// Main has three roots, so reading takes four slices: one for the file and one for each root.
// Broken has a number where the list of objects belongs.
TEST_F(TemplateLoaderTest, ABackgroundLoadReadsTheFileThenOneRootPerFrame) {
  Write("Scenes/Main", R"({ "name": "Main", "objects": [
      { "name": "Canvas", "children": [ { "name": "Panel" } ] },
      { "name": "Middle" },
      { "name": "Ctrl", "components": [ { "type": "Lamp", "target": "#Canvas/Panel" } ] } ] })");
  Write("Scenes/Broken", R"({ "name": "Broken", "objects": 3 })");
  engine.scenes().SetSceneReadJobs(SceneLoader::ReadJob);
  auto load = engine.scenes().LoadSceneAsync("Main");
  // Set before the first frame, so the finished load waits instead of replacing the scene.
  load->allowSceneActivation = false;
  for (int frame = 1; frame <= 6; ++frame) {
    engine.Step(1.f / 30.f);
    // Expected values for the six frames are 1, 2, 3, 4, 4, 4: two frames run past the end to show
    // that a held load reads nothing more.
    EXPECT_EQ(load->readSlices(), std::min(frame, 4))
        << "the file, then a root per frame, frame " << frame;
  }
  // All slices are read, but progress stays at 0.9 while activation is held back.
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_EQ(engine.scenes().FindByName("Ctrl"), nullptr) << "held";
  load->allowSceneActivation = true;
  engine.Step(1.f / 30.f);
  GameObject* ctrl = engine.scenes().FindByName("Ctrl");
  ASSERT_NE(ctrl, nullptr) << "in within one frame of being allowed";
  EXPECT_EQ(ctrl->GetComponent<Lamp>()->target.get(),
            engine.scenes().FindByPath("Canvas/Panel")->transform());

  auto broken = engine.scenes().LoadSceneAsync("Broken");
  for (int i = 0; i < 4; ++i) engine.Step(1.f / 30.f);
  EXPECT_TRUE(broken->failed());
  // Ctrl belongs to Main, so finding it shows that the failed load did not unload the scene
  // already in place.
  EXPECT_NE(engine.scenes().FindByName("Ctrl"), nullptr) << "the running scene stays";
}

}  // namespace
