#pragma once
#include <optional>
#include <string_view>

#include "platform/gl/GlObject.h"

namespace platform {

// A linked vertex + fragment program. Stage sources are written without a #version line, with
// precision qualifiers, in the common subset of GLSL 3.30 and GLSL ES 3.00; Build puts the line for
// the running context in front, so the same text serves the desktop and a phone.
class ShaderProgram {
public:
    // Null, after an error line naming the program and the compiler's log, when a stage fails.
    static std::optional<ShaderProgram> Build(std::string_view name, std::string_view vertex,
                                              std::string_view fragment);

    void Use() const { glUseProgram(program_.id()); }
    // -1 for a uniform the compiler left out; setting it is then a no-op, as GL defines.
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_.id(), name); }

private:
    explicit ShaderProgram(GlObject program) : program_(std::move(program)) {}

    GlObject program_;
};

}  // namespace platform
