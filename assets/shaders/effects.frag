uniform sampler2D shapes;

in vec2 shapePoint;
flat in vec4 tint;
out vec4 pixel;

void main() {
    pixel = tint * texture(shapes, shapePoint).r;
}
