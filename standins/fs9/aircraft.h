#pragma once

namespace fs9 {

// The one aircraft: where it is, where it points and how fast it goes. Degrees throughout;
// heading 0 is north, clockwise.
struct Aircraft {
    double latitude = 0.0;
    double longitude = 0.0;
    double heading = 0.0;
    double speedKnots = 0.0;

    // Flies on for some seconds along a line of constant heading: a knot is a minute of latitude
    // an hour, and a minute of longitude is shorter by the cosine of the latitude. Longitude
    // wraps at 180 degrees; at a pole the aircraft stops going further.
    void fly(double seconds);
};

// An angle in degrees brought into 0 to below 360.
double normalisedDegrees(double degrees);

} // namespace fs9
