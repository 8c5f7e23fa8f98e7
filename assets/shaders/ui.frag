// Rounded boxes, distance-field letters and sprites, without a branch. Colours are premultiplied.
in vec4 color;
out vec4 result;

#ifdef PLAIN
void main() {
    result = color;
}
#else
in vec4 uvAndFromCenter;
flat in vec4 box;
flat in vec4 coverage;
flat in vec4 borderColor;

uniform sampler2D atlas;

void main() {
    vec4 texel = textureLod(atlas, uvAndFromCenter.xy, 0.0);
    vec2 corner = abs(uvAndFromCenter.zw) - box.xy;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - box.z;

    vec4 fill = color * mix(vec4(1.0), texel, coverage.w);
    float onBorder = clamp(outside + box.w + 0.5, 0.0, 1.0);
    float covered = smoothstep(0.0, 1.0, coverage.x * texel.a + coverage.y * outside + coverage.z);
    result = mix(fill, borderColor, onBorder) * covered;
}
#endif
