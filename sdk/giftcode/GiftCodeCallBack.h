#pragma once
// What a redeemed gift code hands its caller: the service's success record.
#include <functional>

#include "sdk/giftcode/GCResponseData.h"

using GiftCodeCallBack = std::function<void(const GCResponseData&)>;
