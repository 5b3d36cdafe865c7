/*
 * Turns a pair of GLSL sources into a linked program and sends uniform values to it. build()
 * compiles both stages, links them and hands over the program only when every step worked, so a
 * failure shows as an empty result that converts to false. Each set() goes through location(),
 * which fills the name cache on first use. The setters write to whichever program is current, so
 * use() has to come before them.
 */
#include "platform/render/gl_program.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "platform/core/log.h"

namespace clay::gl {
namespace {
std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the terminating null, so 1 means an empty log.
    if (length <= 1) return "(no log)";
    std::vector<char> text(static_cast<size_t>(length));
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return std::string(text.data());
}

ShaderName compile(std::string_view name, GLenum stage, const char* source) {
    ShaderName shader(glCreateShader(stage));
    glShaderSource(shader.get(), 1, &source, nullptr);
    glCompileShader(shader.get());
    GLint ok = GL_FALSE;
    glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        log::error("Shader '" + std::string(name) + "' (" +
                   (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                   ") does not compile: " + infoLog(shader.get(), false));
        // An empty name tells build() that this stage failed; the log has already been written
        // while the shader still existed.
        return ShaderName();
    }
    return shader;
}
}  // namespace

ShaderProgram ShaderProgram::build(std::string_view name, const char* vertexSource,
                                   const char* fragmentSource) {
    ShaderProgram result;
    result.name_ = std::string(name);
    const ShaderName vertex = compile(name, GL_VERTEX_SHADER, vertexSource);
    const ShaderName fragment = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before this test, so errors in both get logged in one run.
    if (!vertex || !fragment) return result;
    Program program(glCreateProgram());
    glAttachShader(program.get(), vertex.get());
    glAttachShader(program.get(), fragment.get());
    glLinkProgram(program.get());
    GLint ok = GL_FALSE;
    glGetProgramiv(program.get(), GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        log::error("Shader '" + result.name_ + "' does not link: " + infoLog(program.get(), true));
        // The result carries its name but no program, just as after a failed compile.
        return result;
    }
    result.program_ = std::move(program);
    checkGl("building shader " + result.name_);
    return result;
}

// The map compares with std::less<>, so a hit needs no temporary string; only a miss builds one,
// which also gives GL the null-terminated name it needs. A result of -1 is cached too, so an
// absent uniform is asked for once.
GLint ShaderProgram::location(std::string_view uniform) const {
    const auto it = locations_.find(uniform);
    if (it != locations_.end()) return it->second;
    const std::string key(uniform);
    const GLint where = glGetUniformLocation(program_.get(), key.c_str());
    locations_.emplace(key, where);
    return where;
}

void ShaderProgram::set(std::string_view uniform, float value) const {
    glUniform1f(location(uniform), value);
}
void ShaderProgram::set(std::string_view uniform, int value) const {
    glUniform1i(location(uniform), value);
}
void ShaderProgram::set(std::string_view uniform, const Vec2& value) const {
    glUniform2fv(location(uniform), 1, glm::value_ptr(value));
}
void ShaderProgram::set(std::string_view uniform, const Vec3& value) const {
    glUniform3fv(location(uniform), 1, glm::value_ptr(value));
}
void ShaderProgram::set(std::string_view uniform, const Vec4& value) const {
    glUniform4fv(location(uniform), 1, glm::value_ptr(value));
}
void ShaderProgram::set(std::string_view uniform, const Color& value) const {
    glUniform4f(location(uniform), value.r, value.g, value.b, value.a);
}
void ShaderProgram::set(std::string_view uniform, const Mat4& value) const {
    // GL_FALSE means no transposing: glm stores matrices by column, as GL expects.
    glUniformMatrix4fv(location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}
void ShaderProgram::set(std::string_view uniform, const glm::mat3& value) const {
    glUniformMatrix3fv(location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace clay::gl
