/*
 * Makes framebuffers with the storage their kind needs, and lends them from a small pool. A Smooth
 * one has multisampled renderbuffers, which cannot be read as a texture, so CopyTo resolves it
 * into another framebuffer. Get returns the same object for the same kind and size, which is why
 * Mask and SoftMask are separate kinds despite their equal format: a blur can then read one and
 * write the other.
 */
#include "engine/render/gl/framebuffer.h"

#include <stdexcept>

namespace engine {
namespace {

// The most that every driver must offer.
constexpr GLsizei SMOOTH_SAMPLES = 4;

// Attaches to whichever framebuffer is bound, so the caller binds its own first.
void AttachSamples(GLuint renderbuffer, GLenum attachment, GLenum format, const Vector2Int& size) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, SMOOTH_SAMPLES, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

Framebuffer::Framebuffer(Kind kind, const Vector2Int& size) : kind(kind), size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (kind == Kind::Smooth) {
        AttachSamples(samples, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
        AttachSamples(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
    } else {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, kind == Kind::Picture ? GL_RGBA8 : GL_R8, size.x, size.y);
        SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }
    // Throwing here still frees the driver's objects, as the members are already built and get
    // destroyed.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("the graphics driver cannot draw a picture of this size");
    }
}

void Framebuffer::CopyTo(GLuint target) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    // A multisampled source needs equal rectangles on both sides, hence the rule about size.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

Framebuffer& FramebufferPool::Get(Framebuffer::Kind kind, const Vector2Int& size) {
    auto found = std::ranges::find_if(framebuffers, [&](const auto& each) { return each->Is(kind, size); });
    if (found == framebuffers.end()) {
        // Drops the framebuffer unused for longest when 12 are held, before adding one. A lent
        // reference can therefore die at the twelfth request for a different new one.
        framebuffers.resize(std::min(framebuffers.size(), CAPACITY - 1));
        found = framebuffers.insert(framebuffers.end(), std::make_unique<Framebuffer>(kind, size));
    }
    // Moves the found one to the front and keeps the order of the rest.
    std::rotate(framebuffers.begin(), found, found + 1);
    return *framebuffers.front();
}

void SetSampling(GLint minification, GLint magnification, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minification);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnification);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace engine
