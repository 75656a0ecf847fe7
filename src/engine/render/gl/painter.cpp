/*
 * Turns draw lists into OpenGL calls, view by view, with the flat overlays last. Painting a list
 * makes it `current` and raises `viewSerial`, by which Use() knows that a program still lacks this
 * view's camera, light and fog. Within a view the shadow mask comes first, then solid models with
 * their outlines, the ground, the background gradient and the see-through steps, which test
 * against the depth left by the others. Driver state stays as last set, and helpers such as
 * PaintRuns rely on the blending and depth test that their caller chose.
 */
#include "engine/render/gl/painter.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/gl/shaders.h"
#include "engine/render/ground/ground_style.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Outlines keep their width on the screen: it is their width in the world where the view is twice this high.
constexpr float OUTLINE_HALF_VIEW = 7.6f;
// Counted in widths of the outline: the hull moves this many of them away from the eye, which
// tucks it behind the model's nearby surfaces.
constexpr float OUTLINE_SETBACK = 8.0f;
// Shadows are drawn this many pixels high, whatever the target, so that they are equally soft on every screen.
constexpr int SHADOW_MASK_HEIGHT = 480;
// Measured in pixels of the mask, not of the target.
constexpr float SHADOW_BLUR_PIXELS = 0.8f;

void Switch(GLenum capability, bool isOn) {
    (isOn ? glEnable : glDisable)(capability);
}

void BindTarget(GLuint target, const Vector2Int& size) {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, size.x, size.y);
}

void ClearTarget(const Color& color, GLbitfield buffers) {
    // glClear leaves the depth buffer alone while depth writes are off, and painting a view ends
    // with them off.
    glDepthMask(GL_TRUE);
    // Targets hold colours multiplied by alpha: (1, 0.5, 0) at alpha 0.5 is cleared as (0.5, 0.25,
    // 0, 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(buffers);
}

// Packs every mode into one vector, with zeros in the terms that don't apply, so that the shader
// needs no variant for each. Linear fog from 10 to 30 becomes slope 0.05 and offset -0.5, which
// gives 0 at distance 10 and 1 at 30. The floor on the span avoids a division by zero when start
// and end coincide.
Vector4 FogTerms(const Fog& fog) {
    if (!fog.isEnabled) {
        return Vector4(0.0f);
    }
    if (fog.mode == FogMode::Exponential) {
        return {0.0f, 0.0f, fog.density, 0.0f};
    }
    if (fog.mode == FogMode::ExponentialSquared) {
        return {0.0f, 0.0f, 0.0f, fog.density * fog.density};
    }
    const float scale = 1.0f / std::max(fog.end - fog.start, 0.001f);
    return {scale, -fog.start * scale, 0.0f, 0.0f};
}

unsigned FeatureIf(bool condition, unsigned feature) {
    return condition ? feature : 0;
}

// Outlines and shadows keep SKINNED and SWAY, because they must move exactly as the model does.
// Texture, water and rim matter to the plain pass alone, so leaving them out elsewhere saves
// shader variants.
unsigned ModelFeaturesOf(const DrawBatch& batch, unsigned passFeature) {
    const SurfaceLook& look = batch.look;
    const bool isRecolored = look.recolorTo.a > 0.0f || look.hueShift != 0.0f || look.saturation != 1.0f;
    const bool hasRim = std::max({look.rimColor.r, look.rimColor.g, look.rimColor.b}) * look.rimColor.a > 0.0f;
    const unsigned surface = FeatureIf(static_cast<bool>(batch.texture), ModelFeature::TEXTURED) |
                             FeatureIf(look.water > 0.0f, ModelFeature::WATER) | FeatureIf(hasRim, ModelFeature::RIM);
    return passFeature | FeatureIf(batch.isSkinned, ModelFeature::SKINNED) |
           FeatureIf(look.sway != 0.0f, ModelFeature::SWAY) | FeatureIf(isRecolored, ModelFeature::RECOLOR) |
           FeatureIf(passFeature == 0, surface);
}

// Lays the texture over the model's bounds, as seen along their thinnest side, middle on middle.
void SetTextureAxes(ShaderProgram& program, const DrawBatch& batch, float time) {
    const ModelData& data = batch.geometry->data;
    // The floor lets a perfectly flat model through without a division by zero.
    const Vector3 size = glm::max(data.boundsMax - data.boundsMin, 1e-5f);
    const Vector3 middle = (data.boundsMin + data.boundsMax) / 2.0f;
    const auto axis = [&](int dimension, int side) {
        Vector4 weights(0.0f);
        // With bounds from -1 to 3 and a tiling of 2, the weight is 0.5 and the offset 0, so the
        // coordinate runs from -0.5 to 1.5: two repeats around a middle of 0.5. Taking only the
        // fraction of the scroll drops whole repeats, which look the same, and keeps precision as
        // time grows.
        weights[dimension] = batch.look.tiling[side] / size[dimension];
        weights.w = glm::fract(batch.look.scroll[side] * time) + 0.5f - middle[dimension] * weights[dimension];
        return weights;
    };
    // Whichever of x and y is strictly the thinnest gives way to z. A floor tile of 4 by 0.1 by 4
    // gets u along x and v along z. The two can't both fall on z, as only one side can be strictly
    // thinnest.
    program.Set("uAxis", axis(size.x < std::min(size.y, size.z) ? 2 : 0, 0));
    program.Set("vAxis", axis(size.y < std::min(size.x, size.z) ? 2 : 1, 1));
}

void SetLook(ShaderProgram& program, const SurfaceLook& look) {
    const float turn = look.hueShift * DEGREES_TO_RADIANS;
    const Color& rim = look.rimColor;
    program.Set("sway", look.sway);
    program.Set("recolorFrom", look.recolorFrom);
    program.Set("recolorTo", look.recolorTo);
    // The shader turns colours around the grey axis by this angle: at 120 degrees and saturation
    // 1, pure red becomes pure green.
    program.Set("hueTurn", Vector3(std::cos(turn), std::sin(turn), look.saturation));
    program.Set("fill", look.fill);
    // Alpha serves as the rim's strength and is multiplied in here, matching the test in
    // ModelFeaturesOf that decides whether the rim is drawn.
    program.Set("rim", Vector4(Vector3(rim.r, rim.g, rim.b) * rim.a, std::max(look.rimPower, 0.0f)));
    program.Set("response", Vector4(look.unlit, look.gloss, look.isFogged, look.blend != BlendMode::Additive));
    program.Set("water", look.water);
}

// The enumeration's first value is None, which has no bit.
template <class Choice>
unsigned FeatureOf(Choice choice, unsigned firstBit) {
    // The bits of one choice lie side by side in the enumeration's order: its third value after
    // None, with a first bit of 16, gives 16 << 2 = 64.
    return choice == Choice::None ? 0 : firstBit << (static_cast<int>(choice) - 1);
}

// The first three parts switch the detail on for land, path and water; the last is its inverse
// size. A detail of size 4 on Dry gives (1, 1, 0, 0.25).
Vector4 FormOf(const GroundDetail& detail) {
    const bool isAnywhere = detail.on == GroundZone::Anywhere;
    const bool isDry = isAnywhere || detail.on == GroundZone::Dry;
    return {isDry || detail.on == GroundZone::Land, isDry || detail.on == GroundZone::Path,
            isAnywhere || detail.on == GroundZone::Water, 1.0f / detail.size};
}

void SetGroundStyle(ShaderProgram& program, const GroundStyle& style) {
    program.Set("placement", Vector3(style.offset, 1.0f / style.scale));
    program.Set("landColor", style.color);
    program.Set("landShade", style.shade);
    program.Set("pathColor", style.path.color);
    program.Set("pathShade", style.path.shade);
    program.Set("pathForm", Vector4(style.path.width, style.path.spacing, style.path.wander, style.blotches));
    program.Set("shallow", style.water.shallow);
    program.Set("deep", style.water.deep);
    program.Set("foam", style.water.foam);
    program.Set("waterForm", Vector2(style.water.amount, style.water.spacing));
    program.Set("detailColor", style.detail.color);
    program.Set("detailForm", FormOf(style.detail));
    program.Set("secondColor", style.secondDetail.color);
    program.Set("secondForm", FormOf(style.secondDetail));
    program.Set("caustics", style.caustics);
    program.Set("shadowTint", style.shadow);
}

// At most MAX_IN_VIEW patches may come in, the fixed length of both arrays. Entries past the last
// patch are left unset, and patchCount tells the shader where to stop.
void SetPatches(ShaderProgram& program, std::span<const PatchShape> patches) {
    std::array<Vector4, GroundPatch::MAX_IN_VIEW> lines;
    std::array<Vector4, GroundPatch::MAX_IN_VIEW> forms;
    for (std::size_t index = 0; index < patches.size(); ++index) {
        lines[index] = Vector4(patches[index].from, patches[index].to);
        forms[index] = Vector4(patches[index].radius, static_cast<int>(patches[index].kind), 0.0f, 0.0f);
    }
    program.Set("patchLines", lines);
    program.Set("patchForms", forms);
    program.Set("patchCount", static_cast<int>(patches.size()));
}

}  // namespace

void Painter::Paint(const FrameDrawing& frame, GLuint target) {
    // Without this, a first view that keeps the colour, or a frame with no views, would show what
    // the target held before.
    if (frame.Views().empty() || !frame.views.front().clearsColor) {
        BindTarget(target, frame.size);
        ClearTarget(BLACK, GL_COLOR_BUFFER_BIT);
    }
    for (const DrawList& view : frame.Views()) {
        Paint(view, target, frame.size);
    }
    // Depth plays no part on the screen, so it is flattened and nothing is clipped by it.
    screenSpace.view.worldToClip =
        glm::ortho(0.0f, static_cast<float>(frame.size.x), 0.0f, static_cast<float>(frame.size.y));
    screenSpace.view.worldToClip[2].z = 0.0f;
    current = &screenSpace;
    // Makes programs already used by the last view take the screen's matrix when they draw
    // overlays.
    ++viewSerial;
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    UploadFlats(frame.overlays);
    PaintRuns(frame.overlays.Runs());
}

void Painter::PaintSmoothly(const DrawList& list, const Framebuffer& picture) {
    // Must happen before the target is bound, since preparing binds targets of its own. The other
    // Paint methods don't do it and leave it to their caller.
    Prepare(list);
    const Framebuffer& smooth = framebuffers.Get(Framebuffer::Kind::Smooth, picture.Size());
    BindTarget(smooth.Name(), smooth.Size());
    ClearTarget(CLEAR, GL_COLOR_BUFFER_BIT);
    Paint(list, smooth.Name(), smooth.Size());
    smooth.CopyTo(picture.Name());
}

void Painter::Paint(const DrawList& list, GLuint target, const Vector2Int& size) {
    current = &list;
    ++viewSerial;
    // Both uploads come before the shadows, which already draw from the same instances and flat
    // shapes.
    UploadInstances(list);
    UploadFlats(list.flats);
    // PaintShadows binds its own framebuffers and viewport, so it has to finish before the target
    // is bound.
    const GLuint shadows = list.hasGround ? PaintShadows(list, size) : 0;

    BindTarget(target, size);
    ClearTarget(list.topColor, GL_DEPTH_BUFFER_BIT | (list.clearsColor ? GL_COLOR_BUFFER_BIT : 0));
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    for (const DrawBatch& batch : list.batches) {
        if (batch.pass == BatchPass::Solid) {
            PaintModel(batch, 0);
        }
        if (batch.outline > 0.0f) {
            PaintModel(batch, ModelFeature::OUTLINE);
        }
    }
    // What covers most of the picture comes last, so that its hidden pixels are never shaded.
    for (const DrawBatch& batch : list.batches) {
        if (batch.groundStyle) {
            PaintGround(batch, shadows, size);
        }
    }
    // See-through things are still hidden by solid ones, but must not hide one another through the
    // depth buffer.
    glDepthMask(GL_FALSE);
    PaintGradient(list);
    PaintSeeThrough(list);
}

GLuint Painter::PaintShadows(const DrawList& list, const Vector2Int& size) {
    // A target of 1920 by 1080 gets a mask of 853 by 480, while one lower than 480 keeps its own
    // size. Multiplying before the integer division preserves the proportions, and the floor of 1
    // keeps a very narrow target from getting an empty mask.
    const Vector2Int maskSize = glm::max(size * std::min(SHADOW_MASK_HEIGHT, size.y) / size.y, 1);
    const Framebuffer& sharp = framebuffers.Get(Framebuffer::Kind::Mask, maskSize);
    const Framebuffer& soft = framebuffers.Get(Framebuffer::Kind::SoftMask, maskSize);
    BindTarget(sharp.Name(), maskSize);
    ClearTarget(CLEAR, GL_COLOR_BUFFER_BIT);
    // Casters simply overwrite each other with the same value, so overlapping shadows don't grow
    // darker.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    for (const DrawBatch& batch : list.batches) {
        if (batch.pass == BatchPass::Caster) {
            PaintModel(batch, ModelFeature::CASTER);
        }
    }
    glEnable(GL_BLEND);
    // The list's first blobRuns runs are the blob shadows. They are blended over the casters and
    // then blurred along with them.
    PaintRuns(list.flats.Runs().first(list.blobRuns));

    BindTarget(soft.Name(), maskSize);
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, sharp.ColorTexture());
    Use(BLUR_SHADER, 0).Set("reach", SHADOW_BLUR_PIXELS / Vector2(maskSize));
    CoverTarget();
    return soft.ColorTexture();
}

void Painter::PaintModel(const DrawBatch& batch, unsigned passFeature) {
    ShaderProgram& program = Use(MODEL_SHADER, ModelFeaturesOf(batch, passFeature));
    SetLook(program, batch.look);
    // The width shrinks as the zoom grows: at a zoom of 1 / 7.6 it equals batch.outline, and at
    // twice that zoom it is half. The shader multiplies it by clip w, which cancels the
    // perspective.
    program.Set("outlineWidth", Vector2(batch.outline / (current->view.zoom * OUTLINE_HALF_VIEW), OUTLINE_SETBACK));
    if (batch.texture) {
        // Tiling and scrolling lead past the picture's edge, where it has to start over instead of
        // stretching its border.
        if (batch.look.tiling != Vector2(1.0f) || batch.look.scroll != Vector2(0.0f)) {
            batch.texture->SetRepeating(true);
        }
        BindTexture(batch.texture);
        SetTextureAxes(program, batch, current->time);
    }
    glEnable(GL_CULL_FACE);
    // Front faces wind clockwise, and mirroring turns that round.
    glFrontFace(batch.isMirrored ? GL_CCW : GL_CW);
    // An outline shows only the far side of the swollen hull; its near side would cover the model.
    glCullFace(passFeature == ModelFeature::OUTLINE ? GL_FRONT : GL_BACK);
    BindMesh(*batch.geometry);
    BindInstances(batch);
    // Indices are 16 bits wide and the offset is in bytes: a part whose firstIndex is 30 starts at
    // byte 60.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.part.indexCount), GL_UNSIGNED_SHORT,
                            reinterpret_cast<const void*>(batch.part.firstIndex * sizeof(std::uint16_t)),
                            static_cast<GLsizei>(batch.instanceCount));
}

// Lays down a see-through model's depth without colour, so that the pass after it shows the
// nearest surface and not the model's own inside. Both use the same shader variant, which makes
// their depths agree. Leaves depth writes off and colour writes on, as PaintSeeThrough needs them.
void Painter::PaintDepth(const DrawBatch& batch) {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_TRUE);
    PaintModel(batch, 0);
    glDepthMask(GL_FALSE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void Painter::PaintGround(const DrawBatch& batch, GLuint shadows, const Vector2Int& size) {
    const GroundStyle& style = *batch.groundStyle;
    const unsigned features = FeatureIf(style.water.amount > 0.0f, GroundFeature::WATER) |
                              FeatureIf(style.caustics.a > 0.0f, GroundFeature::CAUSTICS) |
                              FeatureIf(!current->patches.empty(), GroundFeature::PATCHES) |
                              FeatureOf(style.path.layout, GroundFeature::FIRST_LAYOUT) |
                              FeatureOf(style.detail.pattern, GroundFeature::FIRST_DETAIL) |
                              FeatureOf(style.secondDetail.pattern, GroundFeature::FIRST_SECOND_DETAIL);
    ShaderProgram& program = Use(GROUND_SHADER, features);
    SetGroundStyle(program, style);
    SetPatches(program, current->patches);
    // The inverse size turns a pixel's position into a share of the picture, which fits the mask
    // even though it has fewer pixels: x = 960 of 1920 becomes 0.5.
    program.Set("shadowLookup", Vector3(1.0f / Vector2(size), current->lighting.shadowStrength));
    glBindTexture(GL_TEXTURE_2D, shadows);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(groundLayout);
    BindInstances(batch);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(batch.instanceCount));
}

void Painter::PaintGradient(const DrawList& list) {
    // When both colours are equal, clearing to topColor has already painted the background.
    if (list.clearsColor && list.topColor != list.bottomColor) {
        ShaderProgram& program = Use(GRADIENT_SHADER, 0);
        program.Set("top", list.topColor);
        program.Set("bottom", list.bottomColor);
        CoverTarget();
    }
}

// Keeps the list's order, which blending depends on, and switches between models and runs of flat
// shapes as it goes. Steps marked as on top ignore the depth of the scene.
void Painter::PaintSeeThrough(const DrawList& list) {
    glEnable(GL_BLEND);
    for (const SeeThroughStep& step : list.seeThrough) {
        Switch(GL_DEPTH_TEST, !step.isOnTop);
        if (step.batch != SeeThroughStep::NO_BATCH) {
            const DrawBatch& batch = list.batches[step.batch];
            if (batch.NeedsDepthPass()) PaintDepth(batch);
            PaintModel(batch, 0);
        } else {
            // endRun is exclusive: steps from 4 to 7 draw runs 4, 5 and 6.
            PaintRuns(list.flats.Runs().subspan(step.firstRun, step.endRun - step.firstRun));
        }
    }
}

void Painter::PaintRuns(std::span<const OverlayBatch::Run> runs) {
    glDisable(GL_CULL_FACE);
    glBindVertexArray(flatStream.layout);
    for (const OverlayBatch::Run& run : runs) {
        // An empty handle that still carries an id once named a texture that is now gone, so its
        // run is skipped. A run that never had a texture has the empty id and is drawn.
        const bool wasDestroyed = !run.texture && run.texture.Id() != ObjectId();
        if (wasDestroyed) {
            continue;
        }
        BindTexture(run.texture);
        const bool isField = run.texture && run.texture->Format() == PixelFormat::Single;
        Use(FLAT_SHADER, FeatureIf(isField, FlatFeature::DISTANCE_FIELD) |
                             FeatureIf(run.clip != OverlayBatch::NO_CLIP, FlatFeature::CLIPPED))
            .Set("clip", run.clip);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(run.firstIndex * sizeof(std::uint32_t)));
    }
}

// Draws three vertices with no buffers behind them, so the shader in use has to place them by
// their number. Depth test and blending stay as the caller set them.
void Painter::CoverTarget() {
    glDisable(GL_CULL_FACE);
    glBindVertexArray(emptyLayout);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

ShaderProgram& Painter::Use(const ShaderSource& source, unsigned features) {
    // Builds a variant on its first use only. The reference stays valid while others are added, as
    // std::map doesn't move its elements.
    ShaderProgram& program = programs.try_emplace({&source, features}, source, features).first->second;
    program.Use();
    // Stores the new serial and compares the old one in a single step, so view values are sent
    // once per program and view, however many batches share the program.
    if (std::exchange(program.viewSerial, viewSerial) != viewSerial) {
        SetViewValues(program);
    }
    return program;
}

void Painter::SetViewValues(ShaderProgram& program) const {
    const DrawList& list = *current;
    program.Set("worldToClip", list.view.worldToClip);
    program.Set("eye", list.view.eye);
    // In a parallel view the direction to the eye is the same from every point, so it is sent
    // ready-made with 1 as a marker; zeros stand for a perspective view.
    program.Set("parallelView", list.view.isOrthographic ? Vector4(-list.view.forward, 1.0f) : Vector4(0.0f));
    program.Set("towardsLight", list.lighting.towardsLight);
    program.Set("sunColor", list.lighting.sunColor);
    program.Set("shadeColor", list.lighting.shadeColor);
    program.Set("fogColor", Vector3(list.fog.color.r, list.fog.color.g, list.fog.color.b));
    program.Set("fogTerms", FogTerms(list.fog));
    program.Set("haze", Vector2(list.hazeLevel, list.hazeDensity));
    program.Set("time", list.time);
    program.Set("groundHeight", list.groundHeight);
    // Bones are read from texture unit 1. Samplers that are never set read unit 0, so pictures and
    // masks bound there leave the bones in place.
    program.Set("bones", 1);
}

}  // namespace engine
