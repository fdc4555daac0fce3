#pragma once
#include <map>
#include <string>

#include "platform/render/shaders.h"

namespace platform {

/// A linked GL program with its uniform locations looked up once.
class GlProgram {
 public:
  /// Compiles in the API's dialect and links; throws std::runtime_error with the driver's first error line.
  GlProgram(const ShaderSource& source, GlApi api);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  void use() const;
  /// The location of a uniform (-1 when the driver optimised it away).
  int uniform(const char* name);

 private:
  unsigned id_ = 0;
  std::map<std::string, int> locations_;
};

}  // namespace platform
