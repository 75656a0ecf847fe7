// The painter's transfers to the graphics card.
#include <cstddef>

#include "engine/render/gl/painter.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/render_texture.h"

namespace engine {
namespace {

// Locations 0 to 4 hold the vertex attributes set up in BindMesh, so the per-instance ones start
// after them and take 5 to 9.
constexpr GLuint FIRST_INSTANCE_ATTRIBUTE = 5;

// How the stored numbers reach the shader. Shares are bytes scaled to 0 to 1, so 255 arrives as
// 1.0; Counts are bytes turned into floats unscaled, so 7 arrives as 7.0.
enum class Attribute { Floats, Shares, Counts };

// OpenGL ties the attribute to the buffer that is bound to GL_ARRAY_BUFFER at this moment and
// stores it in the bound vertex array, so both must be bound before the call. The offset is a
// count of bytes into that buffer, passed as a pointer because the interface asks for one.
void DescribeAttribute(GLuint location, int count, Attribute kind, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, kind == Attribute::Floats ? GL_FLOAT : GL_UNSIGNED_BYTE,
                          kind == Attribute::Shares, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

// Replaces the buffer's whole storage and leaves it bound, which the DescribeAttribute calls that
// follow depend on.
template <class List>
void FillBuffer(GLenum target, GLuint buffer, const List& list, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(list.size() * sizeof(list[0])), list.data(), usage);
}

// The driver wants the bottom row first, and blending wants colours multiplied by their alpha.
void StagePixels(const Texture& texture, Vector2Int corner, Vector2Int size, std::vector<std::uint8_t>& staged) {
    // Derived from the data, so one path serves each format: 8192 bytes at 64 by 32 make 4 bytes a
    // pixel. A height or width of zero would divide by zero; BindTexture turns textures without
    // pixels away first.
    const std::size_t pixelBytes = texture.Pixels().size() / texture.Height() / texture.Width();
    const std::size_t rowBytes = pixelBytes * size.x;
    staged.resize(rowBytes * size.y);
    for (int row = 0; row < size.y; ++row) {
        const std::size_t start = pixelBytes * ((corner.y + row) * texture.Width() + corner.x);
        // The rows are turned over within the patch alone: of three rows, row 0 lands in staged
        // row 2.
        std::copy_n(texture.Pixels().data() + start, rowBytes, staged.data() + rowBytes * (size.y - 1 - row));
    }
    if (texture.Format() != PixelFormat::Rgba) {
        return;
    }
    for (std::uint8_t* pixel = staged.data(); pixel < staged.data() + staged.size(); pixel += 4) {
        for (int channel = 0; channel < 3 && pixel[3] != 255; ++channel) {
            // Adding 127 rounds to the nearest value: 201 at alpha 128 gives (25728 + 127) / 255 =
            // 101, where plain division gives 100. Opaque pixels would not change, so the loop
            // skips them.
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
        }
    }
}

}  // namespace

Painter::Painter() {
    constexpr std::uint8_t WHITE_PIXEL[] = {255, 255, 255, 255};
    // Staged rows follow each other without padding. With the default alignment of 4, the driver
    // would step 8 bytes for a row of five one-byte pixels and shear the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, WHITE_PIXEL);
    SetSampling(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, boneTexture);
    // Float textures cannot be filtered in OpenGL ES 3.0, and the default minifying filter expects
    // mipmaps, so without this the bone texture would count as incomplete.
    SetSampling(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
    glDisable(GL_DITHER);
    // Equal depths pass, so a triangle at the far plane still shows where the depth holds its
    // farthest value.
    glDepthFunc(GL_LEQUAL);
    // The source is added as it is because its colours are already multiplied by alpha. A colour
    // with alpha 0 therefore adds light without dimming what lies behind it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Painter::Sweep() {
    meshes.DropOrphans();
    textures.DropOrphans();
    renderTextures.DropOrphans();
}

// Has to run before the list is painted: it may paint other pictures, which changes the bound
// framebuffer.
void Painter::Prepare(const DrawList& list) {
    for (const DrawBatch& batch : list.batches) {
        PrepareTexture(batch.texture);
    }
    Prepare(list.flats);
}

void Painter::Prepare(const OverlayBatch& flats) {
    for (const OverlayBatch::Run& run : flats.Runs()) {
        PrepareTexture(run.texture);
    }
}

// Brings a render texture's picture up to date ahead of its use. BindTexture passes an empty
// callback for such textures and uses the result at once, so it relies on the framebuffer having
// been made here.
void Painter::PrepareTexture(const Texture* texture) {
    if (!texture || !texture->IsRenderTarget()) {
        return;
    }
    // The cast is unchecked: IsRenderTarget may be true only for a RenderTexture.
    const DrawList* picture = static_cast<const RenderTexture*>(texture)->Picture();
    const Vector2Int size(texture->Width(), texture->Height());
    renderTextures.Get(texture->Gpu(), [&](std::unique_ptr<Framebuffer>& target) {
        // Repainting at the same size reuses the framebuffer; only a change of size makes a new
        // one.
        if (!target || target->Size() != size) {
            target = std::make_unique<Framebuffer>(Framebuffer::Kind::Picture, size);
        }
        if (picture) {
            PaintSmoothly(*picture, *target);
        } else {
            // A render texture without a picture becomes fully transparent rather than keeping
            // what its framebuffer held before.
            glBindFramebuffer(GL_FRAMEBUFFER, target->Name());
            glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
            glClear(GL_COLOR_BUFFER_BIT);
        }
    });
}

// Binds to the active texture unit, which UploadInstances leaves at unit 0. Null and textures
// without pixels get the white pixel, so there is something to sample either way.
void Painter::BindTexture(Texture* texture) {
    if (texture && texture->IsRenderTarget()) {
        glBindTexture(GL_TEXTURE_2D, renderTextures.Get(texture->Gpu(), [](auto&) {})->ColorTexture());
        return;
    }
    if (texture) {
        texture->PreparePixels();
    }
    if (!texture || texture->Pixels().empty()) {
        glBindTexture(GL_TEXTURE_2D, whiteTexture);
        return;
    }
    // Asked before the call to Get, while the revision on record is still that of the old copy. An
    // empty result makes the upload send the whole texture.
    const std::span<const Texture::Patch> patches = texture->PatchesSince(textures.RevisionOf(texture->Gpu()));
    const auto upload = [&](const GlTexture& name) {
        const bool isColor = texture->Format() == PixelFormat::Rgba;
        const GLenum channels = isColor ? GL_RGBA : GL_RED;
        glBindTexture(GL_TEXTURE_2D, name);
        if (patches.empty()) {
            StagePixels(*texture, {0, 0}, {texture->Width(), texture->Height()}, stagedPixels);
            glTexImage2D(GL_TEXTURE_2D, 0, isColor ? GL_RGBA8 : GL_R8, texture->Width(), texture->Height(), 0, channels,
                         GL_UNSIGNED_BYTE, stagedPixels.data());
        }
        for (const auto& [revision, corner, size] : patches) {
            StagePixels(*texture, corner, size, stagedPixels);
            // The corner counts from the top but the driver counts from the bottom: a patch 4 high
            // at row 10 of a texture 64 high goes to 64 - 10 - 4 = 50.
            glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, texture->Height() - corner.y - size.y, size.x, size.y, channels,
                            GL_UNSIGNED_BYTE, stagedPixels.data());
        }
        SetSampling(texture->IsMipmapped() ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR, GL_LINEAR,
                    texture->IsRepeating() ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        // The smaller levels are derived from the full one, so they are rebuilt after a patch too;
        // otherwise they would show the old pixels from afar.
        if (texture->IsMipmapped()) {
            glGenerateMipmap(GL_TEXTURE_2D);
        }
    };
    glBindTexture(GL_TEXTURE_2D, textures.Get(texture->Gpu(), upload));
}

void Painter::BindMesh(const Geometry& geometry) {
    const auto upload = [&geometry](const MeshCopy& copy) {
        constexpr std::size_t STRIDE = sizeof(ModelVertex);
        // Bound first, because the index buffer and the attributes set below are stored in
        // whichever vertex array is bound.
        glBindVertexArray(copy.layout);
        FillBuffer(GL_ARRAY_BUFFER, copy.vertices, geometry.data.vertices, GL_STATIC_DRAW);
        FillBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices, geometry.data.indices, GL_STATIC_DRAW);
        DescribeAttribute(0, 3, Attribute::Floats, STRIDE, offsetof(ModelVertex, position));
        DescribeAttribute(1, 3, Attribute::Floats, STRIDE, offsetof(ModelVertex, normal));
        DescribeAttribute(2, 4, Attribute::Shares, STRIDE, offsetof(ModelVertex, color));
        DescribeAttribute(3, 4, Attribute::Shares, STRIDE, offsetof(ModelVertex, gloss));
        DescribeAttribute(4, 4, Attribute::Counts, STRIDE, offsetof(ModelVertex, bones));
    };
    glBindVertexArray(meshes.Get(geometry.gpuId, upload).layout);
}

// Call after BindMesh, whose vertex array receives these attributes. OpenGL ES 3.0 has no draw
// call with a first instance, so the offsets are moved on instead: a batch with firstInstance 3
// starts 3 strides into the buffer.
void Painter::BindInstances(const DrawBatch& batch) {
    constexpr std::size_t STRIDE = sizeof(DrawInstance);
    constexpr GLuint ATTRIBUTES = 5;
    // The loop reads four Vector4s and then a single float; this stops the build if a change to
    // DrawInstance moves firstBone from that place.
    static_assert(offsetof(DrawInstance, firstBone) == (ATTRIBUTES - 1) * sizeof(Vector4));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint index = 0; index < ATTRIBUTES; ++index) {
        DescribeAttribute(FIRST_INSTANCE_ATTRIBUTE + index, index + 1 < ATTRIBUTES ? 4 : 1, Attribute::Floats, STRIDE,
                          batch.firstInstance * STRIDE + index * sizeof(Vector4));
        // Steps once per instance instead of once per vertex.
        glVertexAttribDivisor(FIRST_INSTANCE_ATTRIBUTE + index, 1);
    }
}

void Painter::UploadInstances(const DrawList& list) {
    FillBuffer(GL_ARRAY_BUFFER, instanceBuffer, list.instances, GL_STREAM_DRAW);
    if (list.bones.empty()) {
        return;
    }
    // Rounds up to whole rows: 300 bones give (300 + 255) / 256 = 2 rows.
    const int rows = (static_cast<int>(list.bones.size()) + BONES_PER_ROW - 1) / BONES_PER_ROW;
    boneRows = list.bones;
    // The driver reads complete rows, so the copy is padded, here to 512 bones for 300; without
    // that it would read past the end.
    boneRows.resize(static_cast<std::size_t>(rows) * BONES_PER_ROW);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, boneTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, BONES_PER_ROW * 3, rows, 0, GL_RGBA, GL_FLOAT, boneRows.data());
    // The bones stay bound to unit 1, while later texture binds must land on unit 0 again.
    glActiveTexture(GL_TEXTURE0);
}

void Painter::UploadFlats(const OverlayBatch& flats) {
    constexpr std::size_t STRIDE = sizeof(OverlayVertex);
    glBindVertexArray(flatStream.layout);
    // Filling the index buffer next does not disturb this binding, so the attributes below still
    // refer to the vertices.
    FillBuffer(GL_ARRAY_BUFFER, flatStream.vertices, flats.Vertices(), GL_STREAM_DRAW);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, flatStream.indices, flats.Indices(), GL_STREAM_DRAW);
    DescribeAttribute(0, 3, Attribute::Floats, STRIDE, offsetof(OverlayVertex, position));
    DescribeAttribute(1, 2, Attribute::Floats, STRIDE, offsetof(OverlayVertex, uv));
    DescribeAttribute(2, 4, Attribute::Shares, STRIDE, offsetof(OverlayVertex, color));
    DescribeAttribute(3, 4, Attribute::Shares, STRIDE, offsetof(OverlayVertex, outlineColor));
    DescribeAttribute(4, 4, Attribute::Floats, STRIDE, offsetof(OverlayVertex, edge));
}

}  // namespace engine
