#pragma once
// A panel kept for an age-compliance notice; it adds nothing to its base.
#include "ui/BasePanelUI.h"

class FcmPanel : public BasePanelUI {};
