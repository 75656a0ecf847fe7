#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/math.h"

namespace engine {

// The two stages of a shader, without their version line. Features are switched on by "#define" lines.
struct ShaderSource {
    std::string_view vertex;
    std::string_view fragment;
    std::span<const std::string_view> features;  // the name of each bit of a feature set
};

// One compiled variant of a shader. Values go to the program in use; those it lacks are ignored.
class ShaderProgram {
public:
    ShaderProgram(const ShaderSource& source, unsigned features);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const { glUseProgram(program); }

    // Names must be string literals.
    void Set(const char* name, int value) { glUniform1i(Locate(name), value); }
    void Set(const char* name, float value) { glUniform1f(Locate(name), value); }
    void Set(const char* name, const Vector2& value) { glUniform2fv(Locate(name), 1, &value.x); }
    void Set(const char* name, const Vector3& value) { glUniform3fv(Locate(name), 1, &value.x); }
    void Set(const char* name, const Vector4& value) { glUniform4fv(Locate(name), 1, &value.x); }
    void Set(const char* name, const Color& value) { glUniform4f(Locate(name), value.r, value.g, value.b, value.a); }
    void Set(const char* name, const Matrix4& value) { glUniformMatrix4fv(Locate(name), 1, GL_FALSE, &value[0].x); }
    void Set(const char* name, std::span<const Vector4> values) {
        glUniform4fv(Locate(name), static_cast<GLsizei>(values.size()), &values.data()->x);
    }

    // Which view's values the program holds.
    unsigned viewSerial = 0;

private:
    GLint Locate(const char* name);

    GLuint program = 0;
    std::unordered_map<const char*, GLint> locations;
};

}  // namespace engine
