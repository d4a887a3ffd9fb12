// The straight line by which things on a sea map shrink with their distance from the camera.
#pragma once

namespace marlune {

class ScaleLine {
public:
    // The line through two points, each a distance and a scale. The first is the farther one.
    void SalLinearequation(float x1, float y1, float x2, float y2) {
        X1 = x1;
        X2 = x2;
        k = (y2 - y1) / (x2 - x1);
        b = y1 - k * x1;
    }

    // Beyond X1 a thing is out of sight, and nearer than X2 it stops growing.
    float X1 = 0;
    float X2 = 0;

protected:
    float ScaleAt(float distance) const { return k * distance + b; }

private:
    float k = 0;
    float b = 0;
};

}  // namespace marlune
