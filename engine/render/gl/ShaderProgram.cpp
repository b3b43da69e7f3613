/*
 * Turns two shader bodies into one linked GL program and reports failures as text. build() runs
 * compile() for each stage, links the results and only then replaces program_, so a failed build
 * leaves an earlier program in use. Each failure path deletes the GL objects made so far.
 */
#include "engine/render/gl/ShaderProgram.h"

#include <epoxy/gl.h>

#include <vector>

#include "engine/render/gl/GraphicsDevice.h"

namespace engine {

namespace {
std::string infoLog(GLuint object, bool program) {
    GLint len = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &len)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &len);
    // The reported length counts the terminating zero and is 0 when there is no log. Keeping at
    // least one zeroed char makes text.data() a valid empty string in that case.
    std::vector<char> text(static_cast<size_t>(len > 1 ? len : 1), '\0');
    program ? glGetProgramInfoLog(object, len, nullptr, text.data())
            : glGetShaderInfoLog(object, len, nullptr, text.data());
    return text.data();
}

GLuint compile(GLenum stage, const char* defines, const char* body, std::string* error) {
    // The order matters: GLSL wants the version line before everything else, and the defines must
    // precede the body that tests them. Each define needs its own newline, or the body's first
    // line would join it.
    const std::string source =
        GraphicsDevice::shaderPrelude(stage == GL_FRAGMENT_SHADER) + defines + body;
    GLuint s = glCreateShader(stage);
    const char* src = source.c_str();
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        if (error) *error = infoLog(s, false);
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program_ && GraphicsDevice::active()) glDeleteProgram(program_);
}

bool ShaderProgram::build(const char* name, const char* vertexBody, const char* fragmentBody,
                          std::string* error, const char* defines) {
    std::string why;
    GLuint vs = compile(GL_VERTEX_SHADER, defines, vertexBody, &why);
    if (!vs) {
        if (error) *error = std::string(name) + " vertex shader: " + why;
        return false;
    }
    GLuint fs = compile(GL_FRAGMENT_SHADER, defines, fragmentBody, &why);
    if (!fs) {
        glDeleteShader(vs);
        if (error) *error = std::string(name) + " fragment shader: " + why;
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Shaders still attached to a program are only marked for deletion, so this is fine before the
    // link status is read; they go away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        if (error) *error = std::string(name) + " link: " + infoLog(p, true);
        glDeleteProgram(p);
        return false;
    }
    // After a rebuild, uniform locations fetched earlier belong to the old program and must be
    // queried again.
    if (program_) glDeleteProgram(program_);
    program_ = p;
    return true;
}

void ShaderProgram::use() const { glUseProgram(program_); }

// Gives -1 for an unbuilt program as well as for a uniform that is absent or optimised out;
// glUniform calls silently ignore that location.
int ShaderProgram::location(const char* uniform) const {
    return program_ ? glGetUniformLocation(program_, uniform) : -1;
}

}  // namespace engine
