#pragma once
// A linked OpenGL program from a vertex and a fragment shader's source.
#include <string>

namespace sd {

class ShaderProgram {
 public:
  // Throws DesktopError with the driver's log when a shader does not compile or link.
  ShaderProgram(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  unsigned id() const { return id_; }
  // A uniform's location; -1 when the program has none by that name (OpenGL then ignores it).
  int Uniform(const char* name) const;

 private:
  unsigned id_ = 0;
};

}  // namespace sd
