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

void RegisterWidgetEnums(TypeRegistry& r) {
  r.RegisterEnum<CanvasScaleMode>("CanvasScaleMode",
                                  {{"ConstantPixelSize", CanvasScaleMode::ConstantPixelSize},
                                   {"ScaleWithScreenSize", CanvasScaleMode::ScaleWithScreenSize}});
  r.RegisterEnum<ScreenMatchMode>("ScreenMatchMode",
                                  {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
                                   {"Expand", ScreenMatchMode::Expand},
                                   {"Shrink", ScreenMatchMode::Shrink}});
  r.RegisterEnum<ImageType>("ImageType", {{"Simple", ImageType::Simple},
                                          {"Sliced", ImageType::Sliced},
                                          {"Filled", ImageType::Filled}});
  r.RegisterEnum<HorizontalWrapMode>(
      "HorizontalWrapMode",
      {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
  r.RegisterEnum<VerticalWrapMode>("VerticalWrapMode", {{"Truncate", VerticalWrapMode::Truncate},
                                                        {"Overflow", VerticalWrapMode::Overflow}});
  r.RegisterEnum<SelectableTransition>(
      "SelectableTransition",
      {{"None", SelectableTransition::None}, {"ColorTint", SelectableTransition::ColorTint}});
  r.RegisterEnum<ScrollMovementType>("ScrollMovementType",
                                     {{"Unrestricted", ScrollMovementType::Unrestricted},
                                      {"Elastic", ScrollMovementType::Elastic},
                                      {"Clamped", ScrollMovementType::Clamped}});
  r.RegisterEnum<GridCorner>("GridCorner", {{"UpperLeft", GridCorner::UpperLeft},
                                            {"UpperRight", GridCorner::UpperRight},
                                            {"LowerLeft", GridCorner::LowerLeft},
                                            {"LowerRight", GridCorner::LowerRight}});
  r.RegisterEnum<GridAxis>(
      "GridAxis", {{"Horizontal", GridAxis::Horizontal}, {"Vertical", GridAxis::Vertical}});
  r.RegisterEnum<GridConstraint>("GridConstraint",
                                 {{"Flexible", GridConstraint::Flexible},
                                  {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                  {"FixedRowCount", GridConstraint::FixedRowCount}});
}

void RegisterSelectables(TypeRegistry& r) {
  Selectable::RegisterType(r);
  Button::RegisterType(r);
  InputField::RegisterType(r);
}

void RegisterGraphics(TypeRegistry& r) {
  Graphic::RegisterType(r);
  Image::RegisterType(r);
  Text::RegisterType(r);
  HyperText::RegisterType(r);
}

}  // namespace

void RegisterWidgetTypes() {
  auto& r = TypeRegistry::Instance();
  RegisterWidgetEnums(r);
  Canvas::RegisterType(r);
  CanvasScaler::RegisterType(r);
  CanvasGroup::RegisterType(r);
  RectMask2D::RegisterType(r);
  RegisterGraphics(r);
  RegisterSelectables(r);
  ScrollRect::RegisterType(r);
  GridLayoutGroup::RegisterType(r);
}

}  // namespace engine
