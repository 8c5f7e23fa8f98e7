#include "instance.glsl"
#include "sunlight.glsl"

layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec4 color;
layout(location = 7) in vec4 tint;
layout(location = 8) in float glow;

const vec3 kBounceLight = vec3(0.70, 0.62, 0.66);

out vec4 shadeColor;
out vec4 shadowPointAndSun;

void main() {
    vec3 world = toWorld * vec4(position, 1.0);
    gl_Position = viewProjection * vec4(world, 1.0);

    mat3 axes = mat3(toWorld);
    vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    vec3 normal = normalize(axes * (normalAndGlow.xyz / max(squaredScale, 1e-8)));

    // A little light from one side keeps the faces apart that the sun does not reach.
    vec3 ambient = mix(kBounceLight, kSkyLight, normal.y * 0.4 + 0.6) + 0.03 * normal.x - 0.05 * normal.z;
    float facing = max(dot(normal, towardsSun), 0.0);
    float sun = facing * (1.35 - 0.42 * facing);
    if (normalAndGlow.w + glow > 0.0) {
        ambient = vec3(1.0);
        sun = 0.0;
    }

    vec4 paint = color * tint;
    shadeColor = vec4(paint.rgb * ambient, 1.0) * paint.a;
    shadowPointAndSun = vec4((toShadowMap * vec4(world + normal * shadowTexel * 1.1, 1.0)).xyz, sun);
}
