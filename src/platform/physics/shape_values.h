#pragma once
// Checks on shape values set from code or scene files: a bad value is logged
// in one line and the old one kept.
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

/// A value as the log shows it.
std::string shown(float v);
std::string shown(Vec3 v);

/// Logs a rejected value: "<Class> on '<object>': <field> must be <rule> (got v); keeping w".
void reject(const Component& c, const char* cls, const char* field, const char* rule, const std::string& got,
            const std::string& kept);

/// Sets a length that must be above 0, or logs why the old one stays.
bool accept_length(const Component& c, const char* cls, const char* field, float& out, float value);

}  // namespace platform
