/*
 * Holds the GL state for a pass of solid meshes: a SolidDrawing sets it up and, when destroyed,
 * also undoes BeginBlending.
 */
#include "platform/render/MeshPass.h"

#include <GLES3/gl3.h>

namespace engine {

SolidDrawing::SolidDrawing() {
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glDepthMask(GL_TRUE);
}

SolidDrawing::~SolidDrawing() {
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glActiveTexture(GL_TEXTURE0);
}

// Call before BeginBlending, as glClear leaves depth alone while depth writes are off.
void ClearTo(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void UseMeshProgram(const Mat4& viewProjection, const Sunlight& sunlight) {
    static gl::Program soft, crisp;
    const bool isCrisp = sunlight.softness <= 0;
    gl::Program& program = isCrisp ? crisp : soft;
    // Built at first use, then kept for later calls.
    if (!program) program = isCrisp ? gl::Program("mesh", {"CRISP_SHADOWS"}) : gl::Program("mesh");
    program.Use();
    program.Set("viewProjection", viewProjection);
    sunlight.Light(program);
}

void BeginBlending() {
    glEnable(GL_BLEND);
    // Expects colours already multiplied by alpha. Blended surfaces still test depth but don't
    // write it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
}

}  // namespace engine
