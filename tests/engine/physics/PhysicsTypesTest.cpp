/*
 * Looks up the 2D physics components in the type registry by string name and checks what their
 * reflection data offers. A table pairs type names with the field names that must be found on
 * them, and an empty field list still demands that the type exists and has a factory. The collider
 * base type, a method and the body type enum are checked after the loop.
 */
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/physics/RigidbodyType2D.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

using namespace engine;

TEST(PhysicsTypesTest, ComponentsAndFieldsAreRegisteredUnderTheirDataNames) {
  RegisterEngineTypes();
  auto& r = TypeRegistry::Instance();
  struct Case {
    const char* type;
    std::vector<const char*> fields;
  } cases[] = {
      {"Rigidbody2D",
       {"bodyType", "gravityScale", "velocity", "angularVelocity", "fixedRotation", "simulated"}},
      {"BoxCollider2D",
       {"size", "isTrigger", "offset", "density", "friction", "bounciness", "enabled"}},
      {"CircleCollider2D", {"radius", "isTrigger"}},
      {"EdgeCollider2D", {"points"}},
      {"PolygonCollider2D", {"points"}},
      {"CompositeCollider2D", {}},
  };
  for (const Case& c : cases) {
    const TypeInfo* info = r.Find(c.type);
    // A missing type ends the test here, because the following lines dereference info.
    ASSERT_NE(info, nullptr) << c.type;
    EXPECT_TRUE(info->factory) << c.type;
    for (const char* f : c.fields) EXPECT_NE(info->FindField(f), nullptr) << c.type << "." << f;
  }
  EXPECT_EQ(r.Find("Collider2D")->factory, nullptr);  // abstract
  EXPECT_NE(r.Find("Rigidbody2D")->FindMethod("WakeUp"), nullptr);
  const EnumInfo* bodyTypes = r.FindEnum(typeid(RigidbodyType2D));
  ASSERT_NE(bodyTypes, nullptr);
  EXPECT_EQ(bodyTypes->ValueOf("Kinematic"), static_cast<long long>(RigidbodyType2D::Kinematic));
  EXPECT_EQ(bodyTypes->ValueOf("Static"), static_cast<long long>(RigidbodyType2D::Static));
}

}  // namespace
