/*
 * Checks the exact bytes of the .apt texts: the fixed header, the degrees–minutes–seconds
 * conversion, including its unrounded seconds, and the rule that a number that is not negative
 * follows its key with a blank while a negative number's minus sign takes that place.
 */
#include "generator/objects/apt_text.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

TEST(AptText, HeaderNamesTheReferencePointInDegreesMinutesAndSeconds) {
    // -1.25 gives |v| = 1.25: 1 degree and 60 × 0.25 = 15 minutes, with 'W' because v is negative.
    EXPECT_EQ(aptHeader(51.5, -1.25, "c:\\fs2004\\addon scenery\\scenery"),
              "\r\nGENERAL\r\n-FILEFORMAT = 260125\r\n-ECHELLE = 0.5\r\n-AUTEUR = \r\n-COMPATIBLE =\r\n"
              "-RANGE = 50 KM\r\n-COMMENT1 = Created by Varnock\r\n-BITMAPFILE =\r\n"
              "-BGLDIRECTORY = c:\\fs2004\\addon scenery\\scenery\r\n-BITMAPSCALE = 0 0 0 0 0\r\n\r\n"
              "REFERENCE\r\n-LATITUDE = N 51 d 30 m 0 s\r\n-LONGITUDE = W 1 d 15 m 0 s\r\n\r\n"
              "SCENE\r\n-NOM = Daridar_mesh\r\n-ALTITUDE = 0 M\r\n-CORMAG = 0\r\n-PAYSAGE = NO 5 2.5\r\n"
              "-COMMENT = \r\n-OLDSCENERY = 0\r\n\r\n");
    const struct {
        double v;
        const char* text;
    } cases[] = {
        {-33.875, "S 33 d 52 m 30 s"}, {0, "N 0 d 0 m 0 s"}, {10.0125, "N 10 d 0 m 44.9999999999974 s"}};
    // Seconds keep whatever fraction the arithmetic leaves; nothing is rounded.
    for (const auto& c : cases)
        EXPECT_EQ(degreesMinutesSeconds(c.v, 'N', 'S'), c.text) << c.v;
}

TEST(AptText, NegativeNumbersFollowTheirKeyWithoutABlank) {
    PlacedObject o;
    o.posX = -12.5;
    o.posY = 0.25;
    o.type = "@c:\\airport\\api\\X.API";
    o.sizes = {1.5, 2, 3};
    o.orientation = 270;
    o.parameters = {1, -2, 3, 4, -5, 6};
    // The range " 8" brings its own blank, giving "-RANGE =  8 KM". posY 0.25 prints " .25",
    // without a leading zero.
    const std::string block = libraryObjectBlock(3, o, " 8");
    // Parameters 4 and 5 (-5 and 6) appear twice on the PARAM line, each -5 directly after the
    // preceding value.
    EXPECT_EQ(block, "POLY3D 3\r\n-POSX = -12.5\r\n-POSY =  .25\r\n-TYPE = @c:\\airport\\api\\X.API\r\n"
                     "-LONGUEUR = 100\r\n-LARGEUR = 100\r\n-HAUTEUR = 0 M 0 M\r\n-TAILLE = 1.5\r\n"
                     "-ORIENTATION = 270\r\n-COULEUR = 0 2 0 1\r\n-STDPARAMS = 0 1\r\n-STDPARAMS = 1-2\r\n"
                     "-STDPARAMS = 2 3\r\n-STDPARAMS = 3 4\r\n-RANGE =  8 KM\r\n-ALTITUDE = 0 M AGL\r\n"
                     "-DETAIL = 4\r\n-COMMENT = 165\r\n-PARAM = -5 6-5 6\r\n\r\n");
    const std::string building = buildingBlock(1, o);
    // Only the scaled sizes are looked up: 100 × 1.5 = 150, 100 × 2 = 200 and 5 × 3 = 15, each
    // after its own blank.
    EXPECT_NE(building.find("-LONGUEUR =  150\r\n-LARGEUR =  200\r\n-HAUTEUR =  15\r\n-TYPE = 00000\r\n"),
              std::string::npos);
    // The level is 20 × 3 = 60. Parameter 1 (-2) follows it with no blank because it is negative.
    EXPECT_NE(building.find("-ADVLEVEL2 =  60-2 256 256 256\r\n"), std::string::npos);
}

} // namespace
} // namespace varnock
