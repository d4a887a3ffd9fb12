// The screen as cracked glass: shards around a point of impact, each shifting the image its own way.
const vec2 kImpact = vec2(0.55, 0.58);
const float kSpokes = 13.0;

float Chance(vec2 shard) {
    return fract(sin(dot(shard, vec2(12.9898, 78.233))) * 43758.5453);
}

vec4 Shade(vec2 uv) {
    vec2 offset = (uv - kImpact) * vec2(_TexelSize.z / _TexelSize.w, 1.0);
    float radius = length(offset);
    float angle = atan(offset.y, offset.x);
    float spoke = (angle + 0.12 * sin(angle * 5.0)) / 6.2832 * kSpokes + kSpokes * 0.5;
    float ring = sqrt(radius) * 4.5 + Chance(vec2(floor(spoke), 0.0)) * (0.5 + 0.5 * fract(spoke));
    vec2 shard = floor(vec2(spoke, ring));
    vec2 toCrack = 0.5 - abs(fract(vec2(spoke, ring)) - 0.5);
    float gap = min(toCrack.x * radius * 0.48, toCrack.y * sqrt(radius) * 0.44);
    vec4 image = texture(_MainTex, uv + (vec2(Chance(shard), Chance(shard + 7.0)) - 0.5) * 0.025);
    return mix(vec4(1.0), image, 0.35 + 0.65 * smoothstep(0.0, 0.002, gap));
}
