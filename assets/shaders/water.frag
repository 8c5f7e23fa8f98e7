#include "sunlight.glsl"

uniform sampler2D shoreMap;
uniform sampler2D ripples;
uniform vec4 shoreArea;  // corner and size
uniform float shallowsWidth;
uniform float cycle;  // 0 to 1; whole multiples of it wrap unseen
uniform vec3 deep;
uniform vec3 shallow;

in vec2 ground;
in vec3 shadowPoint;
out vec4 pixel;

float Ramp(float from, float to, float value) {
    return clamp((value - from) / (to - from), 0.0, 1.0);
}

// A smooth wave between -1 and 1 with a period of 1, at a fraction of the cost of a sine.
vec2 Wave(vec2 phase) {
    vec2 t = abs(fract(phase) * 2.0 - 1.0);
    return t * t * (6.0 - 4.0 * t) - 1.0;
}

void main() {
    vec2 sway = Wave(ground.yx * 0.11 + ground * 0.03 + cycle * vec2(110.0, 85.0));
    vec3 ripple = texture(ripples, (ground + 0.22 * sway) / 25.0 + cycle * vec2(4.0, 3.0)).rgb;
    float fromShore = texture(shoreMap, (ground - shoreArea.xy) / shoreArea.zw).r;
    float offshore = fromShore + (ripple.r - 0.5) * 0.7;
    float depth = fromShore / shallowsWidth;

    float shallowness = (1.0 - depth) * (1.0 - depth);
    vec3 color = mix(deep, shallow, clamp(shallowness * 1.25 + (ripple.g - 0.5) * 0.16, 0.0, 1.0));
    color = mix(color, vec3(0.80, 0.98, 0.88), 0.5 * Ramp(2.6, 0.0, offshore));

    float glint = Ramp(0.87, 0.94, ripple.b) * Ramp(0.25, 0.75, ripple.r + 0.15 * sway.x);
    float surf = Ramp(0.62, 0.52, offshore + 0.16 * sway.y);
    float breaker = Ramp(0.11, 0.07, abs(fract(offshore * 0.55 + cycle * 130.0) - 0.5)) * Ramp(3.2, 0.8, offshore);
    float foam = max(surf * 0.95, breaker * Ramp(0.25, 0.55, ripple.g) * 0.8);
    color = mix(color, vec3(1.0), max(foam, glint * (0.16 + 0.3 * shallowness)));

    pixel = vec4(color * mix(vec3(0.72, 0.82, 0.90), vec3(1.0), Sunshine(shadowPoint)), 1.0);
}
