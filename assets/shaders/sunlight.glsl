// Level ground shows its own colour in the sun, and that colour times kSkyLight in the shade.
const vec3 kSkyLight = vec3(0.66, 0.73, 0.87);
const vec3 kSunGain = vec3(0.66, 0.47, 0.16);

uniform vec3 towardsSun;
uniform mat4 toShadowMap;
uniform float shadowTexel;
uniform vec2 shadowStep;
uniform sampler2DShadow shadowMap;

float Sunshine(vec3 shadowPoint) {
    return texture(shadowMap, shadowPoint);
}
