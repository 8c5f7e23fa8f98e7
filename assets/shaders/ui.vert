// See UiVertex for the meaning of the attributes.
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec2 inFromCenter;
layout(location = 3) in vec4 inBox;
layout(location = 4) in vec4 inCoverage;
layout(location = 5) in vec4 inColor;
layout(location = 6) in vec4 inBorderColor;

uniform vec2 screenSize;

out vec4 color;
#ifndef PLAIN
out vec4 uvAndFromCenter;
flat out vec4 box;
flat out vec4 coverage;
flat out vec4 borderColor;
#endif

void main() {
    gl_Position = vec4(inPosition / screenSize * 2.0 - 1.0, 0.0, 1.0);
    color = inColor;
#ifndef PLAIN
    uvAndFromCenter = vec4(inUv, inFromCenter);
    box = inBox;
    coverage = inCoverage;
    borderColor = inBorderColor;
#endif
}
