#include "engine/widgets/WidgetTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/GridLayoutGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/RectMask2D.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"

namespace engine {

namespace {

void RegisterWidgetEnums(TypeRegistry& r) {
  r.RegisterEnum<CanvasScaleMode>("CanvasScaleMode", {{"ConstantPixelSize", CanvasScaleMode::ConstantPixelSize},
                                                      {"ScaleWithScreenSize", CanvasScaleMode::ScaleWithScreenSize}});
  r.RegisterEnum<ScreenMatchMode>("ScreenMatchMode", {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
                                                      {"Expand", ScreenMatchMode::Expand},
                                                      {"Shrink", ScreenMatchMode::Shrink}});
  r.RegisterEnum<ImageType>("ImageType",
                            {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}});
  r.RegisterEnum<HorizontalWrapMode>("HorizontalWrapMode",
                                     {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
  r.RegisterEnum<VerticalWrapMode>("VerticalWrapMode",
                                   {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});
  r.RegisterEnum<SelectableTransition>("SelectableTransition", {{"None", SelectableTransition::None},
                                                                {"ColorTint", SelectableTransition::ColorTint}});
  r.RegisterEnum<ScrollMovementType>("ScrollMovementType", {{"Unrestricted", ScrollMovementType::Unrestricted},
                                                            {"Elastic", ScrollMovementType::Elastic},
                                                            {"Clamped", ScrollMovementType::Clamped}});
  r.RegisterEnum<GridCorner>("GridCorner", {{"UpperLeft", GridCorner::UpperLeft},
                                            {"UpperRight", GridCorner::UpperRight},
                                            {"LowerLeft", GridCorner::LowerLeft},
                                            {"LowerRight", GridCorner::LowerRight}});
  r.RegisterEnum<GridAxis>("GridAxis", {{"Horizontal", GridAxis::Horizontal}, {"Vertical", GridAxis::Vertical}});
  r.RegisterEnum<GridConstraint>("GridConstraint", {{"Flexible", GridConstraint::Flexible},
                                                    {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                                    {"FixedRowCount", GridConstraint::FixedRowCount}});
}

void RegisterSelectables(TypeRegistry& r) {
  r.Register<Selectable, Behaviour>("Selectable")
      .Field("interactable", &Selectable::interactable)
      .Field("transition", &Selectable::transition)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Field("normalColor", &Selectable::normalColor)
      .Field("highlightedColor", &Selectable::highlightedColor)
      .Field("pressedColor", &Selectable::pressedColor)
      .Field("disabledColor", &Selectable::disabledColor)
      .Field("colorMultiplier", &Selectable::colorMultiplier)
      .Field("fadeDuration", &Selectable::fadeDuration)
      .Method("set_interactable", &Selectable::set_interactable);
  r.Register<Button, Selectable>("Button").Field("onClick", &Button::onClick).Method("Press", &Button::Press);
  r.Register<InputField, Selectable>("InputField")
      .Field("text", &InputField::text)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("readOnly", &InputField::readOnly)
      .Field("textComponent", &InputField::textComponent)
      .Field("placeholder", &InputField::placeholder)
      .Field("caretBlinkRate", &InputField::caretBlinkRate)
      .Field("caretColor", &InputField::caretColor)
      .Field("caretWidth", &InputField::caretWidth)
      .Field("onValueChanged", &InputField::onValueChanged)
      .Field("onEndEdit", &InputField::onEndEdit)
      .Method("set_text", &InputField::set_text)
      .Method("ActivateInputField", &InputField::ActivateInputField)
      .Method("DeactivateInputField", &InputField::DeactivateInputField);
}

void RegisterGraphics(TypeRegistry& r) {
  r.Register<Graphic, Behaviour>("Graphic")
      .Field("color", &Graphic::color)
      .Field("raycastTarget", &Graphic::raycastTarget);
  r.Register<Image, Graphic>("Image")
      .Field("sprite", &Image::sprite)
      // "type" names the component class in data files, so the image type is "imageType".
      .Field("imageType", &Image::type)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("fillAmount", &Image::fillAmount)
      .Method("set_fillAmount", &Image::set_fillAmount)
      .Method("SetNativeSize", &Image::SetNativeSize);
  r.Register<Text, Graphic>("Text")
      .Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize)
      .Field("fontStyle", &Text::fontStyle)
      .Field("alignment", &Text::alignment)
      .Field("richText", &Text::richText)
      .Field("horizontalOverflow", &Text::horizontalOverflow)
      .Field("verticalOverflow", &Text::verticalOverflow)
      .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
      .Field("resizeTextMinSize", &Text::resizeTextMinSize)
      .Field("resizeTextMaxSize", &Text::resizeTextMaxSize)
      .Field("lineSpacing", &Text::lineSpacing)
      .Method("set_text", &Text::set_text);
}

}  // namespace

void RegisterWidgetTypes() {
  auto& r = TypeRegistry::Instance();
  RegisterWidgetEnums(r);
  r.Register<Canvas, Behaviour>("Canvas").Field("sortingOrder", &Canvas::sortingOrder);
  r.Register<CanvasScaler, Behaviour>("CanvasScaler")
      .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .Field("scaleFactor", &CanvasScaler::scaleFactor)
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
      .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
  r.Register<CanvasGroup, Behaviour>("CanvasGroup")
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
  r.Register<RectMask2D, Behaviour>("RectMask2D");
  RegisterGraphics(r);
  RegisterSelectables(r);
  r.Register<ScrollRect, Behaviour>("ScrollRect")
      .Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
      .Method("set_horizontalNormalizedPosition", &ScrollRect::set_horizontalNormalizedPosition)
      .Method("set_verticalNormalizedPosition", &ScrollRect::set_verticalNormalizedPosition)
      .Method("StopMovement", &ScrollRect::StopMovement);
  r.Register<GridLayoutGroup, Behaviour>("GridLayoutGroup")
      .Field("padding", &GridLayoutGroup::padding)
      .Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("startCorner", &GridLayoutGroup::startCorner)
      .Field("startAxis", &GridLayoutGroup::startAxis)
      .Field("childAlignment", &GridLayoutGroup::childAlignment)
      .Field("constraint", &GridLayoutGroup::constraint)
      .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

}  // namespace engine
