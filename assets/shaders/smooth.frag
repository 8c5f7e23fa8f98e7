// Smooths the stairs along the edges of a picture drawn with one sample a pixel. Where the brightness across a pixel
// changes, it reads along the edge rather than across it and blends those reads in; flat areas keep their pixel.
uniform sampler2D picture;
uniform vec2 texel;

in vec2 uv;
out vec4 pixel;

const float kFlatContrast = 0.0312;
const float kRelativeContrast = 0.125;
const float kLongestReach = 8.0;

float Brightness(vec3 color) {
    return dot(color, vec3(0.299, 0.587, 0.114));
}

vec3 At(vec2 offset) {
    return texture(picture, uv + offset * texel).rgb;
}

void main() {
    vec4 middle = texture(picture, uv);
    float here = Brightness(middle.rgb);
    float upLeft = Brightness(At(vec2(-1.0, 1.0)));
    float upRight = Brightness(At(vec2(1.0, 1.0)));
    float downLeft = Brightness(At(vec2(-1.0, -1.0)));
    float downRight = Brightness(At(vec2(1.0, -1.0)));

    float darkest = min(here, min(min(upLeft, upRight), min(downLeft, downRight)));
    float brightest = max(here, max(max(upLeft, upRight), max(downLeft, downRight)));
    if (brightest - darkest < max(kFlatContrast, brightest * kRelativeContrast)) {
        pixel = middle;
        return;
    }

    vec2 along = vec2((downLeft + downRight) - (upLeft + upRight), (upRight + downRight) - (upLeft + downLeft));
    float damping = max((upLeft + upRight + downLeft + downRight) * 0.03125, 1.0 / 128.0);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + damping), -kLongestReach, kLongestReach);

    vec3 near = 0.5 * (At(along * (1.0 / 3.0 - 0.5)) + At(along * (2.0 / 3.0 - 0.5)));
    vec3 far = 0.5 * near + 0.25 * (At(along * -0.5) + At(along * 0.5));
    float farBrightness = Brightness(far);
    pixel = vec4(farBrightness < darkest || farBrightness > brightest ? near : far, middle.a);
}
