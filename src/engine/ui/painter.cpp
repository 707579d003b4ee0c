/*
 * Paints the draw list of the canvases with OpenGL ES, batch by batch in the list's order. Each
 * paint builds the list, uploads the changed rows of the atlas and then all the vertices. The
 * framebuffer and viewport are read once at the start, because a batch with a 3D picture hands GL
 * over to the picture source in mid-paint and they must be put back after it. Colours are
 * premultiplied by alpha in the shaders and in blending.
 */
#include "engine/ui/painter.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstddef>

#include "engine/ui/draw_list.h"

namespace Tavrisk {
namespace {

constexpr const char* kPreamble = "#version 300 es\nprecision highp float;\n";

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 inClip;
layout(location = 1) in vec4 inPointAndUv;
layout(location = 2) in vec4 inShape;
layout(location = 3) in vec4 inCut;
layout(location = 4) in vec4 inColor;
layout(location = 5) in vec4 inEdgeColor;
layout(location = 6) in float inEdgeWidth;
out vec4 pointAndUv;
flat out vec4 shape;
out vec4 cut;
out vec4 color;
out vec4 edgeColor;
flat out float edgeWidth;
void main() {
    gl_Position = inClip;
    pointAndUv = inPointAndUv;
    shape = inShape;
    cut = inCut;
    color = inColor;
    edgeColor = inEdgeColor;
    edgeWidth = inEdgeWidth;
})";

constexpr const char* kPlainShader = R"(
in vec4 color;
out vec4 result;
void main() { result = color; })";

// The variable outside is the distance beyond the edge. It comes from a distance field with its
// edge at 0.5 when shape.w is above 0, else from a box of half size shape.xy and corner radius
// shape.z: with (50, 20) and 10, the point (55, 0) gives corner (15, -10), so 15 - 10 = 5. The
// parts of cover are the fill, the fill with its edge line, and the cut. Capping pixel keeps empty
// texels of a distance field at no cover, however small the shape is drawn.
constexpr const char* kShapeShader = R"(
uniform sampler2D image;
in vec4 pointAndUv;
flat in vec4 shape;
in vec4 cut;
in vec4 color;
in vec4 edgeColor;
flat in float edgeWidth;
out vec4 result;
void main() {
    vec2 point = pointAndUv.xy;
    float pixel = length(vec2(dFdx(point.x), dFdy(point.x)));
    float outside;
    if (shape.w > 0.0) {
        outside = (1.0 - 2.0 * textureLod(image, pointAndUv.zw, 0.0).r) * shape.w;
        pixel = min(pixel, 2.0 * (shape.w - edgeWidth));
    } else {
        vec2 corner = abs(point) - shape.xy + shape.z;
        outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - shape.z;
    }
    float sharpness = 1.0 / (pixel + cut.w);
    float inside = 0.5 * pixel - outside;
    float kept = cut.z > 0.5 ? max(cut.x, cut.y) : min(cut.x, cut.y);
    vec3 cover = clamp(vec3(inside, inside + edgeWidth, kept + 0.5 * pixel) * sharpness, 0.0, 1.0);
    if (cut.w > 0.0) cover = cover * cover * (3.0 - 2.0 * cover);
    result = (color * cover.x + edgeColor * (cover.y - cover.x)) * cover.z;
})";

// At 0 shape.x keeps the picture's colours, at 1 it turns them grey. Alpha is untouched, so the
// result stays premultiplied.
constexpr const char* kPictureShader = R"(
uniform sampler2D image;
in vec4 pointAndUv;
flat in vec4 shape;
in vec4 color;
out vec4 result;
void main() {
    vec4 texel = texture(image, pointAndUv.zw);
    result = vec4(mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), shape.x), texel.a) * color;
})";

void Attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    // GLSL wants #version ahead of all else, and the shader texts open with a line break, so the
    // preamble goes first.
    const std::array<const char*, 2> parts = {kPreamble, source};
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint Link(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, kVertexShader);
    Attach(program, GL_FRAGMENT_SHADER, fragmentShader);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return program;
    std::array<char, 512> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    throw std::runtime_error(fmt::format("the interface's shader does not build: {}", reason.data()));
}

// Relies on UiVertex being a run of Vec4 followed by the float edgeWidth: six vectors of 16 bytes
// put it at byte 96, location 6. Each pointer records the array buffer bound at that moment, so
// bind that and the vertex array first.
void DescribeVertices() {
    constexpr GLuint kVectors = offsetof(UiVertex, edgeWidth) / sizeof(Vec4);
    for (GLuint location = 0; location <= kVectors; ++location) {
        const auto* offset =
            reinterpret_cast<const void*>(location * sizeof(Vec4));  // NOLINT(performance-no-int-to-ptr)
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, location < kVectors ? 4 : 1, GL_FLOAT, GL_FALSE, sizeof(UiVertex), offset);
    }
}

/// Where the caller wants the interface.
struct Target {
    Target() {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
        glGetIntegerv(GL_VIEWPORT, &viewport.x);
    }

    // Rounds both corners rather than the size, so that windows which touch still touch in pixels.
    // At a scale of 0.75, x from 1 to 7 becomes 0.75 to 5.25, hence pixel 1 and width 4, and a
    // window that starts at 7 begins at pixel 5. GL rejects a negative size, so an inverted window
    // becomes an empty one.
    void Scissor(const Area& window) const {
        const Vec2 scale = Vec2(viewport.z, viewport.w) / WholeScreen().max;
        const glm::ivec2 corner = glm::round(window.min * scale);
        const glm::ivec2 size = glm::max(glm::ivec2(glm::round(window.max * scale)) - corner, 0);
        glScissor(viewport.x + corner.x, viewport.y + corner.y, size.x, size.y);
    }

    GLint framebuffer = 0;
    glm::ivec4 viewport{0};
};

}  // namespace

/// The painter's OpenGL objects.
struct UiPainter::Gl {
    void Paint(bool overlay);
    void UploadAtlas();
    void Prepare(const Target& target) const;
    void Draw(const UiBatch& batch, const Target& target) const;

    PictureSource pictures;
    GlyphAtlas atlas;
    /// By `UiShading`.
    std::array<GLuint, 3> programs = {Link(kPlainShader), Link(kShapeShader), Link(kPictureShader)};
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint atlasTexture = 0;
};

UiPainter::UiPainter(PictureSource pictures) : gl(std::make_unique<Gl>()) {
    gl->pictures = std::move(pictures);
    glGenVertexArrays(1, &gl->vertexArray);
    glGenBuffers(1, &gl->vertexBuffer);
    glBindVertexArray(gl->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gl->vertexBuffer);
    DescribeVertices();
    glBindVertexArray(0);

    glGenTextures(1, &gl->atlasTexture);
    glBindTexture(GL_TEXTURE_2D, gl->atlasTexture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, GlyphAtlas::kSide, GlyphAtlas::kSide);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

UiPainter::~UiPainter() {
    for (const GLuint program : gl->programs) glDeleteProgram(program);
    glDeleteTextures(1, &gl->atlasTexture);
    glDeleteBuffers(1, &gl->vertexBuffer);
    glDeleteVertexArrays(1, &gl->vertexArray);
}

void UiPainter::PaintInScene() { gl->Paint(false); }

void UiPainter::PaintOverlay() { gl->Paint(true); }

void UiPainter::Gl::Paint(bool overlay) {
    atlas.MakeRoom();
    const UiDrawList list = DrawCanvases(overlay, atlas);
    // DrawCanvases works with the atlas, so the upload waits for the list, yet precedes the first
    // batch that samples the texture.
    UploadAtlas();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    const auto bytes = static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiVertex));
    glBufferData(GL_ARRAY_BUFFER, bytes, list.vertices.data(), GL_STREAM_DRAW);

    const Target target;
    Prepare(target);
    for (const UiBatch& batch : list.batches) Draw(batch, target);
    for (const GLenum feature : {GL_BLEND, GL_DEPTH_TEST, GL_SCISSOR_TEST}) glDisable(feature);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void UiPainter::Gl::UploadAtlas() {
    // Taking the range also resets it to an empty one, so with nothing changed the count is
    // negative. If rows 10 to 13 changed, first is 10, the end 14 and the count 4.
    const int first = std::exchange(atlas.firstChangedRow, GlyphAtlas::kSide);
    const int rows = std::exchange(atlas.endChangedRow, 0) - first;
    if (rows <= 0) return;
    glBindTexture(GL_TEXTURE_2D, atlasTexture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, GlyphAtlas::kSide, rows, GL_RED, GL_UNSIGNED_BYTE,
                    &atlas.pixels[static_cast<std::size_t>(first) * GlyphAtlas::kSide]);
}

void UiPainter::Gl::Prepare(const Target& target) const {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(target.viewport.x, target.viewport.y, target.viewport.z, target.viewport.w);
    glBindVertexArray(vertexArray);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Batches may be tested against the scene's depth but do not write to it, so they cover one
    // another by order alone.
    glDepthMask(GL_FALSE);
}

void UiPainter::Gl::Draw(const UiBatch& batch, const Target& target) const {
    GLuint texture = atlasTexture;
    if (batch.picture) {
        // The scissor and a closed depth mask would also limit the source's clears, so both are
        // lifted before it runs.
        for (const GLenum feature : {GL_BLEND, GL_SCISSOR_TEST}) glDisable(feature);
        glDepthMask(GL_TRUE);
        texture = pictures ? pictures(*batch.picture) : 0;
        // Comes before the return, so that the batches after a missing picture find the painter's
        // state restored.
        Prepare(target);
        if (texture == 0) return;
    }
    (batch.depthTested ? glEnable : glDisable)(GL_DEPTH_TEST);
    target.Scissor(batch.window);
    glUseProgram(programs[static_cast<std::size_t>(batch.shading)]);
    glBindTexture(GL_TEXTURE_2D, texture);
    glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
}

}  // namespace Tavrisk
