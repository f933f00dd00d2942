/*
 * Fills the shared TypeRegistry with the widget layer through a chain of RegisterType calls.
 * RegisterWidgetTypes fetches the one registry instance and passes it to file-local helpers for
 * enums, graphics and selectables, and directly to the remaining classes, each described by its
 * own static RegisterType. No state is kept here, so a new widget joins this path by gaining a
 * call in the chain. The enums are registered before the classes.
 */
#include "engine/widgets/WidgetTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/GridLayoutGroup.h"
#include "engine/widgets/HyperText.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/RectMask2D.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"

namespace engine {

namespace {

// Pairs each enumerator with the text it goes by in the registry. The texts are separate literals,
// so renaming an enumerator in C++ leaves its text unchanged, and a new enumerator has no text
// until a pair is added here.
void RegisterWidgetEnums(TypeRegistry& registry) {
  registry.RegisterEnum<CanvasScaleMode>(
      "CanvasScaleMode", {{"ConstantPixelSize", CanvasScaleMode::ConstantPixelSize},
                          {"ScaleWithScreenSize", CanvasScaleMode::ScaleWithScreenSize}});
  registry.RegisterEnum<ScreenMatchMode>(
      "ScreenMatchMode", {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
                          {"Expand", ScreenMatchMode::Expand},
                          {"Shrink", ScreenMatchMode::Shrink}});
  registry.RegisterEnum<ImageType>("ImageType", {{"Simple", ImageType::Simple},
                                                 {"Sliced", ImageType::Sliced},
                                                 {"Filled", ImageType::Filled}});
  registry.RegisterEnum<HorizontalWrapMode>(
      "HorizontalWrapMode",
      {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
  // "Overflow" also stands in the horizontal table above; here it is paired with a value of a
  // different C++ type, under a different enum name.
  registry.RegisterEnum<VerticalWrapMode>(
      "VerticalWrapMode",
      {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});
  registry.RegisterEnum<SelectableTransition>(
      "SelectableTransition",
      {{"None", SelectableTransition::None}, {"ColorTint", SelectableTransition::ColorTint}});
  registry.RegisterEnum<ScrollMovementType>("ScrollMovementType",
                                            {{"Unrestricted", ScrollMovementType::Unrestricted},
                                             {"Elastic", ScrollMovementType::Elastic},
                                             {"Clamped", ScrollMovementType::Clamped}});
  registry.RegisterEnum<GridCorner>("GridCorner", {{"UpperLeft", GridCorner::UpperLeft},
                                                   {"UpperRight", GridCorner::UpperRight},
                                                   {"LowerLeft", GridCorner::LowerLeft},
                                                   {"LowerRight", GridCorner::LowerRight}});
  registry.RegisterEnum<GridAxis>(
      "GridAxis", {{"Horizontal", GridAxis::Horizontal}, {"Vertical", GridAxis::Vertical}});
  registry.RegisterEnum<GridConstraint>("GridConstraint",
                                        {{"Flexible", GridConstraint::Flexible},
                                         {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                         {"FixedRowCount", GridConstraint::FixedRowCount}});
}

// Selectable goes in ahead of Button and InputField. It has no include of its own above; its
// declaration arrives through the other headers.
void RegisterSelectables(TypeRegistry& registry) {
  Selectable::RegisterType(registry);
  Button::RegisterType(registry);
  InputField::RegisterType(registry);
}

// Graphic goes in ahead of the concrete graphics and, like Selectable, is declared through the
// other headers.
void RegisterGraphics(TypeRegistry& registry) {
  Graphic::RegisterType(registry);
  Image::RegisterType(registry);
  Text::RegisterType(registry);
  HyperText::RegisterType(registry);
}

}  // namespace

void RegisterWidgetTypes() {
  auto& registry = TypeRegistry::Instance();
  RegisterWidgetEnums(registry);
  Canvas::RegisterType(registry);
  CanvasScaler::RegisterType(registry);
  CanvasGroup::RegisterType(registry);
  RectMask2D::RegisterType(registry);
  RegisterGraphics(registry);
  RegisterSelectables(registry);
  ScrollRect::RegisterType(registry);
  GridLayoutGroup::RegisterType(registry);
}

}  // namespace engine
