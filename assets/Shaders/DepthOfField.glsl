// Pass 0 blurs along _offsets. Pass 1 mixes the blurred image in by how far each pixel is from the focal distance.
#if PASS == 0
uniform vec4 _offsets;

vec4 Shade(vec2 uv) {
    vec2 stride = _offsets.xy * _TexelSize.xy;
    vec4 near = texture(_MainTex, uv + stride * 1.38) + texture(_MainTex, uv - stride * 1.38);
    vec4 far = texture(_MainTex, uv + stride * 3.23) + texture(_MainTex, uv - stride * 3.23);
    return texture(_MainTex, uv) * 0.228 + near * 0.316 + far * 0.07;
}
#else
uniform sampler2D _BlurTex;
uniform float _focalDistance, _nearBlurScale, _farBlurScale;

vec4 Shade(vec2 uv) {
    float beyond = Depth01(uv) - _focalDistance;
    float blur = beyond > 0.0 ? beyond * _farBlurScale : -beyond * _nearBlurScale;
    return mix(texture(_MainTex, uv), texture(_BlurTex, uv), clamp(blur, 0.0, 1.0));
}
#endif
