#pragma once
#include <sstream>
#include <string>

namespace platform {

/// The log line for a rejected setting: "<Class> on '<object>': <field> must be <rule> (got v); <fallback> w".
inline std::string rejected_value(const char* cls, const std::string& object, const char* field, float value,
                                  const char* rule, const char* fallback, float used) {
  std::ostringstream s;
  s << cls << " on '" << object << "': " << field << " must be " << rule << " (got " << value << "); " << fallback
    << " " << used;
  return s.str();
}

}  // namespace platform
