// Level ground shows its own colour in the sun, and that colour times kSkyLight in the shade.
const vec3 kSkyLight = vec3(0.66, 0.73, 0.87);
const vec3 kSunGain = vec3(0.66, 0.47, 0.16);

uniform vec3 towardsSun;
uniform mat4 toShadowMap;
uniform float shadowTexel;
uniform vec2 shadowBlur;
uniform highp int shadowTaps;
uniform sampler2DShadow shadowMap;

// 1 in the sun, 0 in the shade.
float Sunshine(vec3 shadowPoint) {
    return texture(shadowMap, shadowPoint);
}

// Crisp shadows read the map once, with no loop round it, which a software renderer pays for at every pixel.
float SoftSunshine(vec3 shadowPoint) {
#ifdef CRISP_SHADOWS
    return Sunshine(shadowPoint);
#else
    const mat2 kThirdOfATurn = mat2(-0.5, 0.866, -0.866, -0.5);
    vec2 offset = vec2(0.68, 0.18);
    float sum = 0.0;
    int tap = 0;
    do {
        sum += Sunshine(shadowPoint + vec3(offset * shadowBlur, 0.0));
        offset = kThirdOfATurn * offset;
    } while (++tap < shadowTaps);
    return sum / float(shadowTaps);
#endif
}
