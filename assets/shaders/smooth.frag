// Smooths the stairs along the edges of a picture drawn with one sample a pixel, at the picture's own size. Where the
// brightness round a pixel changes, it blends two reads taken along the edge rather than across it; flat areas keep
// their pixel. Only those two reads are filtered: the rest are plain fetches, which cost a software renderer a
// fraction of a filtered read.
uniform sampler2D picture;
uniform vec2 texel;

out vec4 pixel;

const float kFlatContrast = 0.0312;
const float kRelativeContrast = 0.125;
const float kLongestReach = 8.0;

float Brightness(vec3 color) {
    return dot(color, vec3(0.299, 0.587, 0.114));
}

vec3 Along(vec2 uv, vec2 offset) {
    return texture(picture, uv + offset * texel).rgb;
}

void main() {
    ivec2 here = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(picture, 0) - 1;
    vec4 middle = texelFetch(picture, here, 0);
    float center = Brightness(middle.rgb);
    float upLeft = Brightness(texelFetch(picture, clamp(here + ivec2(-1, 1), ivec2(0), last), 0).rgb);
    float upRight = Brightness(texelFetch(picture, clamp(here + ivec2(1, 1), ivec2(0), last), 0).rgb);
    float downLeft = Brightness(texelFetch(picture, clamp(here + ivec2(-1, -1), ivec2(0), last), 0).rgb);
    float downRight = Brightness(texelFetch(picture, clamp(here + ivec2(1, -1), ivec2(0), last), 0).rgb);

    float darkest = min(center, min(min(upLeft, upRight), min(downLeft, downRight)));
    float brightest = max(center, max(max(upLeft, upRight), max(downLeft, downRight)));
    if (brightest - darkest < max(kFlatContrast, brightest * kRelativeContrast)) {
        pixel = middle;
        return;
    }

    vec2 along = vec2((downLeft + downRight) - (upLeft + upRight), (upRight + downRight) - (upLeft + downLeft));
    float damping = max((upLeft + upRight + downLeft + downRight) * 0.03125, 1.0 / 128.0);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + damping), -kLongestReach, kLongestReach);

    vec2 uv = gl_FragCoord.xy * texel;
    pixel = vec4(0.5 * (Along(uv, along * (-1.0 / 6.0)) + Along(uv, along * (1.0 / 6.0))), middle.a);
}
