#include "sunlight.glsl"

uniform mat4 viewProjection;
uniform vec4 expanse;  // centre and reach

const vec2 kCorners[6] = vec2[](vec2(-1, -1), vec2(-1, 1), vec2(1, 1), vec2(-1, -1), vec2(1, 1), vec2(1, -1));

out vec2 ground;
out vec3 shadowPoint;

void main() {
    ground = expanse.xz + kCorners[gl_VertexID] * expanse.w;
    vec4 world = vec4(ground.x, expanse.y, ground.y, 1.0);
    shadowPoint = (toShadowMap * world).xyz;
    gl_Position = viewProjection * world;
}
