/*
 * Compiles a vertex and a fragment shader from source and links them into one OpenGL program,
 * which the object owns until its destructor. On each failure the driver's log is read, the OpenGL
 * objects made so far are released and an exception leaves the constructor, so a constructed
 * object holds a linked program.
 */
#include <epoxy/gl.h>

#include "engine/backend/desktop/ShaderProgram.h"

#include <vector>

#include "engine/backend/desktop/DesktopError.h"

namespace sd {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The extra byte keeps the text terminated even when the driver reports a length of 0.
  std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
  isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
  return text.data();
}

GLuint Compile(const std::string& name, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // The log belongs to the shader, so it is copied before the shader is deleted.
    const std::string log = InfoLog(shader, false);
    glDeleteShader(shader);
    throw DesktopError("the " + name + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") + " shader does not compile: " + log);
  }
  return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource) {
  const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = 0;
  try {
    fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    // A constructor that throws never reaches its destructor, so the vertex shader is released
    // here.
    glDeleteShader(vertex);
    throw;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vertex);
  glAttachShader(id_, fragment);
  glLinkProgram(id_);
  // While attached, the shaders are only marked for deletion; OpenGL frees them together with the
  // program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    const std::string log = InfoLog(id_, true);
    glDeleteProgram(id_);
    throw DesktopError("the " + name + " shaders do not link: " + log);
  }
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(id_); }

int ShaderProgram::Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

}  // namespace sd
