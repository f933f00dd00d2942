#pragma once
namespace engine {

// How the device reaches the internet. The desktop reports the local network unless
// --offline simulates none.
enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork
};

}  // namespace engine
