// Shows the finished frame in the window: texel for texel when the two are of a size, filtered when they are not.
uniform sampler2D picture;
uniform vec2 windowSize;

out vec4 pixel;

void main() {
    bool isSameSize = vec2(textureSize(picture, 0)) == windowSize;
    pixel = isSameSize ? texelFetch(picture, ivec2(gl_FragCoord.xy), 0) : texture(picture, gl_FragCoord.xy / windowSize);
}
