#pragma once
// The level templates in play order: level id N (1-based) is kLevelTemplateNames[N-1],
// loaded from "Level/" + name; its hint text is the language key kLevelTipKeyPrefix + name,
// and the line that explains its trick after a win is kLevelTrickKeyPrefix + name.
#include <array>
#include <string>
#include <string_view>

inline constexpr std::array<std::string_view, 55> kLevelTemplateNames = {
    "L_Guide",
    "L_Paper",
    "L_Clock",
    "L_First",
    "L_Run",
    "L_TriggerBtn1",
    "L_NTriggerButton1",
    "L_NTriggerButton3",
    "L_NTriggerButtonFinger",
    "L_XXOO",
    "L_NCloudPath",
    "L_NAdown",
    "L_NSkyDark",
    "L_NDragPaper",
    "L_Back2",
    "L_KnockWall",
    "L_UpDown",
    "L_DragBg",
    "L_NDragObject1",
    "L_1000KG",
    "L_Path3Up",
    "L_ShakePhone",
    "L_TriggerBtn1_2",
    "L_DragUnit",
    "L_NTriggerButtonMoreTime",
    "L_JumpChangePos",
    "L_ChangeCtrlBtnPos",
    "L_RightTarget",
    "L_TextCtrl",
    "L_HiddenPath",
    "L_Tired",
    "L_Time",
    "L_JumpCount",
    "L_ClickText1",
    "L_5Mao1",
    "L_5Mao2",
    "L_5Mao3",
    "L_NDrawLine",
    "L_JumpChangePlatform",
    "L_5Mao4",
    "L_Balloon",
    "L_5Mao5",
    "L_GoBack",
    "L_RotCamera",
    "L_NCloudPath2",
    "L_NeedPaper",
    "L_9Button",
    "L_Number",
    "L_DragMap",
    "L_4Button",
    "L_3Ice",
    "L_Puzzle",
    "L_DragLock",
    "L_DragMap2",
    "L_AlphaPath2",
};

inline constexpr std::string_view kLevelTipKeyPrefix = "Tip_";

inline std::string LevelTipKey(std::string_view templateName) {
  return std::string(kLevelTipKeyPrefix) + std::string(templateName);
}

inline constexpr std::string_view kLevelTrickKeyPrefix = "Trick_";

inline std::string LevelTrickKey(std::string_view templateName) {
  return std::string(kLevelTrickKeyPrefix) + std::string(templateName);
}
