#include "sunlight.glsl"

in vec4 shadeColor;
in vec4 shadowPointAndSun;
out vec4 pixel;

void main() {
    float sun = shadowPointAndSun.w * SoftSunshine(shadowPointAndSun.xyz);
    pixel = vec4(shadeColor.rgb * (1.0 + kSunGain * sun), shadeColor.a);
}
