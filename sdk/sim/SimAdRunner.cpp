#include "sdk/sim/SimAdRunner.h"

#include "sdk/sim/SimAdNetwork.h"

void SimAdRunner::Update() { SimAdNetwork::Instance().TickFrame(); }
