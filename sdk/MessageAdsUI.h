#pragma once
// A plain advertisement message panel: the base's wiring only.
#include "ui/BasePanelUI.h"

class MessageAdsUI : public BasePanelUI {};
