/*
 * Opens an EGL context on Mesa's surfaceless platform, so that OpenGL ES works without a window or
 * display.
 */
#include "engine/render/gl/offscreen_context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>

namespace engine {

void OpenOffscreenContext() {
    constexpr EGLint ATTRIBUTES[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    // Each step runs only if the one before succeeded, so that a failure in one of them ends in
    // the single throw below.
    const bool isStarted =
        display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API);
    const EGLContext context =
        isStarted ? eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, ATTRIBUTES) : EGL_NO_CONTEXT;
    // With no surface bound there is no default framebuffer to show, so drawing needs a
    // framebuffer object.
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        throw std::runtime_error("pictures need an OpenGL ES 3.0 driver that works without a display (libegl-mesa0)");
    }
}

}  // namespace engine
