/*
 * Builds a GL program from two sources, and logs what the driver says when a stage or the link
 * fails. The constructor compiles and attaches both stages, fixes the attribute slots and links. A
 * failed link leaves `program_` at 0, which the other methods treat as "no program". Setting a
 * uniform makes the program current first.
 */
#include "engine/render/Shader.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/Attributes.h"
#include "engine/render/View.h"

#include <GLES2/gl2.h>

namespace verdantia {
namespace {

// `length` leaves out the closing zero, so the resize drops the unused rest of the buffer. A log
// of more than 2047 characters is cut off.
void logProblem(GLuint object, decltype(glGetShaderInfoLog) readLog) {
    std::string text(2048, '\0');
    GLsizei length = 0;
    readLog(object, static_cast<GLsizei>(text.size()), &length, text.data());
    text.resize(length);
    logLine("Shader: {}", text);
}

// A stage that does not compile is attached all the same: the link then fails, and the constructor
// deals with it there. Deleting the stage only marks it, as GL keeps it while it is attached to
// the program.
void attachStage(GLuint program, GLenum kind, const std::string& source) {
    const GLuint stage = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    GLint compiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    if (!compiled) logProblem(stage, glGetShaderInfoLog);
    glAttachShader(program, stage);
    glDeleteShader(stage);
}

} // namespace

const char* const Shader::kDefaultVertexSource = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_transform;
varying vec4 v_color;
varying vec2 v_texCoord;

void main() {
    gl_Position = u_transform * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

Shader::Shader(const std::string& vertexSource, const std::string& fragmentSource) {
    Engine::get().view().open();
    program_ = glCreateProgram();
    attachStage(program_, GL_VERTEX_SHADER, vertexSource);
    attachStage(program_, GL_FRAGMENT_SHADER, fragmentSource);
    // Slots take effect at the next link, so they must be bound before it. Binding a name that the
    // sources do not declare is no error.
    glBindAttribLocation(program_, kPositionAttribute, "a_position");
    glBindAttribLocation(program_, kColorAttribute, "a_color");
    glBindAttribLocation(program_, kTexCoordAttribute, "a_texCoord");
    glBindAttribLocation(program_, kTexCoord2Attribute, "a_texCoord2");
    glLinkProgram(program_);

    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked) return;
    logProblem(program_, glGetProgramInfoLog);
    glDeleteProgram(std::exchange(program_, 0));
}

Shader::~Shader() {
    if (isValid() && Engine::exists()) glDeleteProgram(program_);
}

int Shader::uniformLocation(const std::string& name) const {
    return isValid() ? glGetUniformLocation(program_, name.c_str()) : -1;
}

void Shader::setUniform(int location, float value) {
    // Leaving early also keeps the current program as it was.
    if (location < 0) return;
    use();
    glUniform1f(location, value);
}

void Shader::setUniform(int location, int value) {
    if (location < 0) return;
    use();
    glUniform1i(location, value);
}

void Shader::use() const {
    glUseProgram(program_);
}

} // namespace verdantia
