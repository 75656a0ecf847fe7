/*
 * Compiles and links one variant of a shader and looks up its uniforms. Both stages get the same
 * head of version line, feature defines and prelude, so they agree on what is switched on. A
 * refusal by the driver becomes an exception that carries its message.
 */
#include "engine/render/gl/shader_program.h"

#include <stdexcept>

#include "engine/render/gl/shaders.h"

namespace engine {
namespace {

constexpr int DRIVER_MESSAGE_LENGTH = 1024;

void AttachStage(GLuint program, GLenum stage, const std::string& text) {
    const GLuint shader = glCreateShader(stage);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives on while attached, so its status can still be
    // read below.
    glDeleteShader(shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        char message[DRIVER_MESSAGE_LENGTH] = {};
        glGetShaderInfoLog(shader, DRIVER_MESSAGE_LENGTH, nullptr, message);
        throw std::runtime_error(std::string("the graphics driver refused a shader: ") + message);
    }
}

}  // namespace

ShaderProgram::ShaderProgram(const ShaderSource& source, unsigned features) : program(glCreateProgram()) {
    std::string head = "#version 300 es\n";
    for (std::size_t bit = 0; bit < source.features.size(); ++bit) {
        // Bit n switches on the n-th name: features 5, binary 101, defines names 0 and 2.
        if (features >> bit & 1) {
            head.append("#define ").append(source.features[bit]).append("\n");
        }
    }
    head += SHADER_PRELUDE;
    AttachStage(program, GL_VERTEX_SHADER, head + std::string(source.vertex));
    AttachStage(program, GL_FRAGMENT_SHADER, head + std::string(source.fragment));
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char message[DRIVER_MESSAGE_LENGTH] = {};
        glGetProgramInfoLog(program, DRIVER_MESSAGE_LENGTH, nullptr, message);
        throw std::runtime_error(std::string("the graphics driver could not link a shader: ") + message);
    }
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(program);
}

// The map compares addresses, not text. A name the program lacks is stored as -1, which glUniform
// calls ignore, so it too is looked up only once.
GLint ShaderProgram::Locate(const char* name) {
    const auto [entry, isNew] = locations.try_emplace(name);
    if (isNew) {
        entry->second = glGetUniformLocation(program, name);
    }
    return entry->second;
}

}  // namespace engine
