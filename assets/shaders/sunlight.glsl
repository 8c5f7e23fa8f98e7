// Level ground shows its own colour in the sun, and that colour times kSkyLight in the shade.
const vec3 kSkyLight = vec3(0.66, 0.73, 0.87);
const vec3 kSunGain = vec3(0.66, 0.47, 0.16);

uniform vec3 towardsSun;
uniform mat4 toShadowMap;
uniform float shadowTexel;
uniform vec2 shadowStep;
uniform sampler2DShadow shadowMap;

// 1 in the sun, 0 in the shade.
float Sunshine(vec3 shadowPoint) {
    return texture(shadowMap, shadowPoint);
}

float SoftSunshine(vec3 shadowPoint) {
    vec3 reach = vec3(shadowStep, 0.0);
    return (Sunshine(shadowPoint + reach * vec3(0.68, 0.18, 0.0)) + Sunshine(shadowPoint + reach * vec3(-0.5, 0.5, 0.0)) +
            Sunshine(shadowPoint + reach * vec3(-0.18, -0.68, 0.0))) / 3.0;
}
