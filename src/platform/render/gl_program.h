// A linked GLSL ES 3.00 program with its uniform locations looked up once per
// name. build() compiles and links, logging the driver's info log on failure
// and giving an empty program. Attribute locations are fixed in the sources
// (layout(location = N)), so no binding step is needed.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/render/gl.h"

namespace clay::gl {

class ShaderProgram {
public:
    ShaderProgram() = default;
    static ShaderProgram build(std::string_view name, const char* vertexSource,
                               const char* fragmentSource);

    explicit operator bool() const { return static_cast<bool>(program_); }
    GLuint id() const { return program_.get(); }
    void use() const { glUseProgram(program_.get()); }

    // -1 when the program has no such active uniform (setters then do nothing).
    GLint location(std::string_view uniform) const;
    void set(std::string_view uniform, float value) const;
    void set(std::string_view uniform, int value) const;
    void set(std::string_view uniform, const Vec2& value) const;
    void set(std::string_view uniform, const Vec3& value) const;
    void set(std::string_view uniform, const Vec4& value) const;
    void set(std::string_view uniform, const Color& value) const;
    void set(std::string_view uniform, const Mat4& value) const;
    void set(std::string_view uniform, const glm::mat3& value) const;

private:
    Program program_;
    std::string name_;
    mutable std::map<std::string, GLint, std::less<>> locations_;
};

}  // namespace clay::gl
