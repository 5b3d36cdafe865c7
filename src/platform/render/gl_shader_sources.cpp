/*
 * Holds the GLSL text as raw strings, paired up by the names their stages share. The mesh vertex
 * stage feeds both the lit and the unlit fragment stage, so a change to one of its outputs must be
 * made in all three; the billboard and interface stages pair one to one. Each string starts with
 * its #version directive straight after the opening bracket, because GLSL ES 3.00 accepts it only
 * on the first line. The light arrays, their loop bound and the u_mode tests are literal numbers
 * that must stay in step with the header's constants.
 */
#include "platform/render/gl_shader_sources.h"

namespace clay::gl::sources {

// The normal has its own matrix because an uneven scale would tilt it off the surface. With scale
// (2,1,1), a surface direction (1,-1,0) becomes (2,-1,0); its normal (1,1,0) put through the model
// would be (2,1,0), no longer perpendicular, while the inverse transpose gives (0.5,1,0), which
// is. Tangents lie in the surface and take the model matrix. The lit stage uses only the sign of
// tangent w, so it passes unchanged, and normalises after interpolation.
const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_tangent;
uniform mat4 u_model;
uniform mat4 u_viewProjection;
uniform mat3 u_normalMatrix;
out vec3 v_worldPosition;
out vec3 v_normal;
out vec4 v_tangent;
out vec2 v_uv;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_worldPosition = world.xyz;
    v_normal = u_normalMatrix * a_normal;
    v_tangent = vec4(mat3(u_model) * a_tangent.xyz, a_tangent.w);
    v_uv = a_uv;
    gl_Position = u_viewProjection * world;
}
)";

// Clay under the colour layer under the pattern layer, then a simple energy-conserving Blinn-Phong:
// glossiness narrows the highlight, metallic tints it with the surface colour
// and takes the same share away from the diffuse part.
const char* const kLitFragment = R"(#version 300 es
precision highp float;
in vec3 v_worldPosition;
in vec3 v_normal;
in vec4 v_tangent;
in vec2 v_uv;
uniform sampler2D _MainTex;
uniform sampler2D _BumpMap;
uniform sampler2D _SecondaryTex;
uniform sampler2D _ThirdTex;
uniform vec4 _MainTex_ST;
uniform vec4 _BumpMap_ST;
uniform vec4 _SecondaryTex_ST;
uniform vec4 _ThirdTex_ST;
uniform vec4 u_color;
uniform float _Glossiness;
uniform float _Metallic;
uniform vec3 u_cameraPosition;
uniform vec3 u_ambient;
uniform int u_lightCount;
uniform vec4 u_lightPosition[4];  // w = 0: xyz points towards the light; w = 1: xyz is its position
uniform vec4 u_lightColor[4];     // rgb = colour x intensity, a = range
out vec4 fragColor;

vec2 st(vec2 uv, vec4 scaleOffset) { return uv * scaleOffset.xy + scaleOffset.zw; }

void main() {
    vec3 albedo = texture(_MainTex, st(v_uv, _MainTex_ST)).rgb * u_color.rgb;
    // The colour layer glazes the clay; the pattern layer is laid over the glaze.
    vec4 paint = texture(_ThirdTex, st(v_uv, _ThirdTex_ST));
    albedo = mix(albedo, paint.rgb, paint.a);
    vec4 pattern = texture(_SecondaryTex, st(v_uv, _SecondaryTex_ST));
    albedo = mix(albedo, pattern.rgb, pattern.a);

    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) n = -n;
    vec3 t = v_tangent.xyz - n * dot(n, v_tangent.xyz);
    if (dot(t, t) > 1e-10) {
        t = normalize(t);
        vec3 b = cross(n, t) * (v_tangent.w < 0.0 ? -1.0 : 1.0);
        vec3 m = texture(_BumpMap, st(v_uv, _BumpMap_ST)).xyz * 2.0 - 1.0;
        n = normalize(t * m.x + b * m.y + n * m.z);
    }

    vec3 toEye = normalize(u_cameraPosition - v_worldPosition);
    float metallic = clamp(_Metallic, 0.0, 1.0);
    float gloss = clamp(_Glossiness, 0.0, 1.0);
    vec3 diffuse = albedo * (1.0 - metallic);
    vec3 specular = mix(vec3(0.04), albedo, metallic);
    float shininess = exp2(10.0 * gloss + 1.0);
    // (s + 8) / (8 pi) keeps the highlight's energy; the lights carry the pi, as for diffuse.
    float normalisation = (shininess + 8.0) / 8.0;

    vec3 colour = (diffuse + specular) * u_ambient;
    for (int i = 0; i < 4; ++i) {
        if (i >= u_lightCount) break;
        vec3 l = u_lightPosition[i].xyz;
        float attenuation = 1.0;
        if (u_lightPosition[i].w > 0.5) {
            vec3 d = u_lightPosition[i].xyz - v_worldPosition;
            float distance = length(d);
            l = d / max(distance, 1e-5);
            float range = max(u_lightColor[i].a, 1e-3);
            float f = clamp(1.0 - (distance * distance) / (range * range), 0.0, 1.0);
            attenuation = f * f;
        }
        float nl = max(dot(n, l), 0.0);
        vec3 h = normalize(l + toEye);
        float highlight = pow(max(dot(n, h), 0.0), shininess) * normalisation;
        colour += (diffuse + specular * highlight) * u_lightColor[i].rgb * (nl * attenuation);
    }
    fragColor = vec4(colour, 1.0);
}
)";

// Mode 0 forces alpha to 1 and mode 2 multiplies the colour by alpha, so that a blend adding the
// source at full weight still fades: (0.8, 0.4, 0.2, 0.5) leaves as (0.4, 0.2, 0.1, 0.5). Any
// other mode passes the colour through with its alpha unmultiplied.
const char* const kUnlitFragment = R"(#version 300 es
precision mediump float;
in vec3 v_worldPosition;
in vec3 v_normal;
in vec4 v_tangent;
in vec2 v_uv;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 u_color;
uniform int u_mode;
out vec4 fragColor;
void main() {
    vec4 c = texture(_MainTex, v_uv * _MainTex_ST.xy + _MainTex_ST.zw) * u_color;
    if (u_mode == 0) c.a = 1.0;
    else if (u_mode == 2) c = vec4(c.rgb * c.a, c.a);
    fragColor = c;
}
)";

// Corners are pushed out along the camera's axes in world space, so the quad stays parallel to the
// view plane; half size 0.5 moves corner (-1,1) half a unit left and half a unit up. The corner
// also goes on as the shape coordinate: the fragment stage maps it to 0..1 for a texture, or
// without one fades by (1 - distance) squared, which is 1 at the centre, 0.25 halfway and 0 from
// the unit circle outwards, leaving the quad's corners empty.
const char* const kBillboardVertex = R"(#version 300 es
layout(location = 0) in vec3 a_centre;
layout(location = 1) in vec2 a_corner;
layout(location = 2) in float a_halfSize;
layout(location = 3) in vec4 a_color;
uniform mat4 u_viewProjection;
uniform vec3 u_cameraRight;
uniform vec3 u_cameraUp;
out vec2 v_corner;
out vec4 v_color;
void main() {
    vec3 p = a_centre + (u_cameraRight * a_corner.x + u_cameraUp * a_corner.y) * a_halfSize;
    v_corner = a_corner;
    v_color = a_color;
    gl_Position = u_viewProjection * vec4(p, 1.0);
}
)";

// Additive: what it writes is added to the frame, scaled by the colour's alpha.
const char* const kBillboardFragment = R"(#version 300 es
precision mediump float;
in vec2 v_corner;
in vec4 v_color;
uniform sampler2D u_texture;
uniform int u_textured;
out vec4 fragColor;
void main() {
    vec4 shape;
    if (u_textured == 1) {
        shape = texture(u_texture, v_corner * 0.5 + 0.5);
    } else {
        float fade = clamp(1.0 - length(v_corner), 0.0, 1.0);
        shape = vec4(1.0, 1.0, 1.0, fade * fade);
    }
    fragColor = vec4(v_color.rgb * shape.rgb * (v_color.a * shape.a), 0.0);
}
)";

// Pixels become clip coordinates: on an 800 x 600 screen, (200, 450) gives (-0.5, 0.5). There is
// no flip, so y counts up from the bottom of the viewport. Both sizes must be above zero, as they
// are divisors.
const char* const kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screenSize;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position / u_screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// There is no untextured branch: a white texture leaves the vertex colour as it is. Alpha
// multiplies too but is not applied to the colour, so weighting by alpha is left to the blend
// state.
const char* const kUiFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 fragColor;
void main() { fragColor = texture(u_texture, v_uv) * v_color; }
)";

}  // namespace clay::gl::sources
