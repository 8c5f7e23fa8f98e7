layout(location = 0) in vec3 position;
layout(location = 3) in mat4x3 toWorld;

uniform mat4 viewProjection;
