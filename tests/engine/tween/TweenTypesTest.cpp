/*
 * Checks that RegisterTweenTypes fills the shared TypeRegistry so that enum names found in data
 * convert to enumerator values and back.
 */
#include <gtest/gtest.h>

#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/TweenTypes.h"

using namespace engine;

namespace {

TEST(TweenTypesTest, EnumsAreKnownByTheirDataNames) {
  RegisterTweenTypes();
  auto& r = TypeRegistry::Instance();
  const EnumInfo* ease = r.FindEnum(typeid(Ease));
  const EnumInfo* loop = r.FindEnum(typeid(LoopType));
  const EnumInfo* mode = r.FindEnum(typeid(RotateMode));
  ASSERT_TRUE(ease && loop && mode);
  EXPECT_EQ(ease->ValueOf("OutQuad"), static_cast<long long>(Ease::OutQuad));
  EXPECT_EQ(ease->ValueOf("OutElastic"), static_cast<long long>(Ease::OutElastic));
  EXPECT_EQ(ease->NameOf(static_cast<long long>(Ease::InOutBounce)), "InOutBounce");
  // Relies on InOutBounce being the last enumerator and on values running from 0 without gaps: its
  // value plus one is then the number of curves.
  EXPECT_EQ(ease->values.size(), static_cast<std::size_t>(Ease::InOutBounce) + 1)
      << "every curve has a name";
  EXPECT_EQ(loop->ValueOf("Yoyo"), static_cast<long long>(LoopType::Yoyo));
  EXPECT_EQ(mode->ValueOf("WorldAxisAdd"), static_cast<long long>(RotateMode::WorldAxisAdd));
}

}  // namespace
