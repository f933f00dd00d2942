/*
 * Words a failed conversion, reading failedIndex only after ok() has shown it is set.
 */
#include "core/IntListResult.h"

#include <fmt/format.h>

std::string IntListResult::ErrorMessage() const {
  if (ok()) return {};
  return fmt::format("piece {} ('{}') is not a 32-bit integer", *failedIndex, failedToken);
}
