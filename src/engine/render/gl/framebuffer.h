#pragma once

#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/gl/gl_object.h"

namespace engine {

// Something to draw into.
class Framebuffer {
public:
    enum class Kind {
        Smooth,    // several samples for each pixel, with depth; to be copied into a Picture
        Picture,   // a texture without depth
        Mask,      // the same, for the shadows before they are blurred
        SoftMask,  // and after
    };

    Framebuffer(Kind kind, const Vector2Int& size);

    bool Is(Kind otherKind, const Vector2Int& otherSize) const { return kind == otherKind && size == otherSize; }
    const Vector2Int& Size() const { return size; }
    GLuint Name() const { return framebuffer; }
    GLuint ColorTexture() const { return texture; }

    // Copies the colours into a framebuffer of the same size, which stays bound.
    void CopyTo(GLuint target) const;

private:
    Kind kind;
    Vector2Int size;
    GlFramebuffer framebuffer;
    GlTexture texture;
    GlRenderbuffer samples;
    GlRenderbuffer depth;
};

// Lends framebuffers for passing use, and keeps those that were used last.
class FramebufferPool {
public:
    Framebuffer& Get(Framebuffer::Kind kind, const Vector2Int& size);

private:
    static constexpr std::size_t CAPACITY = 12;

    std::vector<std::unique_ptr<Framebuffer>> framebuffers;  // the last used first
};

// Sets how the bound texture is read.
void SetSampling(GLint minification, GLint magnification, GLint wrap);

}  // namespace engine
