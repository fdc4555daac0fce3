/*
 * Builds a GL program from a vertex and a fragment body and answers uniform lookups from a cache.
 * The constructor compiles both stages, links them and throws on failure, so a constructed object
 * holds a linked program. A GL context must be current throughout, including at destruction.
 */
#include "platform/render/gl_program.h"

#include "platform/render/gl.h"

#include <stdexcept>

namespace platform {

namespace {
std::string first_line(std::string log) {
  const auto end = log.find('\n');
  return end == std::string::npos ? log : log.substr(0, end);
}

unsigned compile(GLenum kind, const char* body, const char* name, GlApi api) {
  const std::string text = with_version(body, api);
  const char* src = text.c_str();
  const unsigned id = glCreateShader(kind);
  glShaderSource(id, 1, &src, nullptr);
  glCompileShader(id);
  int ok = 0;
  glGetShaderiv(id, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(id, sizeof log, nullptr, log);
    glDeleteShader(id);
    throw std::runtime_error(std::string("shader '") + name + "' does not compile: " + first_line(log));
  }
  return id;
}
}  // namespace

GlProgram::GlProgram(const ShaderSource& source, GlApi api) {
  const unsigned vs = compile(GL_VERTEX_SHADER, source.vertex, source.name, api);
  const unsigned fs = compile(GL_FRAGMENT_SHADER, source.fragment, source.name, api);
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // Attached shaders are merely marked for deletion here; GL frees them along with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  int ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    // The destructor does not run when a constructor throws, so the program is freed here.
    glDeleteProgram(id_);
    throw std::runtime_error(std::string("shader '") + source.name + "' does not link: " + first_line(log));
  }
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

void GlProgram::use() const { glUseProgram(id_); }

int GlProgram::uniform(const char* name) {
  auto it = locations_.find(name);
  if (it != locations_.end()) return it->second;
  const int loc = glGetUniformLocation(id_, name);
  // A location of -1 is remembered too, and GL ignores uniform writes to it.
  locations_.emplace(name, loc);
  return loc;
}

}  // namespace platform
