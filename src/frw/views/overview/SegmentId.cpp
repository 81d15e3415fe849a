/*
 * Brings segment ids to one text form, so that the number 12 and the string "12" name the same
 * segment; a negative or fractional number throws.
 */
#include "SegmentId.h"

namespace frw::overview {

std::string segmentId(const nlohmann::json& value)
{
    if (value.is_number_unsigned())
        return std::to_string(value.get<std::uint64_t>());
    if (value.is_string())
        return value.get<std::string>();
    throw nlohmann::json::type_error::create(302,
        std::string("type must be non-negative integer or string, but is ") + value.type_name(),
        &value);
}

} // namespace frw::overview
