/*
 * Compiles a vertex and a fragment stage with the same defines, links them into one program and
 * hands that program's id from owner to owner on moves.
 */
#include "Host/GlProgram.h"

#include <stdexcept>
#include <utility>

namespace host {
namespace {

GLuint Compile(GLenum stage, const std::string& defines, const char* body) {
    // GLSL ES accepts the version directive only at the very start, so the defines that choose a
    // variant come after it and before the body.
    const std::string source = "#version 300 es\nprecision highp float;\n" + defines + body;
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint done = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &done);
    if (!done) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("a shader does not compile: ") + log);
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const std::string& defines, const char* vertex, const char* fragment) {
    const GLuint stages[] = {Compile(GL_VERTEX_SHADER, defines, vertex),
                             Compile(GL_FRAGMENT_SHADER, defines, fragment)};
    id_ = glCreateProgram();
    for (const GLuint stage : stages) glAttachShader(id_, stage);
    glLinkProgram(id_);
    // An attached shader is only marked for deletion, so linking is unaffected and the stages go
    // when the program does.
    for (const GLuint stage : stages) glDeleteShader(stage);
    GLint done = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &done);
    if (!done) {
        char log[2048] = {};
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("a shader does not link: ") + log);
    }
}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    // The old program passes to `other`, whose destructor deletes it; assigning to itself changes
    // nothing.
    std::swap(id_, other.id_);
    return *this;
}

GlProgram::~GlProgram() {
    // The id is 0 in a default or moved-from object.
    if (id_) glDeleteProgram(id_);
}

}  // namespace host
