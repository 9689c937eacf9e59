/*
 * Builds the .apt texts one line at a time with line(), which ends each line with CR LF. Numbers
 * go through n(), which is formatNumber. aptHeader emits fixed GENERAL, REFERENCE and SCENE
 * sections, with the reference point from degreesMinutesSeconds. libraryObjectBlock and
 * buildingBlock each return one numbered block, ending in a blank line, built from a PlacedObject.
 * AptFiles joins these blocks into files.
 */
#include "generator/objects/apt_text.h"

#include "generator/model/number_format.h"

#include <cmath>

namespace varnock {

namespace {

void line(std::string& text, std::string_view l) {
    text += l;
    text += "\r\n";
}

std::string n(double v) {
    return formatNumber(v);
}

} // namespace

// Example: -33.875 gives a = 33.875 and degrees 33, then 60 × 0.875 = 52.5 gives minutes 52 and
// seconds 0.5 × 60 = 30. The sign of v picks 'S', giving "S 33 d 52 m 30 s".
std::string degreesMinutesSeconds(double v, char positive, char negative) {
    const double a = std::fabs(v);
    const double degrees = Int(a);
    const double minutes = Int(60 * (a - degrees));
    // The seconds are not rounded, so floating-point error shows through: 10.0125 prints
    // 44.9999999999974.
    const double seconds = (60 * (a - degrees) - minutes) * 60;
    return std::string(1, v < 0 ? negative : positive) + n(degrees) + " d" + n(minutes) + " m" + n(seconds) +
           " s";
}

// Only the scenery folder and the reference point vary; every other line, including the blank
// first line, is fixed.
std::string aptHeader(double referenceLatitude, double referenceLongitude, std::string_view sceneryBglPath) {
    std::string t;
    line(t, "");
    line(t, "GENERAL");
    line(t, "-FILEFORMAT = 260125");
    line(t, "-ECHELLE = 0.5");
    line(t, "-AUTEUR = ");
    line(t, "-COMPATIBLE =");
    line(t, "-RANGE = 50 KM");
    line(t, "-COMMENT1 = Created by Varnock");
    line(t, "-BITMAPFILE =");
    line(t, "-BGLDIRECTORY = " + std::string(sceneryBglPath));
    line(t, "-BITMAPSCALE = 0 0 0 0 0");
    line(t, "");
    line(t, "REFERENCE");
    line(t, "-LATITUDE = " + degreesMinutesSeconds(referenceLatitude, 'N', 'S'));
    line(t, "-LONGITUDE = " + degreesMinutesSeconds(referenceLongitude, 'E', 'W'));
    line(t, "");
    line(t, "SCENE");
    line(t, "-NOM = Daridar_mesh");
    line(t, "-ALTITUDE = 0 M");
    line(t, "-CORMAG = 0");
    line(t, "-PAYSAGE = NO 5 2.5");
    line(t, "-COMMENT = ");
    line(t, "-OLDSCENERY = 0");
    line(t, "");
    return t;
}

std::string libraryObjectBlock(int k, const PlacedObject& o, std::string_view visRange) {
    const auto& q = o.parameters;
    std::string t;
    // n() puts a blank before a number that is not negative, so block 3 reads "POLY3D 3".
    line(t, "POLY3D" + n(k));
    line(t, "-POSX = " + n(o.posX));
    line(t, "-POSY = " + n(o.posY));
    line(t, "-TYPE = " + o.type);
    line(t, "-LONGUEUR = 100");
    line(t, "-LARGEUR = 100");
    line(t, "-HAUTEUR = 0 M 0 M");
    // There is no blank after '=' because n() supplies one; a negative size would give "-TAILLE
    // =-1".
    line(t, "-TAILLE =" + n(o.sizes[0]));
    line(t, "-ORIENTATION =" + n(o.orientation));
    line(t, "-COULEUR = 0 2 0 1");
    for (int p = 0; p < 4; ++p)
        line(t, "-STDPARAMS = " + std::to_string(p) + n(q[static_cast<std::size_t>(p)]));
    // visRange is inserted as given, so the caller supplies its leading blank.
    line(t, "-RANGE = " + std::string(visRange) + " KM");
    line(t, "-ALTITUDE = 0 M AGL");
    line(t, "-DETAIL = 4");
    line(t, "-COMMENT = 165");
    // Parameters 4 and 5 are written twice, in the same order.
    line(t, "-PARAM = " + n(q[4]) + n(q[5]) + n(q[4]) + n(q[5]));
    line(t, "");
    return t;
}

std::string buildingBlock(int k, const PlacedObject& o) {
    const auto& q = o.parameters;
    // Example: sizes[2] = 3 gives level " 60", which all three ADVLEVEL lines share.
    const std::string level = n(Int(20 * o.sizes[2]));
    std::string t;
    line(t, "BATIMENT" + n(k));
    line(t, "-POSX = " + n(o.posX));
    line(t, "-POSY = " + n(o.posY));
    // Length and width are 100 times sizes[0] and sizes[1], and height is 5 times sizes[2]: sizes
    // 1.5, 2, 3 give 150, 200, 15.
    line(t, "-LONGUEUR = " + n(100 * o.sizes[0]));
    line(t, "-LARGEUR = " + n(100 * o.sizes[1]));
    line(t, "-HAUTEUR = " + n(5 * o.sizes[2]));
    line(t, "-TYPE = 00000");
    line(t, "-ORIENTATION =" + n(o.orientation));
    line(t, "-ALTITUDE 0 MAGL 0 MAGL");
    line(t, "-ALTITUDE = 0 M AGL");
    line(t, "-DETAIL = 4");
    line(t, "-COMMENT = 165");
    line(t, "-ADVTYPE = 0");
    for (int p = 0; p < 3; ++p)
        line(t, "-ADVLEVEL" + std::to_string(p + 1) + " = " + level + n(Int(q[static_cast<std::size_t>(p)])) +
                    " 256 256 256");
    line(t, "-ADVOTHER = 0 0 0");
    // The roof takes parameter 3, after the three levels have used parameters 0 to 2.
    line(t, "-ADVROOF = 0 " + n(Int(q[3])) + " 256 256 256");
    line(t, "-ADVOTHER = 0 0 0");
    line(t, "");
    return t;
}

} // namespace varnock
