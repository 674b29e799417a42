#pragma once

#include <GLES3/gl3.h>

#include <string>

namespace host {

/// A linked vertex and fragment shader. Both sources begin after the version line, which this adds.
class GlProgram {
public:
    GlProgram() = default;
    /// Throws `std::runtime_error` with the compiler's log when a source does not build.
    GlProgram(const std::string& defines, const char* vertex, const char* fragment);
    GlProgram(GlProgram&& other) noexcept : id_(other.id_) { other.id_ = 0; }
    GlProgram& operator=(GlProgram&& other) noexcept;
    ~GlProgram();

    GLuint Id() const { return id_; }
    /// -1 for a uniform that the shader does not use.
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_ = 0;
};

}  // namespace host
