#include "sunlight.glsl"

layout(location = 0) in vec2 corner;

uniform mat4 viewProjection;
uniform vec4 expanse;  // centre and reach

out vec2 ground;
out vec3 shadowPoint;

void main() {
    ground = clamp(corner, expanse.xz - expanse.w, expanse.xz + expanse.w);
    vec4 world = vec4(ground.x, expanse.y, ground.y, 1.0);
    shadowPoint = (toShadowMap * world).xyz;
    gl_Position = viewProjection * world;
}
