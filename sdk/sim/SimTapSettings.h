#pragma once
// How the desktop TapTap stand-in answers: the "tapTap" section of the settings file.
//   { "tapTap": { "complianceCode": 500, "accountQueryFails": false, "loginFails": false,
//                 "paymentStatus": 1 } }
// complianceCode answers the first compliance session of the run (every later one
// answers 500, so a switch of account, 1001, ends); the driver's `taptap compliance
// CODE` chooses the next session's code.
#include <nlohmann/json_fwd.hpp>
#include <string>

struct SimTapSettings {
  static constexpr const char* kSection = "tapTap";

  int complianceCode = 500;
  bool accountQueryFails = false;
  bool loginFails = false;
  int paymentStatus = 1;

  // False with `error` naming the field (the record then unchanged).
  bool Apply(const nlohmann::json& file, std::string& error);
};
