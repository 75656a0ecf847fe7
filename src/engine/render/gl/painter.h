#pragma once

#include <map>
#include <vector>

#include "engine/render/drawing/draw_list.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/gl/gpu_copies.h"
#include "engine/render/gl/shader_program.h"

namespace engine {

// Issues the driver's calls for draw lists, and keeps the shaders, meshes and textures that they need.
class Painter {
public:
    Painter();

    // Bring the render textures that are shown up to date. They come first, as they draw into targets of their own.
    void Prepare(const DrawList& list);
    void Prepare(const OverlayBatch& flats);

    // `target` is a framebuffer with depth.
    void Paint(const DrawList& list, GLuint target, const Vector2Int& size);
    void Paint(const FrameDrawing& frame, GLuint target);
    // Paints the view, on a see-through background and with smooth edges, into a picture.
    void PaintSmoothly(const DrawList& list, const Framebuffer& picture);

    FramebufferPool& Framebuffers() { return framebuffers; }
    // Frees the copies of data that is gone.
    void Sweep();

private:
    struct MeshCopy {
        GlVertexArray layout;
        GlBuffer vertices;
        GlBuffer indices;
    };

    void PrepareTexture(const Texture* texture);
    void BindTexture(Texture* texture);
    void BindMesh(const Geometry& geometry);
    void BindInstances(const DrawBatch& batch);
    void UploadInstances(const DrawList& list);
    void UploadFlats(const OverlayBatch& flats);
    ShaderProgram& Use(const ShaderSource& source, unsigned features);
    void SetViewValues(ShaderProgram& program) const;

    GLuint PaintShadows(const DrawList& list, const Vector2Int& size);
    void PaintModel(const DrawBatch& batch, unsigned passFeature);
    void PaintDepth(const DrawBatch& batch);
    void PaintGround(const DrawBatch& batch, GLuint shadows, const Vector2Int& size);
    void PaintGradient(const DrawList& list);
    void PaintSeeThrough(const DrawList& list);
    void PaintRuns(std::span<const OverlayBatch::Run> runs);
    void CoverTarget();

    std::map<std::pair<const ShaderSource*, unsigned>, ShaderProgram> programs;
    GpuCopies<MeshCopy> meshes;
    GpuCopies<GlTexture> textures;
    GpuCopies<std::unique_ptr<Framebuffer>> renderTextures;
    FramebufferPool framebuffers;

    GlBuffer instanceBuffer;
    GlTexture boneTexture;
    GlTexture whiteTexture;
    GlVertexArray emptyLayout;
    GlVertexArray groundLayout;
    MeshCopy flatStream;
    std::vector<MatrixRows> boneRows;
    std::vector<std::uint8_t> stagedPixels;

    const DrawList* current = nullptr;
    DrawList screenSpace;
    unsigned viewSerial = 0;
};

}  // namespace engine
