#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace frw::overview {

/** A segment id as text: a non-negative integer as its decimal digits, or a string as it is. */
std::string segmentId(const nlohmann::json& value);

} // namespace frw::overview
