// GLSL ES 3.00 sources of the renderer's programs. Vertex layouts:
//   mesh:      0 position (vec3), 1 normal (vec3), 2 uv (vec2), 3 tangent (vec4)
//   billboard: 0 centre (vec3), 1 corner (vec2, -1..1), 2 half size (float), 3 colour (vec4)
//   ui:        0 position in game pixels (vec2), 1 uv (vec2), 2 colour (vec4)
// Material textures are samplers named like their properties ("_MainTex"),
// with "<name>_ST" holding (scale.x, scale.y, offset.x, offset.y).
#pragma once

namespace clay::gl::sources {

extern const char* const kMeshVertex;
extern const char* const kLitFragment;
extern const char* const kUnlitFragment;
extern const char* const kBillboardVertex;
extern const char* const kBillboardFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

// Up to this many lights reach the lit shader.
inline constexpr int kShaderLights = 4;

// u_mode of the unlit fragment program.
inline constexpr int kUnlitOpaque = 0;
inline constexpr int kUnlitAlpha = 1;
inline constexpr int kUnlitAdditive = 2;

}  // namespace clay::gl::sources
