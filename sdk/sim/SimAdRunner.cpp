/*
 * Passes each of the component's updates to the shared SimAdNetwork as one frame tick.
 */
#include "sdk/sim/SimAdRunner.h"

#include "engine/reflect/TypeRegistry.h"
#include "sdk/sim/SimAdNetwork.h"

void SimAdRunner::Update() { SimAdNetwork::Instance().TickFrame(); }

void SimAdRunner::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<SimAdRunner, engine::Behaviour>("SimAdRunner");
}
