/*
 * Turns a pair of stage sources into a linked program, or logs why it could not. Build compiles
 * the vertex stage, then the fragment stage, then links, and stops at the first failure. The stage
 * objects are deleted on each path, so a caller only ever holds the program.
 */
#include "platform/gl/ShaderProgram.h"

#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace platform {

namespace {

std::string_view VersionLine() {
    return GlIsDesktop() ? "#version 330 core\n" : "#version 300 es\n";
}

// Returns 0 after logging when the stage does not compile.
GLuint Compile(std::string_view name, GLenum stage, std::string_view body) {
    // GLSL wants #version ahead of everything else. The copy also ends in a null, which
    // glShaderSource needs when it is given no lengths.
    const std::string source = std::string(VersionLine()) + std::string(body);
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char log[2048] = {};
    // GL cuts a longer log to fit, keeping the terminating null.
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    Log::Error("Shader '" + std::string(name) + "' (" + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
               ") does not compile: " + log);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

std::optional<ShaderProgram> ShaderProgram::Build(std::string_view name, std::string_view vertex,
                                                  std::string_view fragment) {
    const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertex);
    // Skipped when the vertex stage failed, so fs being 0 stands for a failure of either stage.
    const GLuint fs = vs ? Compile(name, GL_FRAGMENT_SHADER, fragment) : 0;
    if (!fs) {
        if (vs) glDeleteShader(vs);
        return std::nullopt;
    }
    GlObject program = GlObject::Make(GlObject::Kind::Program);
    glAttachShader(program.id(), vs);
    glAttachShader(program.id(), fs);
    glLinkProgram(program.id());
    // The program keeps what it needs; the stage objects go once linked.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program.id(), GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[2048] = {};
        glGetProgramInfoLog(program.id(), sizeof log, nullptr, log);
        Log::Error("Shader '" + std::string(name) + "' does not link: " + log);
        return std::nullopt;
    }
    return ShaderProgram(std::move(program));
}

}  // namespace platform
