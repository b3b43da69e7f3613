#pragma once
// A linked GLSL program. Shader bodies are written once, in the common subset of GLSL 3.30 and
// GLSL ES 3.00; build() puts the context's version line (and ES precisions) in front of them.
#include <string>

#include "engine/core/Math.h"

namespace engine {

class ShaderProgram {
  public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Compiles and links; false with the compiler's log in *error. `defines` ("#define X\n" lines)
    // go right after the version line, for variants of one body.
    bool build(const char* name, const char* vertexBody, const char* fragmentBody,
               std::string* error, const char* defines = "");
    bool valid() const { return program_ != 0; }
    void use() const;
    int location(const char* uniform) const;
    unsigned id() const { return program_; }

  private:
    unsigned program_ = 0;
};

}  // namespace engine
